#pragma once

#include "platform/framework/forms/PageState.h"

#include <QPointer>

/// Toggles of which at most one is on: one that turns on turns the others off, and they are told before it is.
/// A toggle belongs to one group at a time.
class ToggleGroup : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Joins the group; its state is left as it is.
    void Add(ToggleState* toggle);
    void Remove(ToggleState* toggle);
    void Clear();
    ToggleState* FirstOn() const;

private:
    void TurnOthersOff(ToggleState* on);

    std::vector<std::pair<QPointer<ToggleState>, QMetaObject::Connection>> m_toggles;
};
