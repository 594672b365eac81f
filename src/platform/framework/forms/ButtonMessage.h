#pragma once

#include <QPointer>
#include <QQuickItem>

/// What the view layer broadcasts when any button is pressed.
struct ButtonMessage {
    static constexpr int Click = 0;

    QString ButtonName;
    QPointer<QQuickItem> Button; ///< None for the back key.
    int Type = Click;
};
