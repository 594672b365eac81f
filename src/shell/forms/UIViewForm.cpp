/*
 * Carries a page through its life cycle and routes button clicks. Apart from visibility, each step
 * runs UIFormLogic's version first and then, through ToChildren, the same step of the child forms
 * in list order. Awake must find the UIView first, as the show and hide hooks hang on its signals.
 * Opening subscribes the page to ViewLayer and closing ends that, and in between OnButtonMessage
 * passes a click to the children, then to the back handling, then to the FormHooks report.
 */
#include "UIViewForm.h"

#include "FormHooks.h"
#include "UIStack.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneCamera.h"
#include "platform/framework/forms/SafeAreaFitter.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIView.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/MiscUtils.h"
#include "ui/ThemeColour.h"

namespace {

bool UserHasConsented()
{
    // Only the presence of the key counts; the stored text is not looked at.
    return Preferences::Instance().HasKey("PrivacyStr");
}

} // namespace

// `step` points to a virtual member of UIViewChildForm, so a child's own override runs. A step
// must not add or remove child forms, because that would invalidate the running loop.
void UIViewForm::ToChildren(auto step, const auto&... arguments)
{
    for (UIViewChildForm* child : std::as_const(_childForm))
        (child->*step)(arguments...);
}

void UIViewForm::Awake()
{
    SafeArea();
    UIView = qobject_cast<::UIView*>(item());
    // The cast also gives null for a root of another type, and the connections below need a real
    // view.
    if (!UIView)
        throw Error("The root of a page must be a UIView: " + Name());
    // The hooks are virtual and called through member pointers, so a derived page only has to
    // override them.
    const auto bind = [this](void (::UIView::*signal)(), void (UIViewForm::*hook)()) {
        connect(UIView, signal, this, [this, hook] { Guard([&] { (this->*hook)(); }); });
    };
    bind(&::UIView::showStarted, &UIViewForm::OnStartShowUI);
    bind(&::UIView::showFinished, &UIViewForm::OnFinishedShowUI);
    bind(&::UIView::hideStarted, &UIViewForm::OnStartHideUI);
    bind(&::UIView::hideFinished, &UIViewForm::OnFinishedHideUI);
}

void UIViewForm::SafeArea()
{
    _safeArea = AddComponent<SafeAreaFitter>(item());
}

void UIViewForm::OnOpen(const OpenRequest& request)
{
    UIFormLogic::OnOpen(request);
    // The callbacks hold `this`, so the subscription must not outlast the page; OnClose removes it
    // by the same key.
    ViewLayer::Instance().Subscribe(
        {this, [this](const ButtonMessage& message) { OnButtonMessage(message); }, [this] { return Visible(); }});
    ToChildren(&UIViewChildForm::OnOpen, request);
    if (UserHasConsented())
        SendBuryingBMP();
}

void UIViewForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIFormLogic::OnClose(isShutdown, request);
    ViewLayer::Instance().Unsubscribe(this);
    // The exchange clears the flag as it reads it, so an instance that is opened again does not
    // inherit the request from its previous use.
    if (std::exchange(returnToBlueColorOnExit, false))
        SetCameraColor(bgBlue());
    ToChildren(&UIViewChildForm::OnClose, isShutdown, request);
}

void UIViewForm::OnInit(const OpenRequest& request)
{
    UIFormLogic::OnInit(request);
    ToChildren(&UIViewChildForm::OnInit, request);
}

void UIViewForm::OnRecycle()
{
    UIFormLogic::OnRecycle();
    ToChildren(&UIViewChildForm::OnRecycle);
}

void UIViewForm::OnPause()
{
    UIFormLogic::OnPause();
    ToChildren(&UIViewChildForm::OnPause);
}

void UIViewForm::OnResume()
{
    UIFormLogic::OnResume();
    ToChildren(&UIViewChildForm::OnResume);
}

void UIViewForm::OnCover()
{
    UIFormLogic::OnCover();
    ToChildren(&UIViewChildForm::OnCover);
}

