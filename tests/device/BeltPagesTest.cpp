/*
 * Drives the heart-rate belt pages and the scan pop-up against a simulated radio, with time moved
 * on by hand. The fixture installs the radio, loads a scene with the belt service and opens pages
 * by their keys. A test acts through a page, a row or the service, advances the time, and then
 * compares three views of the result: what the page shows, what the service reports and what the
 * radio recorded. The pop-up tests add a crowd of belts, so that its list has to recycle rows.
 */
#include "demo/belt/SimulatedBluetoothCentral.h"
#include "device/bluetooth/HeartRateForm.h"
#include "device/bluetooth/HeartRateTableForm.h"
#include "device/bluetooth/Pop_D02_3.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedDevice.h"

namespace {

using Radio = SimulatedBluetoothCentral;
using State = BluetoothItem_Smart::BluetoothState;
using namespace UIFormAssetNames;

/// The pages with the belt service and the simulated radio.
class BeltPages : public SteppedDevice {
protected:
    // The radio is installed before the scene is loaded, so that it is in place when the service
    // starts. The service exists only after loading, so its pointer is taken last.
    BeltPages()
    {
        Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
        LoadSceneWith("BluetoothComponent {}");
        belt = GameEntry::BlueTooth.get();
    }

    // The cast holds because the constructor has installed the simulated radio as the central.
    static Radio& radio() { return static_cast<Radio&>(Devices::Get<BluetoothCentral>()); }

