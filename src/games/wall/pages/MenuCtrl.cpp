/*
 * Shows and hides the in-game menu. The event filter only notes a press in a flag, and Update acts
 * on it once a frame and runs the count that hides the menu again. Showing and hiding both end in
 * setBgAction, which keeps the count, the fade and the buttons in step. Buttons go dead as soon as
 * hiding begins, but answer again only when a fade-in has finished.
 */
#include "MenuCtrl.h"

#include "View_WallComingUI.h"
#include "games/wall/music/SheetMusicManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"

#include <QEvent>

namespace WallComing {

EventButton::EventButton(QObject* owner, const char* name)
    : ButtonState(owner, name)
{
    connect(this, &ButtonState::clicked, this, [this] { onClick.Raise(); });
}

void MenuCtrl::Awake()
{
    // Any press counts, wherever it lands, so the window's own events are watched.
    Screen::Instance().Window().installEventFilter(this);
}

void MenuCtrl::OnDestroy()
{
    Screen::Instance().Window().removeEventFilter(this);
}

bool MenuCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_pressed = true;
    return Behaviour::eventFilter(watched, event);
}

void MenuCtrl::Start()
{
    m_bgAction = false;
    SetButtonsInteractable(false);
    Fade(0);
    exitBtn.onClick.Add(this, [this] { Exit(); });
    for (ButtonState* button : {&heratBtn, &tvBtn, &helpBtn, &settingBtn})
        button->OnClick(this, [this] { ShowMenu(); });
    Screen::Instance().setNeverSleep(true);
}

void MenuCtrl::Update()
{
    // Reading the flag also clears it, so several presses within one frame count as one.
    if (std::exchange(m_pressed, false)) {
        const bool wasShown = m_bgAction;
        ShowMenu();
        if (wasShown)
            return;
    }
    if (time > 0 && !timeOver) {
        time -= Time::Delta();
        if (time <= 0)
            CowndownOver();
    }
}

void MenuCtrl::Exit()
{
    // The music and the walls stop under the score page.
    if (SheetMusicManager* const sheet = SheetMusicManager::instance)
        sheet->Pause();
    if (CalibrationCanvas)
        CalibrationCanvas->setVisible(false);
    if (View_WallComingUI* const host = View_WallComingUI::ins) {
        // Set before the page opens, so that the page can already find it.
        host->runLeft = true;
        host->OpenBillingPage();
    }
    ShowMenu();
}

void MenuCtrl::ShowMenu()
{
    setBgAction(true);
}

void MenuCtrl::StartCowndown()
{
    timeOver = false;
    time = ShownSeconds;
}

void MenuCtrl::CowndownOver()
{
    setBgAction(false);
    timeOver = true;
}

void MenuCtrl::setBgAction(bool shown)
{
    // Compared before the field is overwritten. A press on a menu already shown refills the count
    // but starts no second fade.
    const bool changed = shown != m_bgAction;
    m_bgAction = shown;
    if (shown) {
        StartCowndown();
    } else {
        timeOver = true;
        SetButtonsInteractable(false);
    }
    if (changed) {
        Fade(shown ? 1 : 0);
        emit bgActionChanged();
    }
}

void MenuCtrl::Fade(float alpha)
{
    // The earlier fade must end first, or two routines would write the same opacities and a
    // stopped fade-in could still enable the buttons.
    m_fade.Stop();
    // Each image starts from its own present opacity, so a fade reversed at 0.4 goes on from 0.4
    // without a jump.
    std::vector<std::pair<QPointer<QQuickItem>, float>> from;
    for (QQuickItem* bg : std::as_const(BGs)) {
        if (bg)
            from.emplace_back(bg, float(bg->opacity()));
    }
    // The lambda captures nothing: a coroutine keeps its parameters in its own frame, while
    // captures would die with the temporary lambda.
    m_fade = StartCoroutine([](auto images, float to, MenuCtrl* menu) -> Routine {
        co_await TweenShare(FadeSeconds, [&images, to](float share) {
            for (const auto& [image, start] : images) {
                if (image)
                    image->setOpacity(Lerp(start, to, share));
            }
        });
        if (to > 0)
            menu->SetButtonsInteractable(true);
    }(std::move(from), alpha, this));
}

void MenuCtrl::SetButtonsInteractable(bool interactable)
{
    // The cast gives the list one element type, which could not be deduced from two pointer types.
    for (ButtonState* button : {static_cast<ButtonState*>(&exitBtn), &heratBtn, &tvBtn, &helpBtn, &settingBtn})
        button->setInteractable(interactable);
}

} // namespace WallComing
