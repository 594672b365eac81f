/*
 * Adds the script commands that steer the drawn performer's hand, by a place in the window or by
 * an item's name. Both end the same way: they fix the hand at a share of the window and put the
 * simulated camera into its "hand" mode. The hand is captured by reference and must outlive the
 * commands.
 */
#include "GameHandCommands.h"

#include "ItemFinder.h"
#include "ScriptRunner.h"
#include "platform/devices/Devices.h"
#include "platform/engine/Log.h"

namespace {

// Throws unless the camera in use is the simulated one, so callers can use the result without a
// check.
SimulatedCamera& DrawnPerformer()
{
    auto* const camera = dynamic_cast<SimulatedCamera*>(&Devices::Get<Camera>());
    if (!camera)
        throw Error("The webcam is in use: start the demo with --camera to steer the drawn performer");
    return *camera;
}

} // namespace

void AddGameHandCommands(ScriptRunner& runner, PerformerHand& hand)
{
    runner.Add("hand", [&hand](const ScriptLine& line) {
        SimulatedCamera* const camera = &DrawnPerformer();
        if (line.Word(1) == "off") {
            hand.Fix(std::nullopt);
            return;
        }
        const QPointF share(line.Number(1), line.Number(2));
        // Both ends count: 0 and 1 are the window's edges. Nothing has been changed yet when this
        // throws.
        if (share.x() < 0 || share.x() > 1 || share.y() < 0 || share.y() > 1)
            throw Error("hand takes two shares of the window from 0 to 1, or off");
        hand.Fix(share);
        camera->SetMode({"hand"});
    });
    AddReachCommand(runner, hand);
}

void AddReachCommand(ScriptRunner& runner, PerformerHand& hand)
{
    runner.Add("reach", [&runner, &hand](const ScriptLine& line) {
        // Asked for before the wait, so that a script with the wrong camera fails at once and not
        // after its patience runs out.
        SimulatedCamera& camera = DrawnPerformer();
        const QString name = line.Word(1);
        std::optional<QPointF> target;
        // Tried again and again while waiting, since items may appear or move. Of several items
        // with the name, the first within reach from the top of the window down is taken.
        const auto findTarget = [&name, &target] {
            for (const QQuickItem* item : ItemFinder::Named(name)) {
                const QQuickWindow* const window = item->window();
                // A window without a size would make the division below meaningless.
                if (!window || window->width() <= 0 || window->height() <= 0)
                    continue;
                // For an item of 100 by 40 at (150, 380) in a window of 400 by 800, the middle is
                // (200, 400) and the share (0.5, 0.5).
                const QPointF middle = item->mapToScene(QPointF(item->width(), item->height()) / 2);
                const QPointF share(middle.x() / window->width(), middle.y() / window->height());
                if (PerformerHand::CanReach(share)) {
                    target = share;
                    return true;
                }
            }
            return false;
        };
        if (!runner.WaitUntil(findTarget, line.Number(2, ScriptRunner::DefaultPatience)))
            throw Error(name + " does not show where the performer can reach");
        // The target is set here, as the wait succeeds only after findTarget has stored one.
        hand.Fix(target);
        camera.SetMode({"hand"});
    });
}