    // Gives null if no form is open under the key or if it is of another type, so callers check
    // before use or take the page as given.
    template <typename Form>
    Form* Open(const QString& key, const OpenRequest& request = {})
    {
        GameEntry::UIStack->PushAndOpen(key, request);
        Frames();
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    /// The rows of the list page, in order.
    static std::vector<BluetoothItem*> Rows(const HeartRateTableForm& page)
    {
        std::vector<BluetoothItem*> rows;
        for (QQuickItem* row : page.scrollView()->childItems()) {
            // Children without the component and hidden rows are left out, so the count is of the
            // belts on view.
            if (auto* const item = GetComponent<BluetoothItem>(row); item && row->isVisible())
                rows.push_back(item);
        }
        return rows;
    }

    /// Connects the belt as the service does, without a page.
    void ConnectBelt(const QString& address = Radio::BeltAddress)
    {
        belt->Connect(address);
        Advance(5);
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(belt->ConnectedDevices().contains(address));
    }

    // Points at the service that GameEntry holds; the fixture does not own it.
    BluetoothComponent* belt = nullptr;
};

TEST_F(BeltPages, TheListPageScansWhileItShowsAndListsWhatItFinds)
{
    auto* const page = Open<HeartRateTableForm>(UIView_E02_5_HeartRateBelt);
    ASSERT_NE(page, nullptr);
    // Checked before any time passes, so the page must show that it is looking at once, with no
    // belt found yet.
    EXPECT_TRUE(page->sacningText.active());
    EXPECT_EQ(page->sacningText.text(),
              GameEntry::GetLocalText("Looking for heart-rate belts. Put yours on and keep it near"));
    EXPECT_FALSE(page->noRadio.active());
    Advance(5);
    ASSERT_EQ(Rows(*page).size(), 1u);
    EXPECT_EQ(Rows(*page)[0]->blueName.text(), Radio::BeltName);
    EXPECT_FALSE(Rows(*page)[0]->connectImg.active());
    EXPECT_FALSE(page->sacningText.active());
    // A found belt hides the text but does not end the scan, so further belts can still turn up.
    EXPECT_TRUE(belt->IsScaning());

    // Covered by another page, it stops; shown again, it starts afresh.
    Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt);
    // A short step of time lets the service act on the page being covered before the scan is
    // checked.
    Advance(0.2f);
    EXPECT_FALSE(belt->IsScaning());
    PressBack();
    Frames();
    EXPECT_TRUE(page->Visible());
    // The belt found earlier is gone from the list until the new scan finds it again.
    EXPECT_TRUE(Rows(*page).empty());
    EXPECT_TRUE(page->sacningText.active());
    Advance(5);
    EXPECT_EQ(Rows(*page).size(), 1u);
    // One scan belongs to the first showing and one to the return. A third would mean that the
    // page restarted a scan while it was showing.
    EXPECT_EQ(radio().scansStarted, 2);
}

TEST_F(BeltPages, AConnectedBeltIsMarkedAndARowLeadsToItsPage)
{
    // Connected before the page opens, so the mark must come from the state that the service
    // keeps, not from an event that the page received.
    ConnectBelt();
    auto* const page = Open<HeartRateTableForm>(UIView_E02_5_HeartRateBelt);
    Advance(5);
    ASSERT_EQ(Rows(*page).size(), 1u);
    EXPECT_TRUE(Rows(*page)[0]->connectImg.active());

    // Sends the message with the row's own item, and the page that opens must hold that same belt
    // as its data.
    ViewLayer::Instance().Broadcast({"BluetoothDevice", Rows(*page)[0]->item()});
    Frames();
    auto* const connection = dynamic_cast<HeartRateForm*>(GameEntry::UI->GetUIForm(UIView_E02_5_1_HeartRateBelt));
    ASSERT_TRUE(connection && connection->Visible());
    ASSERT_TRUE(connection->Data);
    EXPECT_EQ(*connection->Data, BluetoothData(Radio::BeltAddress, Radio::BeltName));
    EXPECT_FALSE(page->Visible());
}

TEST_F(BeltPages, TheHelpButtonOpensTheHelpPage)
{
    auto* const page = Open<HeartRateTableForm>(UIView_E02_5_HeartRateBelt);
    Advance(5);
    // Makes sure that a scan is running, or the check at the end would prove nothing.
    ASSERT_TRUE(belt->IsScaning());
    Click("BluetoothHelp");
    Frames();
    const UIFormLogic* const help = GameEntry::UI->GetUIForm(GetAssetBundleName(H5));
    EXPECT_TRUE(help && help->Visible());
    EXPECT_FALSE(page->Visible());
    Advance(0.2f);
    EXPECT_FALSE(belt->IsScaning()) << "hidden, the list page no longer scans";
}

TEST_F(BeltPages, WithoutAnAdapterTheListPageSaysSo)
{
    radio().hasAdapter = false;
    auto* const page = Open<HeartRateTableForm>(UIView_E02_5_HeartRateBelt);
    Advance(2.5f);
    EXPECT_TRUE(page->sacningText.active());
    EXPECT_TRUE(page->noRadio.active());
    // The text that announces the search also carries this message, which is why it stays active
    // together with the sign for the missing radio.
    EXPECT_EQ(page->sacningText.text(),
              GameEntry::GetLocalText("This device has no Bluetooth adapter, so no belt can be found"));
}

TEST_F(BeltPages, TheConnectionPageConnectsItsBeltAndShowsTheRate)
{
    auto* const page =
        Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt, BluetoothData(Radio::BeltAddress, Radio::BeltName));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.text(), GameEntry::GetLocalText("Connecting"));
    EXPECT_TRUE(page->connecting.active());
    EXPECT_FALSE(page->connectSul.active() || page->connectFail.active());
    // The rate reads "0" until the belt sends its first value.
    EXPECT_EQ(page->rate.text(), "0");
    Advance(4.7f);
    EXPECT_EQ(page->title.text(), GameEntry::GetLocalText("Connection succeeded"));
    EXPECT_TRUE(page->connectSul.active());
    EXPECT_FALSE(page->connecting.active() || page->connectFail.active());
    // The connection alone brings no rate; the radio needs a little longer to deliver its first
    // reading.
    Advance(1);
    EXPECT_EQ(page->rate.text(), "72");

    // Closing leaves the belt connected; opening again finds it so, and disconnects nothing.
    PressBack();
    Frames();
    auto* const again =
        Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt, BluetoothData(Radio::BeltAddress, Radio::BeltName));
    EXPECT_EQ(again->title.text(), GameEntry::GetLocalText("Connection succeeded"));
    EXPECT_FALSE(again->connecting.active());
    Advance(3);
    EXPECT_TRUE(radio().disconnections.isEmpty());
    // One connection and no disconnection over both openings show that the second page took over
    // the existing link.
    EXPECT_EQ(radio().connections.size(), 1);
}

