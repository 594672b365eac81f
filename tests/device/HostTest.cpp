/*
 * Checks what the app asks of the system it runs on: casting, settings, screen modes and system
 * queries. The fixture makes the network settable, while the Linux host stays in place until a
 * test calls Record(), which swaps in a bridge that writes calls down instead of carrying them
 * out. Requests go through the one ThirdPartySdkManager instance or the scene's
 * CallAndroidSetting, and results show up as recorded calls, toasts or callbacks.
 */
#include "device/host/CallAndroidSetting.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevice.h"

namespace {

// Notes each call as its method and first argument. A call without arguments is noted with an
// empty one, since value(0) then gives an invalid QVariant.
class RecordingHost final : public HostBridge {
public:
    HostObject CurrentActivity() override { return {"activity"}; }
    HostObject CreateObject(const QString& className) override { return {className}; }
    void Call(const HostObject&, const QString& method, const QVariantList& arguments) override
    {
        calls << method + ' ' + arguments.value(0).toString();
    }
    void CallStatic(const HostObject& object, const QString& method, const QVariantList& arguments) override
    {
        // The first argument of a static call is read as a host object, so the record shows which
        // context was passed.
        calls << object.className + '.' + method + ' ' + arguments.value(0).value<HostObject>().className;
    }

    QStringList calls;
};

// Starts on the local network, so that casting is not refused unless a test changes it.
class SettableNetwork final : public LinuxSystemServices {
public:
    NetworkReachability Reachability() const override { return reachability; }
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
};

class Host : public SteppedDevice {
protected:
    Host() { Devices::Install<SystemServices, SettableNetwork>(); }

