#include "ScreenShootDetect.h"

#include "shell/GameEntry.h"

Routine ScreenShootDetect::Announce()
{
    co_await NextFrame();
    Log::Info("初始化截圖");
}

void ScreenShootDetect::Shoot()
{
    Log::Info("監測到截圖行為！");
    GameEntry::GetLocalText("Screenshot behavior detected"); // Looked up, but not shown.
}
