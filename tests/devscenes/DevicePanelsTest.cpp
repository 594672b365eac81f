#include "demo/belt/SimulatedBluetoothCentral.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "devscenes/devices/BlueUI.h"
#include "devscenes/devices/CallAndroidTest.h"
#include "devscenes/devices/TestSetHeader.h"
#include "devscenes/devices/test2333.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/SettingComponent.h"
#include "tests/support/SteppedDevScenes.h"

#include <QFile>

namespace {

/// A host that answers every call at once in its own words, "method argument", as the phone's host answers later;
/// or that has none of the methods asked for.
class ScriptedHost final : public HostBridge {
public:
    static inline bool failing = false;
    static inline QStringList calls;

    HostObject CurrentActivity() override { return {"activity"}; }
    HostObject CreateObject(const QString& className) override
    {
        if (failing)
            throw Error("The host has no class " + className);
        return {className};
    }
    void Call(const HostObject& object, const QString& method, const QVariantList& arguments) override
    {
        if (failing)
            throw Error(QString("The host has no method %1.%2").arg(object.className, method));
        const QString argument = arguments.value(0).toString();
        calls << object.className + '.' + method + ' ' + argument;
        if (method == "CallSetting")
            SendMessage("AndroidCommunicate", "AndroidLog", method + ' ' + argument);
        else if (method == "GetSystem")
            SendMessage("AndroidCommunicate", "AndroidReturnSystemData", method + ' ' + argument);
        else if (method == "aliPay")
            SendMessage("ALiPayMobileCall", "AliPayResult", "resultStatus={9000};memo={};result={" + argument + '}');
    }
    void CallStatic(const HostObject&, const QString&, const QVariantList&) override {}
};

class DevicePanels : public SteppedDevScenes {
protected:
    DevicePanels()
    {
        ScriptedHost::failing = false;
        ScriptedHost::calls.clear();
        Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
    }

    static SimulatedBluetoothCentral& Radio()
    {
        return static_cast<SimulatedBluetoothCentral&>(Devices::Get<BluetoothCentral>());
    }

    static void Press(ButtonState& button)
    {
        ASSERT_TRUE(button.active() && button.interactable()) << qPrintable(button.objectName());
        emit button.clicked();
    }

    /// The button pressed, and the panel's text once the host's answer has come, in the frame after.
    QString Answer(ButtonState& button, const TextState& text)
    {
        Press(button);
        Frames(2);
        return text.text();
    }
};

} // namespace

// The view scans with the belt service beside it and shows the rate of a belt that the app's belt pop-up connected,
// each new rate as it comes; it connects nothing itself.
TEST_F(DevicePanels, TheBeltViewShowsTheRateOfAConnectedBelt)
{
    LoadScene("BlueUI");
    BlueUI* const view = FindObjectOfType<BlueUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->BlueManager, GetComponent<BluetoothComponent>(view->item()));
    Advance(6);
    EXPECT_EQ(Radio().scansStarted, 1);
    const QString belt = SimulatedBluetoothCentral::BeltName + " (" + SimulatedBluetoothCentral::BeltAddress + ')';
    EXPECT_EQ(view->belts(), QStringList{belt});
    EXPECT_EQ(view->scanState.text(),
              GameEntry::GetLocalText("Looking for heart-rate belts. Put yours on and keep it near"));

    view->Connect(view->item());
    Advance(4);
    EXPECT_TRUE(Radio().connections.isEmpty());
    EXPECT_EQ(view->hart.text(), "");

    // What a row of the belt pop-up does.
    view->BlueManager->Connect(SimulatedBluetoothCentral::BeltAddress);
    Radio().SetRate(80);
    Advance(6);
    EXPECT_EQ(view->hart.text(), "80");
    Radio().SetRate(131);
    Advance(1.5f);
    EXPECT_EQ(view->hart.text(), "131");
}

// Without a radio the view says why nothing is found, and stays usable.
TEST_F(DevicePanels, TheBeltViewSaysWhenThereIsNoBluetooth)
{
    Radio().hasAdapter = false;
    Radio().poweredOn = false;
    LoadScene("BlueUI");
    Advance(5);
    const BlueUI* const view = FindObjectOfType<BlueUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scanState.text(),
              GameEntry::GetLocalText("This device has no Bluetooth adapter, so no belt can be found"));
    EXPECT_TRUE(view->belts().isEmpty());
    EXPECT_TRUE(view->pairBelt.interactable());
}

// Each button makes its call of the host, and the panel shows the host's answer.
TEST_F(DevicePanels, EachHostButtonShowsItsAnswer)
{
    Devices::Install<HostBridge, ScriptedHost>();
    LoadScene("CallAndroidTest");
    CallAndroidTest* const panel = FindObjectOfType<CallAndroidTest>();
    ASSERT_NE(panel, nullptr);
    const std::pair<ButtonState*, QString> table[] = {
        {&panel->btn, "CallSetting android.settings.CAST_SETTINGS"},
        {&panel->btn2, "CallSetting android.settings.BLUETOOTH_SETTINGS"},
        {&panel->btn3, "GetSystem getDeviceBrand"},
        {&panel->btn4, "GetSystem getSystemLanguage"},
        {&panel->btn5, "GetSystem getSystemModel"},
        {&panel->btn6, "GetSystem getSystemVersion"},
    };
    for (const auto& [button, answer] : table) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(Answer(*button, panel->text), answer);
        EXPECT_EQ(ScriptedHost::calls.last(), "activity." + answer);
    }
}