void UIViewForm::OnReveal()
{
    UIFormLogic::OnReveal();
    ToChildren(&UIViewChildForm::OnReveal);
}

void UIViewForm::OnRefocus(const OpenRequest& request)
{
    UIFormLogic::OnRefocus(request);
    ToChildren(&UIViewChildForm::OnRefocus, request);
}

void UIViewForm::OnUpdate(float elapsed, float realElapsed)
{
    UIFormLogic::OnUpdate(elapsed, realElapsed);
    ToChildren(&UIViewChildForm::OnUpdate, elapsed, realElapsed);
}

void UIViewForm::OnDepthChanged(int groupDepth, int depthInGroup)
{
    UIFormLogic::OnDepthChanged(groupDepth, depthInGroup);
    ToChildren(&UIViewChildForm::OnDepthChanged, groupDepth, depthInGroup);
}

void UIViewForm::InternalSetVisible(bool visible)
{
    // UIView is null until Awake has run; the children are told in either case.
    if (UIView)
        UIView->SetVisibility(visible, true);
    ToChildren(&UIViewChildForm::InternalSetVisible, visible);
}

void UIViewForm::OnButtonMessage(const ButtonMessage& message)
{
    // A page hidden on the stack is still subscribed, since only OnClose unsubscribes, so without
    // this test it would react to clicks meant for the page above.
    if (!Visible() || message.Type != ButtonMessage::Click)
        return;
    OnButtonClickMessage(message);
    OnButtonBackClickMessage(message);
    // Consent is looked up after the handlers, so a click whose handler stores the consent key is
    // itself reported.
    if (!UserHasConsented())
        return;
    if (const auto& clicked = FormHooks::Installed().clicked)
        clicked(Name(), message.ButtonName);
}

void UIViewForm::OnButtonClickMessage(const ButtonMessage& message)
{
    ToChildren(&UIViewChildForm::OnButtonClickMessage, message);
}

void UIViewForm::OnButtonBackClickMessage(const ButtonMessage& message)
{
    if (message.ButtonName != ViewLayer::BackButtonName)
        return;
    // Asked before Back(), so that closing the page cannot influence the answer.
    const bool enteredFromOutside = FormHooks::EnteredFromOutside();
    Back();
    if (!enteredFromOutside)
        return;
    GameEntry::UI->VerticalScreen();
    if (const auto& returnToOutside = FormHooks::Installed().returnToOutside)
        returnToOutside();
}

void UIViewForm::Back()
{
    // An override of Back() that does not call this one loses both conditions.
    if (MiscUtils::SceneActive() || !MiscUtils::isOpenEvent)
        return;
    Log::Info(Name());
    GameEntry::UIStack->Pop(this);
}

void UIViewForm::PushAndOpen(const QString& formAssetName, const OpenRequest& request)
{
    GameEntry::UIStack->PushAndOpen(this, formAssetName, request);
}

QColor UIViewForm::bgBlue()
{
    return ThemeColour("background");
}

QColor UIViewForm::bgBlack()
{
    return ThemeColour("cameraGround");
}

void UIViewForm::SetCameraBackGroundColor(const QColor& color, bool returnToBlueColorOnExit)
{
    Log::Info("SetBgColor");
    // The last call decides: a call with true followed by one with false leaves the second colour
    // in place after closing.
    this->returnToBlueColorOnExit = returnToBlueColorOnExit;
    SetCameraColor(color);
}

void UIViewForm::SetCameraBackGroundColor(float r, float g, float b, float a, bool returnToBlueColorOnExit)
{
    SetCameraBackGroundColor(QColor::fromRgbF(r, g, b, a), returnToBlueColorOnExit);
}

void UIViewForm::SetCameraColor(const QColor& color)
{
    // Without a main camera the colour is dropped, not kept for a later one.
    if (SceneCamera* camera = SceneCamera::Main())
        camera->setBackgroundColor(color);
}

void UIViewForm::SendBuryingBMP()
{
    // Consent is not tested here; OnOpen does that before it calls.
    if (const auto& viewed = FormHooks::Installed().viewed)
        viewed(Name());
}
