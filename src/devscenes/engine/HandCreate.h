#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

class QQmlComponent;

/// Every 2 s forgets what it made that has been destroyed and, while 3 or fewer are left, makes another under its
/// root: a hand two times in three, otherwise a foot. A hand comes in the upper half of the root, a foot in the lower.
class HandCreate : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rootTrans MEMBER RootTrans)
    Q_PROPERTY(QQmlComponent* hand MEMBER hand)
    Q_PROPERTY(QQmlComponent* foot MEMBER foot)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr float Interval = 2;
    static constexpr int MostKept = 3;

    using Behaviour::Behaviour;

    QQuickItem* RootTrans = nullptr;
    QQmlComponent* hand = nullptr;
    QQmlComponent* foot = nullptr;

    /// What it made and still keeps, oldest first.
    const std::vector<QPointer<QQuickItem>>& Entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    /// What happens every 2 s.
    void Tick();

signals:
    void countChanged();

protected:
    void Start() override;

private:
    Routine Repeat();
    /// Makes one at (x, y) in the root: shares of its width and height from its middle, y upward.
    void Create(QQmlComponent* layout, float x, float y);

    std::vector<QPointer<QQuickItem>> m_entries;
};
