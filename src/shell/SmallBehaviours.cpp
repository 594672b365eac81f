/*
 * Ties layout items to engine-wide effects: surviving scene changes, keeping the screen awake and
 * quitting on the back key.
 */
#include "SmallBehaviours.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObjects.h"

void DontDestory::Awake()
{
    DontDestroyOnLoad(item());
}

void ScreenNeverSleep::Start()
{
    Screen::Instance().setNeverSleep(true);
}

void VirtualReturnEvent::Update()
{
    if (Input::GetKeyDown(Input::BackKey))
        Engine::Instance().Quit();
}
