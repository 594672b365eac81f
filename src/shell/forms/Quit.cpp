#include "Quit.h"

#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/pools/ComponentSingleton.h"

Quit* Quit::Instance()
{
    return PersistentInstance(instance);
}

void Quit::QuitEvent()
{
    if (ExitApp)
        return;
    ExitApp = UIPopup::GetPopup("ExitApp");
    if (!ExitApp || ExitApp->Labels.empty())
        return;
    ExitApp->Labels[0]->setText(GameEntry::GetLocalText("Press again to exit the APP"));
    ExitApp->Show();
    StartCoroutine(HideLater());
}

void Quit::HideExitApp()
{
    if (ExitApp)
        ExitApp->Hide();
}

Routine Quit::HideLater()
{
    co_await Seconds(WarningSeconds);
    HideExitApp();
}
