/*
 * Switches between the root pages of the tabs. In HomePageBottomView each toggle opens its root
 * when it turns on and closes it when it turns off, while TapBase and LowerColumn go through
 * buttons and the UIStack instead. ButtonToggle keeps the look of a toggle in step with its state.
 */
#include "HomePageBottomView.h"

#include "platform/devices/Permissions.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/FormHooks.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

namespace {

using namespace UIFormAssetNames;

void Switch(const QString& root, bool on)
{
    if (!on) {
        // The root may not be open, for instance when opening it failed, and then there is nothing
        // to close.
        if (UIFormLogic* const open = GameEntry::UI->GetUIForm(root))
            GameEntry::UI->CloseUIForm(open);
        return;
    }
    // A root that cannot open would leave the main scene's loading pop-up up for good.
    if (GameEntry::UI->OpenUIForm(root) == 0)
        GameEntry::UIStack->HideLoadingPop();
}

/// The other tabs leave a flow that came from outside.
void LeaveOutsideFlow()
{
    if (const auto& leave = FormHooks::Installed().leaveOutsideFlow)
        leave();
}

} // namespace

void HomePageBottomView::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Set silently, because the change handlers are connected only in StartUp, which opens the
    // home page itself.
    HomeToggle.SetIsOnWithoutNotify(true);
}

void HomePageBottomView::Start()
{
    UIViewForm::Start();
    StartCoroutine(StartUp());
}

Routine HomePageBottomView::StartUp()
{
    HomeToggle.OnValueChanged(this, [this](bool on) { OnHomeToggleChange(on); });
    FitnessToggle.OnValueChanged(this, [this](bool on) { OnFitnessToggleChange(on); });
    GameToggle.OnValueChanged(this, [this](bool on) { OnGameToggleChange(on); });
    MyToggle.OnValueChanged(this, [this](bool on) { OnMyToggleChange(on); });
    // The toggle is already on and will send no change, so the first page has to be opened by a
    // direct call.
    OnHomeToggleChange(true);

    Permissions& permissions = Devices::Get<Permissions>();
    // A refusal stores "CameraType", so the question is not put again at the next start. Any
    // stored value has that effect, as only the key's presence is tested.
    if (!permissions.Has(Permissions::Camera) && !Preferences::Instance().HasKey("CameraType")) {
        // The answer can come after this page has gone, hence WhileAlive around the callback that
        // uses `this`.
        permissions.Request(Permissions::Camera, WhileAlive([this](PermissionAnswer answer) {
                                if (answer != PermissionAnswer::Granted)
                                    PermissionCallbacks_PermissionDenied(Permissions::Camera);
                            }));
        co_await Seconds(0.1f);
    }
    co_await NextFrame();
}

void HomePageBottomView::PermissionCallbacks_PermissionDenied(const QString&)
{
    Preferences::Instance().SetString("CameraType", "0");
}

void HomePageBottomView::OnHomeToggleChange(bool on)
{
    Switch(View_HomePage, on);
}

// The other tabs leave a flow that came from outside.
void HomePageBottomView::OnFitnessToggleChange(bool on)
{
    LeaveOutsideFlow();
    Switch(GetAssetBundleName(View_FitnessHome), on);
}

void HomePageBottomView::OnGameToggleChange(bool on)
{
    LeaveOutsideFlow();
    Switch(UIView_G01_HomePage, on);
}

void HomePageBottomView::OnMyToggleChange(bool on)
{
    LeaveOutsideFlow();
    Switch(GetAssetBundleNameMy(UIView_F01_Data), on);
}

void ButtonToggle::Awake()
{
    if (Toggle)
        Toggle->OnValueChanged(this, [this](bool on) { OnToggleValueChange(on); });
}

void ButtonToggle::Update()
{
    // Applied every frame, which also catches changes that send no notification, such as
    // SetIsOnWithoutNotify.
    if (Toggle)
        OnToggleValueChange(Toggle->isOn());
}

void ButtonToggle::OnToggleValueChange(bool on)
{
    // The selected toggle cannot be clicked, so a second click does not turn it off and close its
    // page.
    if (Toggle)
        Toggle->setInteractable(!on);
    setLabelColor(on ? SelectColor : NotSelectColor);
}

void TapBase::Start()
{
    // `root` is captured by value because the click comes long after Start has returned. A button
    // that the layout leaves out is skipped.
    const auto bind = [this](ButtonState* button, QString root) {
        if (button)
            button->OnClick(this, [root] { GameEntry::UIStack->OpenTab(root); });
    };
    bind(HomeButton, View_HomePage);
    bind(FitnessButton, GetAssetBundleName(View_FitnessHome));
    bind(GmmeButton, UIView_G01_HomePage);
    bind(MyButton, GetAssetBundleNameMy(UIView_F01_Data));
}

void LowerColumn::Start()
{
    UIViewForm::Start();
    homepage.OnClick(this, [this] { Homepage(); });
    fitness.OnClick(this, [this] { Fitness(); });
    game.OnClick(this, [this] { Game(); });
    my.OnClick(this, [this] { My(); });
}

void LowerColumn::My()
{
    // No form is given to wait under the new page, unlike UIViewForm::PushAndOpen, which passes
    // the page itself.
    GameEntry::UIStack->PushAndOpen(nullptr, GetAssetBundleNameMy(UIView_F01_Data));
}
