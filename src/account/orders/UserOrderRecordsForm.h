#pragma once

#include "shell/forms/UIViewForm.h"

/// All of the user's orders in one request, one row each.
class UserOrderRecordsForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnOpen(const OpenRequest& request) override;

private:
    Routine Show(QVariantList records);
};
