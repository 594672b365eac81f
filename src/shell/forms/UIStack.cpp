/*
 * Moves the user between forms and decides what the back key does on root pages. Covered forms are
 * remembered in PanelInfos by serial id: pushing records a form and usually hides it, popping
 * forgets the top one and shows it again. Opening methods ask whether the target can be opened
 * before they hide or close anything, so a refusal leaves the current page in place. Update runs
 * the back key through a small state in index, where a first press warns and a second one quits.
 * Toasts and the loading pop-up are handled apart from the stack.
 */
#include "UIStack.h"

#include "FormHooks.h"
#include "Quit.h"
#include "UIFormAssetNames.h"
#include "platform/engine/Engine.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/MiscUtils.h"
#include "ui/ThemeColour.h"

namespace {

bool CanGoTo(const QString& openForm)
{
    // An empty name passes, since it asks only to push the current page and open nothing.
    return openForm.isEmpty() || GameEntry::UI->CanOpenUIForm(openForm);
}

// A visible, settled root makes the press count at once. A root that is open but hidden or
// unsettled blocks it, unless another root counts. With no root open, the press counts only while
// isOpenEvent is cleared.
bool BackPressCounts()
{
    using namespace UIFormAssetNames;
    const std::pair<QString, bool> roots[] = {
        {View_Login, MiscUtils::IsOpenBack},
        {View_HomePage, MiscUtils::isOpenHome},
        {GetAssetBundleNameMy(UIView_F01_Data), MiscUtils::isF01_Data},
        {GetAssetBundleName(View_FitnessHome), MiscUtils::isFitnessHome},
        {UIView_G01_HomePage, MiscUtils::isHomePage},
    };
    bool anyRootIsOpen = false;
    for (const auto& [key, settled] : roots) {
        const UIFormLogic* const root = GameEntry::UI->GetUIForm(key);
        if (root && settled && root->item()->isVisible())
            return true;
        anyRootIsOpen |= root != nullptr;
    }
    return !anyRootIsOpen && !MiscUtils::isOpenEvent;
}

} // namespace

void UIStack::Push(UIFormLogic* form, bool visible)
{
    Log::Info("入棧一個窗口: " + (form ? form->Name() : QString()));
    if (!form)
        return;
    // The id is kept rather than the pointer, so that Peek can tell when the form is gone.
    PanelInfos.push_back(form->SerialId());
    form->SetVisible(visible);
}

UIFormLogic* UIStack::Pop(bool visible)
{
    // Peek has dropped stale ids by now, so the id removed below is the one of this form.
    UIFormLogic* const top = Peek();
    if (top) {
        PanelInfos.pop_back();
        top->SetVisible(visible);
    }
    Log::Info("顯示堆棧里最上層的窗口: " + (top ? top->Name() : "Null"));
    return top;
}

UIFormLogic* UIStack::Pop(UIFormLogic* closeUI)
{
    // During a game's scene, or while isOpenEvent is cleared, closeUI stays open and only the top
    // of the stack is shown.
    return !MiscUtils::SceneActive() && MiscUtils::isOpenEvent ? GamePop(closeUI) : Pop(true);
}

UIFormLogic* UIStack::Pop(int serialId)
{
    return GamePop(GameEntry::UI->GetUIForm(serialId));
}

UIFormLogic* UIStack::GamePop(UIFormLogic* closeUI)
{
    GameEntry::UI->CloseUIForm(closeUI);
    return Pop(true);
}

// Changes the stack as well as reading it: ids whose form no longer exists are erased first,
// wherever they lie. The result is null when none is left.
UIFormLogic* UIStack::Peek()
{
    std::erase_if(PanelInfos, [](int serialId) { return !GameEntry::UI->GetUIForm(serialId); });
    return PanelInfos.empty() ? nullptr : GameEntry::UI->GetUIForm(PanelInfos.back());
}

void UIStack::CloseAndOpen(UIFormLogic* closeUI, const QString& openForm, const OpenRequest& request)
{
    if (!GameEntry::UI->CanOpenUIForm(openForm))
        return;
    GameEntry::UI->CloseUIForm(closeUI);
    GameEntry::UI->OpenUIForm(openForm, request);
}

void UIStack::PushAndOpen(UIFormLogic* pushForm, const QString& openForm, const OpenRequest& request)
{
    // Checked before the push, which would otherwise hide the page with nothing to replace it.
    if (!CanGoTo(openForm))
        return;
    Push(pushForm, false);
    if (!openForm.isEmpty())
        GameEntry::UI->OpenUIForm(openForm, request);
}

