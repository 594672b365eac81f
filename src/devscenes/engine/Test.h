#pragma once

#include "platform/engine/Behaviour.h"

/// Lays its object, a quad of a see-through colour, over the window's pixels (0, 0) to (300, 300), counted from the
/// lower left corner, after everything else; every frame it logs the pointer's position in those pixels as an error.
class Test : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY pointerChanged)

public:
    static constexpr QRectF Quad{0, 0, 300, 300};

    using Behaviour::Behaviour;

    /// In window pixels from the lower left corner.
    QPointF pointer() const { return m_pointer; }

signals:
    void pointerChanged();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetPointer(QPointF windowPosition);

    QPointF m_pointer;
};
