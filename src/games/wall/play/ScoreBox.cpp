/*
 * Flashes the frame in a judgment's colour. A new flash replaces the running one and starts from
 * the colour now showing, so quick judgments blend without a jump.
 */
#include "ScoreBox.h"

#include "platform/engine/Tween.h"

namespace WallComing {

void ScoreBox::Start()
{
    setColor(constColor);
}

void ScoreBox::ImageShow(int colorType)
{
    // Stays white for a type outside the enum.
    QColor to = Qt::white;
    switch (colorType) {
    case Red: to = colorRed; break;
    case Orange: to = colorOrange; break;
    case Blue: to = colorBlue; break;
    default: break;
    }
    m_flash.Stop();
    m_flash = StartCoroutine(Flash(to));
}

Routine ScoreBox::Flash(QColor to)
{
    Routine toFlash = Tween<QColor>(color(), to, 0.1f, [this](const QColor& value) { setColor(value); });
    co_await toFlash;
    Routine back = Tween<QColor>(to, constColor, 0.5f, [this](const QColor& value) { setColor(value); });
    co_await back;
}

} // namespace WallComing
