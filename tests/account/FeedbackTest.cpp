#include "account/feedback/Feedback.h"
#include "platform/devices/Gallery.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <deque>

using namespace UIFormAssetNames;

namespace {

/// A gallery whose user chooses the files queued, in turn; with none queued, or an empty one, the user cancels.
class QueuedGallery final : public Gallery {
public:
    void PickImage(const QString& title, const QString& mimeType, std::function<void(QString path)> done) override
    {
        asked << title + " " + mimeType;
        QString path;
        if (!chosen.empty()) {
            path = chosen.front();
            chosen.pop_front();
        }
        QTimer::singleShot(0, [done = std::move(done), path] { done(path); });
    }
    void SaveVideo(const QString&, const QString&, const QString&, std::function<void(bool)> done) override
    {
        QTimer::singleShot(0, [done = std::move(done)] { done(false); });
    }

    static inline std::deque<QString> chosen;
    static inline QStringList asked;
};

/// The backend's test user, signed in, on the feedback page, with pictures to choose.
class Feedback : public SteppedAccount {
protected:
    Feedback()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<Gallery, QueuedGallery>();
        QueuedGallery::chosen.clear();
        QueuedGallery::asked.clear();
        LoadSceneWith("");
        SignInTestUser();
        GameEntry::UI->OpenUIForm(UIView_E04_1_1_Feedback, {});
        page = dynamic_cast<E04_1_1_Feedback*>(GameEntry::UI->GetUIForm(UIView_E04_1_1_Feedback));
        EXPECT_TRUE(page && page->issuePhoto);
        EXPECT_TRUE(StepUntil([this] { return page && page->TypesState.status() == LoadState::Success; }));
    }

    /// A picture file of that colour.
    QString Picture(Qt::GlobalColor colour)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = pictures.filePath(QString("%1.png").arg(int(colour)));
        image.save(path);
        return path;
    }

    IssuePhoto& Photos() const { return *page->issuePhoto; }

    /// Taps the empty slot, whose pick takes that file, and lets the pick come back.
    void Pick(const QString& path)
    {
        AddIssuePhotoButton* const empty = EmptySlot();
        ASSERT_TRUE(empty) << "there is an empty slot to tap";
        QueuedGallery::chosen.push_back(path);
        emit empty->imageButton.clicked();
        Frames(2);
    }

    AddIssuePhotoButton* EmptySlot() const
    {
        for (AddIssuePhotoButton* slot : Photos().issuePhotoButtons())
            if (!slot->isAddImg)
                return slot;
        return nullptr;
    }

    /// What the slots hold, in order: '#' a photo, '+' the empty slot.
    QString Slots() const
    {
        QString shown;
        for (const AddIssuePhotoButton* slot : Photos().issuePhotoButtons())
            shown += slot->isAddImg ? '#' : '+';
        return shown;
    }

    /// The photo counter of the page.
    static QString Counter()
    {
        QObject* const counter = FindObject("PhotoCount");
        return counter ? counter->property("text").toString() : QString();
    }

    void Fill()
    {
        ASSERT_FALSE(page->feedbackToggles.empty());
        page->feedbackToggles.front()->toggle.setIsOn(true);
        page->specificProblem.setText("The score stays at zero.");
        page->phoneNumber.setText("13800000003");
        page->userName.setText("Alex");
    }

    bool Confirmed() const { return GameEntry::UI->GetUIForm(UIViewE04_1_1_1FeedbackOK) != nullptr; }

    const TestBackend backend;
    const QTemporaryDir pictures;
    E04_1_1_Feedback* page = nullptr;
};

TEST_F(Feedback, FourPhotosFillFourSlotsAndARemovedOneBringsBackTheEmptySlot)
{
    EXPECT_EQ(Slots(), "+");
    EXPECT_EQ(Counter(), "0/4");

    // A cancelled pick and a file that is no picture change nothing.
    Pick("");
    const QString notAPicture = pictures.filePath("notes.png");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
    file.close();
    Pick(notAPicture);
    EXPECT_EQ(Slots(), "+");
    EXPECT_EQ(Counter(), "0/4");
    ASSERT_EQ(QueuedGallery::asked.size(), 2);
    EXPECT_EQ(QueuedGallery::asked.front(), GameEntry::GetLocalText("Select a PNG image") + " image/png");

    const struct {
        Qt::GlobalColor colour;
        const char* held;
        const char* counter;
    } picks[] = {
        {Qt::red, "#+", "1/4"}, {Qt::green, "##+", "2/4"}, {Qt::blue, "###+", "3/4"}, {Qt::cyan, "####", "4/4"}};
    for (const auto& pick : picks) {
        Pick(Picture(pick.colour));
        EXPECT_EQ(Slots(), pick.held);
        EXPECT_EQ(Counter(), pick.counter);
    }
    for (const AddIssuePhotoButton* slot : Photos().issuePhotoButtons()) {
        EXPECT_FALSE(slot->imageButton.interactable()) << "a slot with a photo takes no second";
        EXPECT_TRUE(slot->closeButton.active());
    }
    EXPECT_EQ(Photos().issuePhotoButtons()[2]->IssueTexture2D().pixelColor(0, 0), QColor(Qt::blue));

    // The second photo goes, with its slot; the others keep their order, and the empty slot comes back at the end.
    emit Photos().issuePhotoButtons()[1]->closeButton.clicked();
    Frames(2);
    EXPECT_EQ(Slots(), "###+");
    EXPECT_EQ(Counter(), "3/4");
    QList<QColor> left;
    for (const AddIssuePhotoButton* slot : Photos().issuePhotoButtons())
        if (slot->isAddImg)
            left << slot->IssueTexture2D().pixelColor(0, 0);
    EXPECT_EQ(left, (QList<QColor>{Qt::red, Qt::blue, Qt::cyan}));

    emit Photos().issuePhotoButtons()[0]->closeButton.clicked();
    Frames(2);
    EXPECT_EQ(Slots(), "##+");
    EXPECT_EQ(Counter(), "2/4");
    Pick(Picture(Qt::magenta));
    Pick(Picture(Qt::yellow));
    EXPECT_EQ(Slots(), "####");
    EXPECT_EQ(Counter(), "4/4");
}