TEST_F(BeltPages, AnotherBeltTakesThePlaceOfTheConnectedOne)
{
    radio().belts.push_back({.address = "C0:4B:E1:7A:00:02", .name = "Second"});
    ConnectBelt();
    auto* const page = Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt, BluetoothData("C0:4B:E1:7A:00:02", "Second"));
    // Checked before time moves on: opening the page drops the first belt at once, while the
    // second is not connected yet.
    EXPECT_TRUE(belt->ConnectedDevices().isEmpty());
    Advance(5);
    EXPECT_EQ(radio().disconnections, QStringList{Radio::BeltAddress});
    EXPECT_EQ(belt->ConnectedDevices(), QStringList{"C0:4B:E1:7A:00:02"});
    EXPECT_TRUE(page->connectSul.active());
}

TEST_F(BeltPages, AFailedConnectionShowsAndOtherBeltsResultsAreIgnored)
{
    radio().TakeAway();
    auto* const page =
        Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt, BluetoothData(Radio::BeltAddress, Radio::BeltName));
    // Reports a heart-rate characteristic for a foreign address straight to the service. The page
    // must compare addresses, or it would leave the connecting state for a belt that is not its
    // own.
    belt->OnConnectCharacteristic("AA:BB", "180D", "2A37");
    EXPECT_TRUE(page->connecting.active());
    Advance(5);
    EXPECT_EQ(page->title.text(), GameEntry::GetLocalText("Connection failed"));
    EXPECT_TRUE(page->connectFail.active());
    EXPECT_FALSE(page->connecting.active() || page->connectSul.active());
}

TEST_F(BeltPages, WithoutABeltTheConnectionPageConnectsNothing)
{
    // The request carries plain text and no belt data, so the page opens with no data and shows
    // none of its three states.
    auto* const page = Open<HeartRateForm>(UIView_E02_5_1_HeartRateBelt, QString("not a belt"));
    ASSERT_TRUE(page && page->Visible());
    EXPECT_FALSE(page->Data);
    EXPECT_FALSE(page->connecting.active() || page->connectSul.active() || page->connectFail.active());
    Advance(5);
    EXPECT_TRUE(radio().connections.isEmpty());
}

/// The scan pop-up of course details, with a crowd of belts around.
class BeltPopup : public BeltPages {
protected:
    BeltPopup()
    {
        // Adds 29 belts to the one that the radio already has, which makes the 30 that the pop-up
        // lists. The number is padded to two digits, so belt 2 gets the address ending in 02 that
        // a test below connects.
        for (int i = 2; i <= 30; ++i)
            radio().belts.push_back(
                {.address = QString("C0:4B:E1:7A:00:%1").arg(i, 2, 10, QChar('0')), .name = QString("Belt %1").arg(i)});
    }

    /// The pop-up once it has started.
    Pop_D02_3* Show()
    {
        UIPopup* const popup = UIPopup::ShowPopup(Pop_D02_3::PopupName);
        Pop_D02_3* const pop = popup ? GetComponent<Pop_D02_3>(popup) : nullptr;
        // The list inside the pop-up is set up over some frames, and its rows cannot be used
        // before that. This is an expectation because an assertion cannot leave a function that
        // returns a value; callers assert the pointer where they need it.
        EXPECT_TRUE(pop && StepUntil([pop] { return pop->heartPop && pop->heartPop->IsInitialized(); }));
        return pop;
    }

    /// The live row that shows the belt: on screen, or kept ready just beside it.
    static BluetoothItem_Smart* RowOf(const HeartPop& list, const QString& name)
    {
        const auto* const content = list.List()->property("contentItem").value<QQuickItem*>();
        // The list keeps holders for reuse, so hidden ones and those without an index are passed
        // over, as they may still carry the data of a belt they showed before. Null means that no
        // live row shows the belt.
        for (QQuickItem* child : content->childItems()) {
            auto* const holder = qobject_cast<MyListItemViewsHolder*>(child);
            auto* const row = holder && holder->isVisible() && holder->itemIndex() >= 0 && holder->Root()
                                ? GetComponent<BluetoothItem_Smart>(holder->Root())
                                : nullptr;
            if (row && row->Data.name == name)
                return row;
        }
        return nullptr;
    }

    // Sets the offset directly in pixels, without a gesture, and 0 is the top of the list.
    static void ScrollTo(const HeartPop& list, qreal contentY) { list.List()->setProperty("contentY", contentY); }
};

