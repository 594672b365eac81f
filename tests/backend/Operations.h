#pragma once

#include "backend/Callbacks.h"

#include <QByteArray>

#include <vector>

/// A call of one operation, and the request that it has to make.
struct OperationCase {
    enum Header { WithToken, WithoutToken };

    const char* name;
    std::function<void(const OnFailure& ok, const OnFailure& fail)> call;
    QByteArray request; ///< As WireRequest::Line has it; "BOUNDARY" stands for a multipart body's own.
    Header header = WithToken;
    QByteArray signature;
    QByteArray then = {}; ///< The request that follows once an upload has succeeded.
};

/// Every operation, for the user "user-1".
const std::vector<OperationCase>& AllOperations();
