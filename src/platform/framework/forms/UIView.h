#pragma once

#include "platform/engine/Observable.h"
#include "platform/engine/Routine.h"

#include <QQuickItem>

/// The root of a page or pop-up: an item that is shown and hidden, at once or over `animationSeconds`. It starts
/// hidden. The layout decides what the animation looks like, by binding to `progress`.
class UIView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(float, animationSeconds, setAnimationSeconds)
    /// 0 when hidden, 1 when shown.
    OBSERVABLE(float, progress, setProgress)
    /// True from the start of showing to the start of hiding.
    OBSERVABLE(bool, shown, setShown)

public:
    explicit UIView(QQuickItem* parent = nullptr);

    void SetVisibility(bool show, bool instant);

signals:
    void showStarted();
    void showFinished();
    void hideStarted();
    void hideFinished();

private:
    Routine Animate(bool show, float seconds);

    RoutineHandle m_animation;
};