TEST_F(BeltPopup, ScansWhileItIsThereAndListsTheBelts)
{
    Pop_D02_3* const pop = Show();
    ASSERT_TRUE(pop && pop->heartPop);
    EXPECT_FALSE(pop->Title.active());
    EXPECT_TRUE(pop->Loading.active());
    Advance(5);
    EXPECT_TRUE(pop->Title.active());
    EXPECT_FALSE(pop->Loading.active());
    EXPECT_EQ(pop->heartPop->ItemCount(), 30);
    EXPECT_TRUE(belt->IsScaning());
    // Hiding the pop-up must end the scan that it began, or the radio would go on searching with
    // no list to fill.
    Popup(Pop_D02_3::PopupName)->Hide();
    Advance(1);
    EXPECT_FALSE(belt->IsScaning());
}

TEST_F(BeltPopup, ARowConnectsOnATapAndKeepsItsStateWhenRecycled)
{
    // This belt is connected before the pop-up exists, so its row has to ask the service for its
    // state when it is filled.
    ConnectBelt("C0:4B:E1:7A:00:02");
    Pop_D02_3* const pop = Show();
    Advance(5);
    HeartPop& list = *pop->heartPop;
    // The list is laid out as the window is drawn.
    ASSERT_TRUE(StepUntil([&] { return RowOf(list, Radio::BeltName) != nullptr; }));
    BluetoothItem_Smart* first = RowOf(list, Radio::BeltName);
    EXPECT_EQ(RowOf(list, "Belt 2")->state, State::Connected) << "connected before it was found";
    EXPECT_TRUE(RowOf(list, "Belt 2")->connectedImg.active());

    first->OnPointerClick();
    EXPECT_EQ(first->state, State::Connecting);
    EXPECT_TRUE(first->connectingImg.active());
    // The row is still connecting, so this tap must be ignored; the count of connections further
    // down proves it.
    first->OnPointerClick();
    // Scrolled away before the connection is made, its row serves other belts.
    ScrollTo(list, 20 * 148);
    // Waits until no row shows the belt, so that the connection completes with nothing on screen
    // to receive its result.
    ASSERT_TRUE(StepUntil([&] { return RowOf(list, Radio::BeltName) == nullptr; }));
    Advance(5);
    EXPECT_EQ(radio().connections.count(Radio::BeltAddress), 1) << "a second tap while connecting does nothing";
    // The row that was tapped may now show another belt. It must not keep the connecting state,
    // nor take on the result that arrives for the belt it showed before.
    for (MyListItemViewsHolder* holder : list.VisibleHolders())
        EXPECT_EQ(GetComponent<BluetoothItem_Smart>(holder->Root())->state, State::Normal);
    ScrollTo(list, 0);
    ASSERT_TRUE(StepUntil([&] { return RowOf(list, Radio::BeltName) != nullptr; }));
    // Looked up again, as the old pointer may by now belong to the row of another belt.
    first = RowOf(list, Radio::BeltName);
    // No row saw the connection succeed, so the state must have been read afresh when the row was
    // filled.
    EXPECT_EQ(first->state, State::Connected);
    EXPECT_TRUE(first->connectedImg.active());
    EXPECT_FALSE(first->connectingImg.active());
    EXPECT_EQ(RowOf(list, "Belt 2")->state, State::Connected) << "other belts stay connected";
}

TEST_F(BeltPopup, AFailedConnectionReturnsTheRowToNormal)
{
    Pop_D02_3* const pop = Show();
    Advance(5);
    // Taken away only after the scan has found it, so the belt is still listed but can no longer
    // be connected.
    radio().TakeAway();
    ASSERT_TRUE(StepUntil([&] { return RowOf(*pop->heartPop, Radio::BeltName) != nullptr; }));
    BluetoothItem_Smart* const row = RowOf(*pop->heartPop, Radio::BeltName);
    row->OnPointerClick();
    Advance(5);
    // A row has no lasting sign of failure; it goes back to the state in which a tap connects.
    EXPECT_EQ(row->state, State::Normal);
    EXPECT_FALSE(row->connectingImg.active() || row->connectedImg.active());
}

} // namespace