// The desktop's own host answers with what the system says of itself.
TEST_F(DevicePanels, TheDesktopHostAnswersWithTheSystemsFacts)
{
    LoadScene("CallAndroidTest");
    CallAndroidTest* const panel = FindObjectOfType<CallAndroidTest>();
    ASSERT_NE(panel, nullptr);
    QFile vendor("/sys/class/dmi/id/sys_vendor");
    const QString brand = vendor.open(QFile::ReadOnly) ? QString::fromUtf8(vendor.readAll()).trimmed() : "unknown";
    EXPECT_EQ(Answer(panel->btn3, panel->text), brand);
    EXPECT_EQ(Answer(panel->btn6, panel->text), QSysInfo::prettyProductName());
}

// A host that cannot take the call leaves a line on the panel, whose buttons go on working.
TEST_F(DevicePanels, AHostThatFailsLeavesALine)
{
    Devices::Install<HostBridge, ScriptedHost>();
    ScriptedHost::failing = true;
    LoadScene("CallAndroidTest");
    CallAndroidTest* const panel = FindObjectOfType<CallAndroidTest>();
    ASSERT_NE(panel, nullptr);
    const QString failed = GameEntry::GetLocalText("The host could not be called: %1");
    EXPECT_EQ(Answer(panel->btn4, panel->text), failed.arg("The host has no method activity.GetSystem"));
    ScriptedHost::failing = false;
    EXPECT_EQ(Answer(panel->btn4, panel->text), "GetSystem getSystemLanguage");
}

// The typed order goes to the plug-in as it stands, and its result text comes back into the second field.
TEST_F(DevicePanels, ThePaymentPanelShowsThePlugInsResult)
{
    Devices::Install<HostBridge, ScriptedHost>();
    LoadScene("test2333");
    test2333* const panel = FindObjectOfType<test2333>();
    ASSERT_NE(panel, nullptr);
    const QString order = "app_id=2021&biz_content={\"total_amount\":\"9.90\"}&sign=a%2Bb";
    panel->input.edit(order);
    Press(panel->btn);
    Frames(2);
    EXPECT_EQ(ScriptedHost::calls, QStringList{"com.example.alipay.MainActivity.aliPay " + order});
    EXPECT_EQ(panel->input2.text(), "resultStatus={9000};memo={};result={" + order + '}');
}

// On the desktop no payment service stands behind the plug-in: its refusal shows; a host without the plug-in leaves
// a line instead.
TEST_F(DevicePanels, APaymentThatCannotBeMadeSaysSo)
{
    LoadScene("test2333");
    test2333* const panel = FindObjectOfType<test2333>();
    ASSERT_NE(panel, nullptr);
    panel->input.edit("order");
    Press(panel->btn);
    Frames(2);
    EXPECT_EQ(panel->input2.text(),
              "resultStatus={4000};memo={No payment service is available on this computer};result={}");

    Devices::Install<HostBridge, ScriptedHost>();
    ScriptedHost::failing = true;
    LoadScene("test2333");
    test2333* const again = FindObjectOfType<test2333>();
    ASSERT_NE(again, nullptr);
    again->input.edit("order");
    Press(again->btn);
    Frames(2);
    EXPECT_EQ(again->input2.text(), GameEntry::GetLocalText("The payment could not start: %1")
                                        .arg("The host has no class com.example.alipay.MainActivity"));
    EXPECT_TRUE(again->btn.interactable());
}

// The token comes from the user's settings; the panel says whether one of the right form is set, never what it is.
TEST_F(DevicePanels, TheTokenIsHeldButNeverShown)
{
    using Case = std::pair<QString, const char*>;
    for (const auto& [token, state] :
         {Case{"", "No token is set"}, Case{"0123456789abcdefABCDEF0123456789", "A token is set"},
          Case{"0123456789abcdefABCDEF012345678", "The token set is not 32 hexadecimal digits"},
          Case{"0123456789abcdefABCDEF012345678g", "The token set is not 32 hexadecimal digits"}}) {
        SCOPED_TRACE(token.toStdString());
        GameEntry::Setting->SetString(TestSetHeader::SettingKey, token);
        LogCapture log;
        LoadScene("TestSetHeader");
        const TestSetHeader* const header = FindObjectOfType<TestSetHeader>();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->Token, token);
        EXPECT_EQ(header->tokenState.text(), GameEntry::GetLocalText(state));
        if (!token.isEmpty()) {
            EXPECT_FALSE(log.Contains(token));
        }
    }
}
