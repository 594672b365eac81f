#include "Benchmark.h"
#include "FrameTimes.h"
#include "SignedInApp.h"

#include "demo/app/script/ItemFinder.h"
#include "demo/camera/SimulatedCamera.h"
#include "games/input/GamePoseSetting.h"
#include "games/input/InputHelper.h"
#include "games/kit/GameWorld.h"
#include "games/pages/GamePoseControl.h"
#include "games/pages/View_GameMaskUI.h"
#include "platform/devices/Devices.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "shell/forms/UIFormAssetNames.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr double PlaySeconds = 24;
constexpr double AimSeconds = 1.5;
/// Where the pointer counts as arrived, in world units: well inside every game's hit radius. Farther off, it has moved
/// once it has come half of the way; the detector's last few units are a matter of its accuracy, not of lag.
constexpr qreal ArrivedWithin = 6;

/// Points a standing player reaches with the right hand, in shares of the landscape window.
const std::vector<QPointF> Aims{{0.62, 0.2}, {0.48, 0.15}, {0.7, 0.45}, {0.58, 0.55}, {0.66, 0.3}, {0.45, 0.22}};

struct GameFigures {
    std::vector<double> frames;
    std::vector<double> lags;
};

/// One game, from its tile to 24 s of play and back, with the performer's hand jumping to a new point every 1.5 s.
/// The lag of a jump runs from the first camera picture that shows the hand at its new place to the first frame whose
/// pointer is there.
GameFigures PlayOnce(SignedInApp& app, const QString& game)
{
    app.Script("tap " + game + "\nwait View_GameDetail\ntap startPlay\nwait View_GameMaskUI\n");
    const auto playing = [&game] {
        return SceneManager::Instance().LoadedScenes().contains(game) && InputHelper::IsTracking
            && GamePoseSetting::Current();
    };
    if (!app.WaitUntil(playing, 30))
        throw Error(game + " did not start");

    auto& camera = static_cast<SimulatedCamera&>(Devices::Get<Camera>());
    const FrameTimes times(playing);
    GameFigures figures;
    QPointF aim;
    double pictured = -1; // when the camera first drew the hand at the aim
    bool arrived = true;
    std::optional<QPointF> drawnAim; // where the hand was last drawn reaching
    std::optional<QPointF> leftAim;  // where it reached before this jump
    const std::function<std::optional<SimulatedCamera::HandAim>()> steered = camera.hand;
    camera.hand = [&]() -> std::optional<SimulatedCamera::HandAim> {
        std::optional<SimulatedCamera::HandAim> reach = steered ? steered() : std::nullopt;
        drawnAim = reach ? std::optional(reach->landmark) : std::nullopt;
        // The script's command reaches the hand a frame or two after it is given.
        if (pictured < 0 && !arrived && drawnAim != leftAim)
            pictured = times.Now();
        return reach;
    };
    // How far the nearest pointer is from the aim, in world units.
    const auto offAim = [&aim]() -> std::optional<qreal> {
        const GamePoseSetting* const setting = GamePoseSetting::Current();
        if (!setting || !setting->PoseRectTransform)
            return std::nullopt;
        const QQuickItem& board = *setting->PoseRectTransform;
        const QPointF target = GameWorld::ScreenToWorld(
            board, QPointF(aim.x() * board.window()->width(), aim.y() * board.window()->height()));
        std::optional<qreal> nearest;
        for (const QVector3D& pointer : InputHelper::GetTouchPositions()) {
            const qreal off = QLineF(GameWorld::ScreenToWorld(board, pointer.toPointF()), target).length();
            nearest = std::min(off, nearest.value_or(off));
        }
        return nearest;
    };
    qreal moved = ArrivedWithin; // how near the aim counts as moved in this jump
    const QMetaObject::Connection watch = QObject::connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, [&] {
        if (arrived || pictured < 0)
            return;
        if (const std::optional<qreal> off = offAim(); off && *off <= moved) {
            figures.lags.push_back(times.Now() - pictured);
            arrived = true;
        }
    });
    const double start = times.Now();
    for (std::size_t jump = 0; times.Now() - start < PlaySeconds * 1000; ++jump) {
        aim = Aims[jump % Aims.size()];
        pictured = -1;
        leftAim = drawnAim;
        moved = std::max(ArrivedWithin, offAim().value_or(0) / 2);
        arrived = false;
        app.Script(QString("hand %1 %2").arg(aim.x()).arg(aim.y()));
        app.WaitUntil([] { return false; }, AimSeconds);
    }
    QObject::disconnect(watch);
    camera.hand = steered;
    figures.frames = times.Frames();

    // Back, as the back hold of the summary would.
    for (Behaviour* behaviour : AllBehaviours()) {
        if (auto* const control = dynamic_cast<GamePoseControl*>(behaviour)) {
            control->Back();
            break;
        }
    }
    const auto ended = [&game] {
        return !SceneManager::Instance().LoadedScenes().contains(game) && Showing(UIFormAssetNames::View_GameDetail)
            && ItemFinder::ViewsAreAtRest();
    };
    if (!app.WaitUntil(ended, 10))
        throw Error(game + " did not end on its detail page");
    app.Back(UIFormAssetNames::UIView_G01_HomePage);
    return figures;
}

int Run(const QStringList& arguments)
{
    const QStringList games = arguments.isEmpty() ? QStringList{"Mole", "Torch", "ReactionFlow"} : arguments;
    SignedInApp app({"--catalogue", QCoreApplication::applicationDirPath() + "/content/catalogue.json"});
    app.Script("camera hand\ntap GameToggle\nwait UIView_G01_HomePage\n");
    for (const QString& game : games) {
        const GameFigures figures = PlayOnce(app, game);
        if (figures.frames.empty() || figures.lags.empty())
            throw Error(game + ": the pointer never reached its aim");
        std::printf("%s ", qPrintable(game));
        PrintFigures({{"frame_ms_p99", Percentile(figures.frames, 0.99)},
                      {"pointer_lag_ms_p95", Percentile(figures.lags, 0.95)},
                      {"jumps_reached", double(figures.lags.size())}});
    }
    return 0;
}

const Benchmark gamesBench("games",
                           "[GAME...]: the mole, torch and reaction-flow games (or those named) played for 24 s each "
                           "by the drawn performer through the real detector: the main thread's frames and the lag "
                           "from camera picture to pointer",
                           Run);

} // namespace
