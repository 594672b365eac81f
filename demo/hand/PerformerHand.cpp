#include "PerformerHand.h"

#include "games/input/GamePoseSetting.h"
#include "games/input/InputHelper.h"

#include <QMouseEvent>

namespace {

bool IsHand(int point)
{
    return point >= int(EPosePoint::left_wrist) && point <= int(EPosePoint::right_index);
}

/// The game's first hand point; a game of feet or the nose is played with the right hand's wrist.
bool IsLeft(int point)
{
    return point % 2 == 1;
}

/// The game's hand point that plays: in a game of both hands, the one on the side aimed at (the person's left lies on
/// the picture's right), else the game's first hand point; a game of feet or the nose is played with the right wrist.
int PlayingPoint(const GamePoseSetting& setting, std::optional<QPointF> landmark = std::nullopt)
{
    const auto& points = setting.EPosePoints;
    auto hand = std::ranges::find_if(points, IsHand);
    if (hand != points.end() && landmark) {
        const bool leftSide = landmark->x() >= 0.5;
        const auto onSide =
            std::ranges::find_if(points, [&](int point) { return IsHand(point) && IsLeft(point) == leftSide; });
        if (onSide != points.end())
            hand = onSide;
    }
    return hand == points.end() ? int(EPosePoint::right_wrist) : *hand;
}

} // namespace

bool PerformerHand::CanReach(QPointF share)
{
    const GamePoseSetting* const setting = GamePoseSetting::Current();
    const auto plays = [setting](bool left) {
        return setting && std::ranges::any_of(setting->EPosePoints, [left](int point) {
                   return IsHand(point) && IsLeft(point) == left;
               });
    };
    const bool leftArm = plays(true);
    const bool rightArm = plays(false) || !leftArm;
    // As measured for the camera mode "hand", on a board that fills the window.
    const qreal fromX = leftArm ? 0.25 : 0.40;
    const qreal toX = rightArm ? 0.75 : 0.60;
    return share.x() >= fromX && share.x() <= toX && share.y() >= 0.05 && share.y() <= 0.60;
}

PerformerHand::PerformerHand(QQuickWindow& window)
    : m_window(&window)
{
    window.installEventFilter(this);
}

std::optional<SimulatedCamera::HandAim> PerformerHand::Aim() const
{
    const GamePoseSetting* const setting = GamePoseSetting::Current();
    if (!setting || !setting->PoseRectTransform || !m_window)
        return std::nullopt;
    std::optional<QPointF> pointer = m_mouse;
    if (m_fixed)
        pointer = QPointF(m_fixed->x() * m_window->width(), m_fixed->y() * m_window->height());
    if (!pointer)
        return std::nullopt;
    const QPointF landmark = InputHelper::LandmarkForScreenPoint(*pointer, *setting->PoseRectTransform,
                                                                 InputHelper::FilpX, InputHelper::FlipY);
    const int point = PlayingPoint(*setting, landmark);
    return SimulatedCamera::HandAim{
        .landmark = landmark,
        .leftArm = IsLeft(point),
        .fingertip = point > int(EPosePoint::right_wrist),
    };
}

bool PerformerHand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseMove)
            m_mouse = static_cast<QMouseEvent*>(event)->scenePosition();
        else if (event->type() == QEvent::Leave)
            m_mouse.reset();
    }
    return QObject::eventFilter(watched, event);
}
