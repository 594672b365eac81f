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
    StartCoroutine(HideLater(ExitApp));
}

void Quit::HideExitApp()
{
    // A hidden warning is forgotten at once rather than once it has faded out, so that the next press that arms
    // the quit shows a warning of its own.
    if (UIPopup* const popup = std::exchange(ExitApp, nullptr))
        popup->Hide();
}

Routine Quit::HideLater(QPointer<UIPopup> popup)
{
    co_await Seconds(WarningSeconds);
    if (popup == ExitApp)
        HideExitApp();
}
