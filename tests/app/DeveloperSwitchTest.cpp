#include "account/login/A04_Login.h"
#include "account/login/LocalLoginEnable.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedApp.h"

#include <QQuickItem>
#include <QRandomGenerator>

namespace {

class DeveloperSwitch : public SteppedApp {
protected:
    DeveloperSwitch()
    {
        LoadScene("Login");
        GameEntry::UI->OpenUIForm(UIFormAssetNames::View_Login);
        Frames();
        page = dynamic_cast<A04_Login*>(GameEntry::UI->GetUIForm(UIFormAssetNames::View_Login));
        developerSwitch = page ? GetComponent<LocalLoginEnable>(page->item()) : nullptr;
        // A code of this test's own: the build's stays out of the sources.
        for (int digit = 0; digit < 8; ++digit)
            code += QChar('0' + QRandomGenerator::global()->bounded(10));
        if (developerSwitch)
            developerSwitch->code = code;
    }

    bool Unlocked() const { return page->phoneAreaImage.interactable(); }
    /// The area drop-down as the user meets it.
    static bool DropdownOpens() { return FindObject("phoneArea")->isEnabled(); }

    A04_Login* page = nullptr;
    LocalLoginEnable* developerSwitch = nullptr;
    QString code;
};

} // namespace

// The drop-down stays shut while the number differs from the code in any character, and opens in the first frame in
// which the number is the code; after that it stays open whatever is typed.
TEST_F(DeveloperSwitch, TheCodeOpensTheAreaListAndItStaysOpen)
{
    ASSERT_NE(page, nullptr);
    ASSERT_NE(developerSwitch, nullptr);
    ASSERT_FALSE(Unlocked());
    ASSERT_FALSE(DropdownOpens());

    QStringList nearMisses{code.chopped(1), code + '0', code.mid(1), '0' + code, "", code.left(4)};
    for (int position = 0; position < code.size(); ++position) {
        QString other = code;
        other[position] = QChar('0' + (code[position].digitValue() + 1) % 10);
        nearMisses << other;
    }
    for (const QString& text : nearMisses) {
        SCOPED_TRACE(text.toStdString());
        page->phoneNumber.setText(text);
        Frames(3);
        EXPECT_FALSE(Unlocked());
    }

    page->phoneNumber.edit(code);
    EXPECT_FALSE(Unlocked());
    Frames();
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(DropdownOpens());

    for (const QString& text : {QString(), code.chopped(1), QString("13800000000")}) {
        page->phoneNumber.setText(text);
        Frames(3);
        EXPECT_TRUE(Unlocked());
    }
}

// A build without a code has a switch that nothing opens, the empty field least of all.
TEST_F(DeveloperSwitch, AnUnsetCodeNeverMatches)
{
    ASSERT_NE(developerSwitch, nullptr);
    EXPECT_FALSE(LocalLoginEnable::Matches("", ""));
    EXPECT_FALSE(LocalLoginEnable::Matches("12345678", ""));
    developerSwitch->code.clear();
    for (const QString& text : {QString(), QString("00000000"), code}) {
        page->phoneNumber.setText(text);
        Frames(3);
        EXPECT_FALSE(Unlocked());
    }
    EXPECT_FALSE(DropdownOpens());
}
