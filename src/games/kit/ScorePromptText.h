#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QtQml/qqmlregistration.h>

/// The score that floats up from a hit and fades. Its object is the rectangle that moves; the layout shows `text` in
/// the colour's `alpha`, in the colour of a `loss` when the score is below 0.
class ScorePromptText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QString, text, setText)
    OBSERVABLE(float, alpha, setAlpha, 1)
    OBSERVABLE(bool, loss, setLoss, false)

public:
    static constexpr float FadeSeconds = 1;
    static constexpr qreal RiseBy = 100;

    using Behaviour::Behaviour;

    /// Shows the score at the anchored position, the centre of the rectangle from its parent's centre in pixels, y
    /// upward; then it rises by RiseBy and fades, and deactivates itself when it has risen.
    void Show(QPointF anchoredPos3D, int score);
    /// "+7", "0", "-3".
    static QString ScoreText(int score);

    QPointF AnchoredPosition() const;

private:
    void Place(QPointF anchored);
    Routine Fade();
    Routine Rise(QPointF from);
};
