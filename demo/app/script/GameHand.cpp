/*
 * Turns the mouse, or a place fixed by a script, into an aim for the simulated camera's drawn
 * hand. The event filter keeps the last mouse position, Aim translates it into a landmark for the
 * current game and chooses the arm, and the `hand` command sets or clears the fixed place. A fixed
 * place takes precedence over the mouse for as long as it is set.
 */
#include "GameHand.h"

#include "ScriptRunner.h"
#include "games/input/GamePoseSetting.h"
#include "games/input/InputHelper.h"
#include "platform/devices/Devices.h"
#include "platform/engine/Log.h"

#include <QMouseEvent>

namespace {

// Relies on the wrists and the hand points up to right_index being consecutive in EPosePoint; a
// new value between them would count as a hand.
bool IsHand(int point)
{
    return point >= int(EPosePoint::left_wrist) && point <= int(EPosePoint::right_index);
}

} // namespace

GameHand::GameHand(QQuickWindow& window)
    : m_window(&window)
{
    window.installEventFilter(this);
}

// Gives nothing when no game is set up to take a pose, when the window is gone, or when there is
// neither a fixed place nor a mouse over the window.
std::optional<SimulatedCamera::HandAim> GameHand::Aim() const
{
    const GamePoseSetting* const setting = GamePoseSetting::Current();
    if (!setting || !setting->PoseRectTransform || !m_window)
        return std::nullopt;
    std::optional<QPointF> pointer = m_mouse;
    // The fixed place is kept as shares and scaled at each call, so it follows a resized window:
    // (0.5, 0.25) in a window of 400 by 800 is the point (200, 200).
    if (m_fixed)
        pointer = QPointF(m_fixed->x() * m_window->width(), m_fixed->y() * m_window->height());
    if (!pointer)
        return std::nullopt;
    const QPointF landmark = InputHelper::LandmarkForScreenPoint(*pointer, *setting->PoseRectTransform,
                                                                 InputHelper::FilpX, InputHelper::FlipY);
    // The game's first hand point; a game of feet or the nose is played with the right hand's wrist. A game of both
    // hands is played with the hand on the side aimed at: the person's left lies on the picture's right.
    const auto sideOf = [](int point) { return point % 2 == 1; };
    auto hand = std::ranges::find_if(setting->EPosePoints, IsHand);
    if (hand != setting->EPosePoints.end()) {
        // For a game with both wrists, a landmark at x = 0.7 picks the left one and 0.3 the right
        // one. If the game has no hand point on that side, the first one found stays: with only
        // the right wrist listed, 0.7 still moves the right arm.
        const bool leftSide = landmark.x() >= 0.5;
        const auto onSide = std::ranges::find_if(setting->EPosePoints,
                                                 [&](int point) { return IsHand(point) && sideOf(point) == leftSide; });
        if (onSide != setting->EPosePoints.end())
            hand = onSide;
    }
    const int point = hand == setting->EPosePoints.end() ? int(EPosePoint::right_wrist) : *hand;
    return SimulatedCamera::HandAim{
        .landmark = landmark,
        .leftArm = sideOf(point),
        .fingertip = point > int(EPosePoint::right_wrist),
    };
}

// Only watches: the event is passed on, so the window handles it as usual. On Leave the position
// is dropped, or the hand would stay where the pointer was last seen.
bool GameHand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseMove)
            m_mouse = static_cast<QMouseEvent*>(event)->scenePosition();
        else if (event->type() == QEvent::Leave)
            m_mouse.reset();
    }
    return QObject::eventFilter(watched, event);
}

// The command keeps a reference to the hand, which must therefore outlive the runner's use of it.
void AddGameHandCommands(ScriptRunner& runner, GameHand& hand)
{
    runner.Add("hand", [&hand](const ScriptLine& line) {
        auto* const camera = dynamic_cast<SimulatedCamera*>(&Devices::Get<Camera>());
        if (!camera)
            throw Error("The webcam is in use: start the demo with --camera to steer the drawn performer");
        // Comes before the numbers are read, as "off" is not one. The camera's mode is left as it
        // is.
        if (line.Word(1) == "off") {
            hand.Fix(std::nullopt);
            return;
        }
        const QPointF share(line.Number(1), line.Number(2));
        if (share.x() < 0 || share.x() > 1 || share.y() < 0 || share.y() > 1)
            throw Error("hand takes two shares of the window from 0 to 1, or off");
        hand.Fix(share);
        camera->SetMode({"hand"});
    });
}
