#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The frame round the play that flashes the colour of each judgement: 0.1 s to it, 0.5 s back to the resting colour.
class ScoreBox : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor constColor MEMBER constColor)
    Q_PROPERTY(QColor colorRed MEMBER colorRed)
    Q_PROPERTY(QColor colorOrange MEMBER colorOrange)
    Q_PROPERTY(QColor colorBlue MEMBER colorBlue)
    /// What the frame shows now.
    OBSERVABLE(QColor, color, setColor)

public:
    enum ColorType { Red = 0, Orange = 1, Blue = 2 };
    Q_ENUM(ColorType)

    using Behaviour::Behaviour;

    void ImageShow(int colorType);

    QColor constColor = Qt::transparent;
    QColor colorRed = Qt::red;
    QColor colorOrange = QColor(255, 165, 0);
    QColor colorBlue = Qt::blue;

protected:
    void Start() override;

private:
    Routine Flash(QColor to);

    RoutineHandle m_flash;
};

} // namespace WallComing
