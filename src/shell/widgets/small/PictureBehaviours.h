#pragma once

#include "platform/engine/Behaviour.h"
#include "shell/widgets/Reference.h"

#include <QQuickTransform>

/// Turns its element round once a second, for ever.
class RotateTween : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void OnDestroy() override;

private:
    RoutineHandle tweener;
};

/// A half turn about the vertical axis through the element's centre: the picture shows mirrored left to right.
class HalfTurnAboutY : public QQuickTransform {
    Q_OBJECT

public:
    using QQuickTransform::QQuickTransform;
    void applyTo(QMatrix4x4* matrix) const override;
    void SetWidth(qreal width);

private:
    qreal m_width = 0;
};

/// Shows the user's camera picture mirrored, as in a looking glass.
class MirrorUserImage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void MirrorImage();
    bool IsMirrored() const { return m_turn != nullptr; }

protected:
    void OnEnable() override { MirrorImage(); }

private:
    QPointer<HalfTurnAboutY> m_turn;
};

/// Shows the coach's video at its own scale.
class MirrorARVideo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { item()->setScale(1); }
};
