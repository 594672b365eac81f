/*
 * Walks the camera permission from the explanation through the system's question to a grant, a
 * refusal or the settings. The fixture withholds the permission and presses the pop-ups' buttons,
 * while signal spies and the recorded requests show what came of it. Several tests show the
 * pop-ups repeatedly, to prove that one press has one effect.
 */
#include "device/permission/PermissionSpecification.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "tests/support/SteppedDevice.h"

#include <QSignalSpy>

namespace {

class CameraPermission : public SteppedDevice {
protected:
    CameraPermission()
    {
        LoadSceneWith("Item { objectName: \"Page\"; PermissionSpecification {} }");
        gate = GetComponent<PermissionSpecification>(FindObject("Page"));
        Permission().withheld << Permissions::Camera;
    }

    // Emits the button's signal directly, then gives the pop-up time to close and the answer time
    // to arrive. The pop-up must already be showing, so callers run Frames() after opening the
    // first one.
    void Press(const QString& popup, int button)
    {
        ASSERT_TRUE(Popup(popup)) << qPrintable(popup);
        emit Popup(popup)->button(button)->clicked();
        Advance(0.3f);
    }

    PermissionSpecification* gate = nullptr;
};

TEST_F(CameraPermission, ExplainsAsksAndReportsAGrant)
{
    EXPECT_FALSE(gate->CheckPermission01());
    QSignalSpy granted(gate, &PermissionSpecification::isPermission);
    gate->OpenPermissionTips();
    Frames();
    EXPECT_EQ(PopupText("PermissionSpecification"), "Permission specification");
    Press("PermissionSpecification", 0);
    EXPECT_FALSE(Popup("PermissionSpecification"));
    EXPECT_EQ(Permission().requests, QStringList{Permissions::Camera});
    ASSERT_EQ(granted.size(), 1);
    EXPECT_TRUE(granted[0][0].toBool());
    EXPECT_TRUE(gate->CheckPermission01());
}

TEST_F(CameraPermission, EveryShowingAsksOnceAPress)
{
    gate->OpenPermissionTips();
    Frames();
    Press("PermissionSpecification", 0);
    gate->OpenPermissionTips();
    Frames();
    Press("PermissionSpecification", 0);
    EXPECT_EQ(Permission().requests.size(), 1) << "granted by the first, so the second does not ask";

    // The grant lifted the withholding, so it is set again and the record emptied. The third
    // showing must then ask exactly once, not once for each earlier showing.
    Permission().withheld << Permissions::Camera;
    Permission().requests.clear();
    gate->OpenPermissionTips();
    Frames();
    Press("PermissionSpecification", 0);
    EXPECT_EQ(Permission().requests.size(), 1);
}

TEST_F(CameraPermission, ARefusalOffersToGiveUp)
{
    Permission().answer = PermissionAnswer::Denied;
    QSignalSpy refused(gate, &PermissionSpecification::isRefused);
    QSignalSpy granted(gate, &PermissionSpecification::isPermission);
    gate->OpenPermissionTips();
    Frames();
    Press("PermissionSpecification", 0);
    EXPECT_EQ(PopupText("AuthorizationPop"), "TIPS");
    // The refusal is reported after this second pop-up is answered: button 0 gives up, button 1
    // leads to the settings.
    Press("AuthorizationPop", 0);
    EXPECT_FALSE(Popup("AuthorizationPop"));
    EXPECT_EQ(refused.size(), 1);
    EXPECT_TRUE(granted.isEmpty()) << "no event says false";
}

TEST_F(CameraPermission, EachRefusalIsToldOnceHoweverOftenThePopUpsWereShown)
{
    Permission().answer = PermissionAnswer::Denied;
    QSignalSpy refused(gate, &PermissionSpecification::isRefused);
    // The total must grow by one a round. Were a handler added at each showing and kept, the
    // totals would run 1, 3, 6 instead of 1, 2, 3.
    for (int showing = 1; showing <= 3; ++showing) {
        gate->OpenPermissionTips();
        Frames();
        Press("PermissionSpecification", 0);
        Press("AuthorizationPop", 0);
        EXPECT_EQ(refused.size(), showing);
    }
    EXPECT_EQ(Permission().requests.size(), 3);
}

TEST_F(CameraPermission, ADenialForGoodLeadsToTheSettings)
{
    Permission().answer = PermissionAnswer::DeniedForGood;
    QSignalSpy back(gate, &PermissionSpecification::isGameBack);
    gate->OpenPermissionTips();
    Frames();
    Press("PermissionSpecification", 0);
    Press("AuthorizationPop", 1);
    EXPECT_EQ(back.size(), 1);
    // The flag stays set after the signal, marking that the user was sent out to the settings.
    EXPECT_TRUE(gate->isBackAPP);
    EXPECT_FALSE(Popup("AuthorizationPop"));
}

} // namespace
