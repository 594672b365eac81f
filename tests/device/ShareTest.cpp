/*
 * Checks sharing and haptics against devices that only record: Viewer keeps the addresses it is
 * asked to open and Motor the pulses. A link goes to the clipboard with a toast, while a picture
 * is written to a file that the system is asked to open. Cool-downs are tested by letting time
 * pass through Advance and Frames between the calls.
 */
#include "device/share/BrennoltShare.h"
#include "device/share/UniversalVibration.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/PageState.h"
#include "shell/GameEntry.h"
#include "tests/support/SteppedDevice.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace testing;

namespace {

struct Viewer final : LinuxSystemServices {
    bool OpenUrl(const QUrl& url) override { return opened << url, true; }
    QList<QUrl> opened;
};

struct Motor final : Haptics {
    bool IsAvailable() const override { return true; }
    void Pulse(Preset preset) override { pulses << preset; }
    QList<Preset> pulses;
};

class Sharing : public SteppedDevice {
protected:
    Sharing()
    {
        Devices::Install<SystemServices, Viewer>();
        Devices::Install<Haptics, Motor>();
    }

    static QList<Haptics::Preset>& Pulses() { return static_cast<Motor&>(Devices::Get<Haptics>()).pulses; }
};

TEST_F(Sharing, ALinkIsSharedAloneAndAPictureFromItsFile)
{
    BrennoltShare::ShareURLWithText("Test", "https://korvato.example/c?courseUuid=1");
    // Only the address is copied; the text "Test" is left out.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://korvato.example/c?courseUuid=1");
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("Copied. Paste it wherever you would like to share it"));

    BrennoltShare::ShareImage(QByteArray("a picture"));
    const QList<QUrl>& opened = static_cast<Viewer&>(Devices::Get<SystemServices>()).opened;
    ASSERT_EQ(opened.size(), 1);
    // The file name depends on the time of the call, so just the folder is compared: section drops
    // what follows the last slash.
    EXPECT_TRUE(opened[0].toLocalFile().startsWith(BrennoltShare::SharedPicturePath(QTime(0, 0)).section('/', 0, -2)));
    EXPECT_EQ(ReadFile(opened[0].toLocalFile()), "a picture");

    // One file for each minute and second of an hour.
    EXPECT_TRUE(BrennoltShare::SharedPicturePath(QTime(10, 7, 12)).endsWith("/share0712.jpg"));
    // The hour is not part of the name: 10:07:12 and 11:07:12 both give share0712.jpg, so there
    // are at most 3600 names.
    EXPECT_EQ(BrennoltShare::SharedPicturePath(QTime(11, 7, 12)), BrennoltShare::SharedPicturePath(QTime(10, 7, 12)));
}

TEST_F(Sharing, AHapticPulseHasAQuarterSecondToCoolDown)
{
    auto* const click = AddComponent<UniversalVibration>(SceneManager::Instance().ActiveRoot());
    click->hapticTypes = Haptics::LightImpact;
    click->OnPointerClick();
    click->OnPointerClick();
    // The second click fell within the quarter second and was dropped. After 0.3 s the third gets
    // through, which leaves two pulses.
    Advance(0.3f);
    click->OnPointerClick();
    EXPECT_THAT(Pulses(), ElementsAre(Haptics::LightImpact, Haptics::LightImpact));

    // On entry: a click takes the cool-down without a pulse.
    Pulses().clear();
    auto* const enter = AddComponent<UniversalVibration>(SceneManager::Instance().ActiveRoot());
    enter->vibrationModes = UniversalVibration::VibrationMode::OnEnter;
    enter->OnPointerClick();
    enter->OnPointerEnter();
    EXPECT_THAT(Pulses(), IsEmpty());
    Advance(0.3f);
    enter->OnPointerEnter();
    EXPECT_EQ(Pulses().size(), 1);

    // Each change of a toggle pulses, however close together, since changes take no cool-down.
    Pulses().clear();
    ToggleState toggle(nullptr);
    auto* const change = AddComponent<UniversalVibration>(SceneManager::Instance().ActiveRoot());
    change->vibrationModes = UniversalVibration::VibrationMode::OnValChange;
    change->selectable = &toggle;
    Frames();
    // No frame passes between the two changes, so a cool-down would have swallowed the second
    // pulse.
    toggle.setIsOn(true);
    toggle.setIsOn(false);
    EXPECT_EQ(Pulses().size(), 2);

    // A long drag pulses at most every quarter of a second.
    Pulses().clear();
    auto* const drag = AddComponent<UniversalVibration>(SceneManager::Instance().ActiveRoot());
    drag->vibrationModes = UniversalVibration::VibrationMode::OnDrag;
    // Thirty frames make 0.6 s, so one frame is 0.02 s. Twelve frames after a pulse are 0.24 s,
    // still too early; the thirteenth reaches 0.26 s.
    for (int step = 0; step < 30; ++step) {
        drag->OnDrag();
        Frames();
    }
    EXPECT_EQ(Pulses().size(), 3); // At 0, 0.26 and 0.52 s of 0.6.
}

} // namespace
