#pragma once

#include "shell/forms/UIViewForm.h"

/// All of the user's orders in one request, one row each.
class UserOrderRecordsForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(LoadState, OrdersState)
    UI_FIELD(ButtonState, RetryOrders)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Load();
    Routine Show(QVariantList records);
};