TEST_F(Feedback, WithoutThePermissionTheFirstTapAsksAndTheNextOneSaysWhereToAllowIt)
{
    Permission().withheld << AddIssuePhotoButton::ReadExternalStorage;
    Permission().answer = PermissionAnswer::Denied;
    AddIssuePhotoButton* const slot = EmptySlot();
    ASSERT_TRUE(slot);
    emit slot->imageButton.clicked();
    Frames(3);
    EXPECT_EQ(Permission().requests, QStringList{AddIssuePhotoButton::ReadExternalStorage});
    EXPECT_EQ(PopupText("Toast"), "");
    emit slot->imageButton.clicked();
    Frames(3);
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("Please open the mobile phone permissions"));
    EXPECT_EQ(Permission().requests.size(), 1) << "it is asked once";
    EXPECT_TRUE(QueuedGallery::asked.isEmpty());
}

TEST_F(Feedback, PhotosAreUploadedBeforeTheCheckAndOnlyASavedRecordLeadsToTheConfirmation)
{
    Pick(Picture(Qt::red));
    Pick(Picture(Qt::green));
    ASSERT_EQ(Slots(), "##+");

    // Without a type: both photos go up, and then the check stops the send.
    page->specificProblem.setText("The score stays at zero.");
    emit page->upLoad.clicked();
    ASSERT_TRUE(StepUntil([] { return !PopupText("Toast").isEmpty(); }));
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("no select problem type"));
    EXPECT_EQ(backend.Requests("upload/dfs/1").size(), 2);
    EXPECT_EQ(backend.Requests("saveFeedbackUserRecord").size(), 0);
    EXPECT_TRUE(page->upLoad.interactable());

    // A description of blanks is none.
    Fill();
    page->specificProblem.setText(" \n\t ");
    backend.Command("forget");
    emit page->upLoad.clicked();
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("no specific problem"); }));
    EXPECT_EQ(backend.Requests("saveFeedbackUserRecord").size(), 0);

    // A failing save toasts its message and keeps the form as it was filled; a second press meanwhile does nothing.
    Fill();
    backend.Command("forget");
    backend.FailWithCode("saveFeedbackUserRecord", 500, BackendControl::Once);
    emit page->upLoad.clicked();
    emit page->upLoad.clicked();
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("saveFeedbackUserRecord").size() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return !page->sending(); }));
    Frames(5);
    EXPECT_FALSE(Confirmed());
    EXPECT_EQ(backend.Requests("upload/dfs/1").size(), 2);
    EXPECT_EQ(page->specificProblem.text(), "The score stays at zero.");
    EXPECT_EQ(page->userName.text(), "Alex");
    EXPECT_TRUE(page->feedbackToggles.front()->toggle.isOn());
    EXPECT_EQ(Slots(), "##+");
    EXPECT_TRUE(backend.Table("feedback").isEmpty());

    // One photo that fails to go up is left out of the record.
    backend.Command("forget");
    backend.FailWithStatus("upload/dfs/1", 500, BackendControl::Once);
    emit page->upLoad.clicked();
    ASSERT_TRUE(StepUntil([&] { return Confirmed(); }));
    EXPECT_EQ(backend.Requests("saveFeedbackUserRecord").size(), 1);
    const QJsonArray saved = backend.Table("feedback");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]["detail"], "The score stays at zero.");
    EXPECT_EQ(saved[0]["phone"], "13800000003");
    EXPECT_EQ(saved[0]["linkmanName"], "Alex");
    EXPECT_EQ(saved[0]["types"], page->feedbackToggles.front()->feedback.uuid);
    EXPECT_EQ(saved[0]["screenshots"].toString().split(' ', Qt::SkipEmptyParts).size(), 1);

    // Back from the confirmation, the page is empty again.
    auto* const confirmation = dynamic_cast<E04_1_1_1FeedbackOK*>(GameEntry::UI->GetUIForm(UIViewE04_1_1_1FeedbackOK));
    ASSERT_TRUE(confirmation);
    emit confirmation->DoneBtn.clicked();
    ASSERT_TRUE(StepUntil([this] { return !Confirmed(); }));
    Frames(3);
    EXPECT_EQ(page->specificProblem.text(), "");
    EXPECT_FALSE(page->feedbackToggles.front()->toggle.isOn());
    EXPECT_EQ(Slots(), "+");
    EXPECT_TRUE(StepUntil([] { return Counter() == "0/4"; })) << Counter().toStdString();
}

} // namespace