int UIStack::PushAndOpen(const QString& openForm, const OpenRequest& request)
{
    // Zero also comes back for an empty name, after the visible pages have been pushed.
    if (!CanGoTo(openForm))
        return 0;
    // Each visible page gets its own entry, in child order, so later pops bring them back one at a
    // time, the last child first.
    for (const QQuickItem* page : GameEntry::UI->group()->childItems()) {
        if (!page->isVisible() || page->objectName() == "View_BasePage(Clone)")
            continue;
        try {
            Push(page->findChild<UIFormLogic*>({}, Qt::FindDirectChildrenOnly), false);
        } catch (const std::exception&) {
            Log::Warning("未找到脚本，入棧失敗");
        }
    }
    return openForm.isEmpty() ? 0 : GameEntry::UI->OpenUIForm(openForm, request);
}

void UIStack::OpenTab(const QString& openForm, const OpenRequest&)
{
    UIComponent& ui = *GameEntry::UI.get();
    if (!ui.CanOpenUIForm(openForm))
        return;
    // Closes forms until the wanted one is current or none is left. A tab found on the way is kept
    // as it is, not opened anew.
    while (ui.CurrentUIForm() && ui.CurrentUIForm()->AssetName() != openForm)
        ui.CloseUIForm(ui.CurrentUIForm());
    if (!ui.CurrentUIForm())
        ui.OpenUIForm(openForm);
}

void UIStack::ShowToastPop(const QString& message)
{
    if (UIPopup* toast = UIPopup::GetPopup("Toast")) {
        toast->SetLabelsTexts({message});
        toast->Show();
    }
}

void UIStack::ShowToastPopWidthLocalText(const QString& key)
{
    ShowToastPop(GameEntry::GetLocalText(key));
}

void UIStack::ShowLoadingPop(const QString& title)
{
    ShowLoading(title, "Content", true, Qt::transparent);
}

void UIStack::ShowCalibrationLoading(const QString& title)
{
    ShowLoading(title, GameEntry::GetLocalText("CalibrationLoading"), false, ThemeColour("cameraGround"));
}

void UIStack::ShowCourseLoading(const QString& title)
{
    ShowLoading(title, GameEntry::GetLocalText("CourseLoading"), false, Qt::transparent);
}

void UIStack::ShowLoading(const QString& title, const QString& content, bool showTitle, const QColor& ground)
{
    // While loadingPop is set, a further call changes nothing, so the first texts and ground stay.
    if (loadingPop || !(loadingPop = UIPopup::GetPopup("Loading")))
        return;
    loadingPop->SetLabelsTexts({title, content});
    // Exactly one of the two labels is active: the title for ShowLoadingPop, the content for the
    // calibration and course variants.
    loadingPop->label(0)->setActive(showTitle);
    loadingPop->label(1)->setActive(!showTitle);
    loadingPop->image(0)->setColor(ground);
    loadingPop->Show();
}

void UIStack::HideLoadingPop()
{
    if (loadingPop)
        loadingPop->Hide();
}

void UIStack::SetLoadingNote(const QString& note)
{
    if (!loadingPop)
        return;
    // The note takes the place of the content text; an empty note hides that label. The title
    // label is left alone.
    loadingPop->label(1)->setText(note);
    loadingPop->label(1)->setActive(!note.isEmpty());
}

void UIStack::Update()
{
    if (!EscapeAction)
        return;
    // Uses up one frame without reading the key, so a press seen in that frame cannot start the
    // exit warning.
    if (index == RootJustRevealed) {
        index = NoExitWarning;
        return;
    }
    // The key is tested first, so the scenes and the outside flow are asked only on a press.
    if (!Input::GetKeyDown(Input::BackKey) || MiscUtils::SceneActive() || FormHooks::OutsideHoldsBack())
        return;
    if (BackPressCounts())
        QuitApp();
}

void UIStack::QuitApp()
{
    // With a warning of 3 seconds, presses at 0 and 2 seconds quit, while presses at 0 and 4
    // seconds each show a warning.
    if (index == ExitWarningShowing) {
        Engine::Instance().Quit();
    } else if (index == NoExitWarning) {
        Quit::Instance()->QuitEvent();
        index = ExitWarningShowing;
        StartCoroutine(EndExitWarning());
    }
}

Routine UIStack::EndExitWarning()
{
    // Waits as long as Quit shows its pop-up, so that the armed state ends together with the
    // visible warning.
    co_await Seconds(Quit::WarningSeconds);
    index = NoExitWarning;
}
