#pragma once

#include "backend/Callbacks.h"
#include "backend/http/RequestHandle.h"
#include "backend/records/ResponseData.h"

#include <QDateTime>

enum class MobileSystem { Android, Apple };

QString ToString(MobileSystem system);

namespace KorvatoWebAPI {

constexpr MobileSystem CurrentMobileSystem = MobileSystem::Android;

QString ServeAddress();
QString WebSocketAddress();
QString SplicingServeAddressFullApiURL(const QString& path);

/// Forgets what was learnt about the user who has logged out.
void ForgetUser();

} // namespace KorvatoWebAPI