    static ThirdPartySdkManager& Sdk() { return *ThirdPartySdkManager::Instance(); }
    // Installs a new recorder and returns its list by reference, so calls made later show up in
    // it. Take it again after another Record(), which starts from an empty list.
    static QStringList& Record()
    {
        Devices::Install<HostBridge, RecordingHost>();
        return static_cast<RecordingHost&>(Devices::Get<HostBridge>()).calls;
    }
};

TEST_F(Host, CallsTheToolOfInitOrMakesOneOnDemand)
{
    const QStringList& calls = Record();
    // This call comes before Init() and so runs on a tool made for it; OpenSettings() below uses
    // the one from Init(), which, like Source, outlasts the change of scene.
    Sdk().OpenCastPage();
    Sdk().Init();
    Sdk().Source = true;
    LoadScene("Test");
    Sdk().OpenSettings();
    EXPECT_TRUE(Sdk().Source);
    const QString context = ThirdPartySdkManager::Context().className;
    EXPECT_EQ(calls, QStringList({"com.example.mylibrary.tool.OpenCastPage " + context,
                                  "com.example.unicomlogin.Tool.OpenSettings " + context}));
}

TEST_F(Host, CastingNeedsTheLocalNetwork)
{
    const QStringList& calls = Record();
    static_cast<SettableNetwork&>(Devices::Get<SystemServices>()).reachability =
        NetworkReachability::ViaCarrierDataNetwork;
    Sdk().OpenCastPage();
    Sdk().OpenCastPageTrue();
    EXPECT_EQ(PopupText("Toast"), "Connect the phone to the same WIFI as the projection device");
    // The flag is set although no call reached the host, so it does not prove that a page was
    // opened.
    EXPECT_TRUE(Sdk().isOpenPage);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Host, CastingExplainsAndThenAsksForThePermission)
{
    using enum PermissionAnswer;
    AddLayout(AssetKind::Popup, "UIPopup_MemberNumber_Call", "Dialog {}");
    for (const PermissionAnswer answer : {Granted, Denied, DeniedForGood}) {
        // A new scene and recorder for each answer, because the wait below ends on any call or
        // toast, even one left from the round before.
        LoadScene("Test");
        const QStringList& calls = Record();
        Sdk().IsOpenSetting = true;
        Permission().withheld = {"android.permission.READ_PHONE_STATE"};
        Permission().answer = answer;
        // With the permission withheld, this shows the explanation; the request itself follows
        // from OpenCastPageTrue().
        Sdk().OpenCastPage();
        EXPECT_NE(Popup("UIPopup_MemberNumber_Call"), nullptr);

        Sdk().OpenCastPageTrue();
        // A grant ends in a host call and a refusal in a toast, so waiting for either covers the
        // three answers.
        ASSERT_TRUE(StepUntil([&] { return !calls.isEmpty() || Popup("Toast"); }));
        EXPECT_EQ(calls.size(), answer == Granted ? 1 : 0);
        EXPECT_EQ(Sdk().IsOpenSetting, answer == Granted);
        EXPECT_EQ(PopupText("Toast").startsWith("Please agree to access the phone"), answer != Granted);
    }
}

TEST_F(Host, ScreenModesSwitchFullScreenAndTheStatusBar)
{
    using enum StatusBarState;
    using Sdk = ThirdPartySdkManager;
    // The rows run in order on one Screen, each from the state the last one left. The third still
    // expects the full screen that the second switched on.
    const std::tuple<void (*)(), bool, StatusBarState> steps[] = {
        {Sdk::SetHorizontalBarScreenBTD, false, Hidden},
        {Sdk::SetHorizontalBarScreen, true, Hidden},
        {Sdk::SetVerticalBarScreenBTD, true, TranslucentOverContent},
        {Sdk::SetVerticalBarScreen, false, TranslucentOverContent},
    };
    for (const auto& [set, fullScreen, statusBar] : steps) {
        set();
        EXPECT_EQ(Screen::Instance().fullScreen(), fullScreen);
        EXPECT_EQ(Screen::Instance().statusBar(), statusBar);
    }
}

TEST_F(Host, TheLinuxHostAnswersByMessageAndSaysWhatItCannotDo)
{
    const QByteArray searchPath = qgetenv("PATH");
    // With the search path pointing at the test's profile, programs installed on the computer
    // cannot be found by name, so the outcome does not depend on the machine.
    qputenv("PATH", profile.path().toLocal8Bit());
    LoadSceneWith("Item { objectName: 'Misnamed'; CallAndroidSetting {} }");
    QString version, log;
    CallAndroidSetting::instance->CallSystemFunk(
        AndroidSystemFunk::getSystemVersion, [&](const QString& text) { version = text; },
        [&](const QString& text) { log = text; });
    // Call() takes no callback of its own; its refusal arrives through the log callback given just
    // before.
    CallAndroidSetting::instance->Call(AndroidSettingsClass::ACTION_CAST_SETTINGS);
    Sdk().OpenCastPage();
    // Restored before the first assertion that could leave the test early.
    qputenv("PATH", searchPath);

    ASSERT_TRUE(StepUntil([&] { return !log.isEmpty(); }));
    EXPECT_EQ(version, QSysInfo::prettyProductName());
    EXPECT_EQ(log, "Unavailable: android.settings.CAST_SETTINGS");
    EXPECT_EQ(PopupText("Toast"), "Screen casting is not available on this computer");
    EXPECT_THROW(Devices::Get<HostBridge>().Call({}, "NoSuchMethod", {}), Error);

    const QStringList& calls = Record();
    CallAndroidSetting::instance->CallSystemFunk(AndroidSystemFunk::getDeviceBrand, {});
    EXPECT_EQ(calls, QStringList{"GetSystem getDeviceBrand"});
}

} // namespace

TEST_F(Host, LeavingAnOutsideFlowClearsItsTwoFlagsAndNothingElse)
{
    ThirdPartySdkManager& sdk = Sdk();
    // Everything is set first, so that a value cleared by mistake would show.
    sdk.Source = sdk.istrue = true;
    sdk.isEsc = sdk.SettlementPage = sdk.isOpenPage = true;
    sdk.stageUuid = "stage-1";
    sdk.examKey = "key-1";
    sdk.orderUuid = "order-1";
    sdk.LeaveOutsideFlow();
    EXPECT_FALSE(sdk.Source);
    EXPECT_FALSE(sdk.istrue);
    // The web host's state, a cast under way and the last exam's keys are not the flow's to clear.
    EXPECT_TRUE(sdk.isEsc && sdk.SettlementPage && sdk.isOpenPage);
    EXPECT_EQ(sdk.stageUuid, "stage-1");
    EXPECT_EQ(sdk.examKey, "key-1");
    EXPECT_EQ(sdk.orderUuid, "order-1");
    sdk.LeaveOutsideFlow();
    EXPECT_FALSE(sdk.Source || sdk.istrue) << "leaving twice is leaving";
    // LeaveOutsideFlow() leaves these three alone, so they are reset by hand on the shared
    // instance.
    sdk.isEsc = sdk.SettlementPage = sdk.isOpenPage = false;
}
