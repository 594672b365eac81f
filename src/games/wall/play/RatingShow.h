#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickItem;

namespace WallComing {

/// The rating picture of each judgement: it appears with a bounce of its own kind, stays 3 s and fades out in 1.5 s.
/// The layout shows `sprite` in `color`, at `pictureScale` of its resting size and moved by `offset` pixels.
class RatingShow : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The pictures' asset keys.
    Q_PROPERTY(QString excellentImage MEMBER excellentImage)
    Q_PROPERTY(QString greatImage MEMBER greatImage)
    Q_PROPERTY(QString goodImage MEMBER goodImage)
    Q_PROPERTY(QString missImage MEMBER missImage)
    Q_PROPERTY(QQuickItem* ratingImage MEMBER ratingImage)
    OBSERVABLE(QUrl, sprite, setSprite)
    OBSERVABLE(QColor, color, setColor, QColor(255, 255, 255, 0))
    OBSERVABLE(QPointF, pictureScale, setPictureScale, QPointF(1, 1))
    OBSERVABLE(QPointF, offset, setOffset)
    OBSERVABLE(int, shownType, setShownType, -1)

public:
    enum ScoreType { excellent = 0, great = 1, good = 2, miss = 3 };
    Q_ENUM(ScoreType)

    static constexpr float ShowTime = 3;
    static constexpr float FadeTime = 1.5f;

    using Behaviour::Behaviour;

    void ShowImage(int scoreType);
    /// The picture of that asset key; nothing without a picture item.
    void ShowImage(const QString& image, int scoreType);
    void TimingStart();
    void TimingOver();

    QString excellentImage;
    QString greatImage;
    QString goodImage;
    QString missImage;
    QPointer<QQuickItem> ratingImage;
    float time = ShowTime;
    bool isOver = true;

protected:
    void Start() override;
    void Update() override;

private:
    Routine FadeIn();
    Routine Jump(float power, float seconds);
    Routine ShakeScale(float seconds, float strength, int vibrato, float randomness);
    Routine Squash();
    Routine ShakePosition(float seconds, float strength, int vibrato, float randomness);
    Routine FadeOut();
    void StopMotion();

    std::vector<RoutineHandle> m_motion;
    RoutineHandle m_fade;
};

} // namespace WallComing
