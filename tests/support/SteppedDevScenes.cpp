#include "SteppedDevScenes.h"

#include "devscenes/DevScenesLayouts.h"
#include "platform/engine/SceneObjects.h"

#include <QQuickItem>

SteppedDevScenes::SteppedDevScenes()
{
    // The device layer's fixture has started its run already, which this one completes.
    AddDevScenes();
}

void SteppedDevScenes::StartRun(EngineOptions options)
{
    SteppedDevice::StartRun(std::move(options));
    AddDevScenes();
}

void SteppedDevScenes::AddDevScenes()
{
    Assets::Instance().Add(DevScenesLayouts());
}

void SteppedDevScenes::LoadScene(const QString& name)
{
    SteppedDevice::LoadScene(name);
    const bool shown = StepUntil([] {
        const QQuickItem* const panels = FindObject("UICanvas");
        return panels && panels->isVisible();
    });
    EXPECT_TRUE(shown) << "the panels of " << name.toStdString() << " stay hidden";
    // Their behaviours start in the frame after they show.
    Frames();
}
