/*
 * Checks the exam result page, VantrelSettlementPage: the picture, sentence and pass mark it draws
 * from a result, and the flags it leaves in ThirdPartySdkManager. Result builds the data and Open
 * hands it to the form as its opening request, which may also hold something that is no result.
 * Forms and flags outlive a single opening, so tests close the page and step frames before opening
 * it again, and set a flag to the opposite of what they expect.
 */
#include "backend/records/ExamRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedTraining.h"
#include "training/exam/VantrelSettlementPage.h"

using namespace UIFormAssetNames;

namespace {

// Exam name and score are fixed, so the cases share one title and one score text. The pass count
// is text, as it goes into the sentence as it stands.
std::shared_ptr<GetExamResult> Result(int status, QString levelName, QString danName, QString passes = "1")
{
    auto result = std::make_shared<GetExamResult>();
    result->data = {.examName = "体能测评",
                    .score = 85,
                    .examStatus = status,
                    .levelName = std::move(levelName),
                    .danName = std::move(danName),
                    .userStageQualifiedCount = std::move(passes)};
    return result;
}

/// The result page as the exam form opens it, in Chinese, the texts of the exam's own programme.
class ExamResult : public SteppedTraining {
protected:
    // Has to come before a page is opened, as the expected sentences are Chinese.
    ExamResult() { GameEntry::UserData->InitLocalization("zh-CN"); }

    VantrelSettlementPage* Open(const OpenRequest& request)
    {
        // The request is passed on unchanged. The cast leaves null if the page did not open, so
        // callers assert it.
        GameEntry::UI->OpenUIForm(View_SettlementPage, request);
        auto* const page = dynamic_cast<VantrelSettlementPage*>(GameEntry::UI->GetUIForm(View_SettlementPage));
        Frames();
        return page;
    }

    static int ShownPicture(const VantrelSettlementPage& page)
    {
        // Ends as -1 if no picture is on. With pictures 1 and 3 on it becomes 1 and then -2, and
        // stays -2 however many follow, so no real index can hide a second picture.
        int shown = -1;
        const QList<ObjectState*> pictures = page.aryImageList();
        for (int i = 0; i < pictures.size(); ++i) {
            if (pictures[i]->active())
                shown = shown == -1 ? i : -2; // -2: more than one.
        }
        return shown;
    }
};

TEST_F(ExamResult, EachStateShowsItsPictureSentenceAndPassMark)
{
    const QString dark = "<font color=\"#333333\">";
    // Status 0 means all passed, 1 passed with more to come, 2 failed. The pictures have another
    // order: 0 gives picture 0, 1 gives 2 and 2 gives 1. 九级 with 9段 at status 0 has picture 3 and
    // a sentence without the level. An unknown status such as 7 shows no picture, no sentence and
    // no pass mark.
    const struct {
        std::shared_ptr<GetExamResult> result;
        int picture;
        QString sentence;
        bool passed;
    } cases[] = {
        {Result(0, "九级", "9段"), 3, "恭喜你，" + dark + "9段</font>全部测评已达标", true},
        {Result(2, "一级", "一段"), 1, "一级" + dark + "一段</font>测评未达标，请继续努力", false},
        {Result(1, "一级", "一段", "2"), 2, "一级" + dark + "一段</font>第2次测评已达标，请继续参加评测", true},
        {Result(0, "一级", "一段"), 0, "恭喜你，一级" + dark + "一段</font>全部测评已达标", true},
        // The top dan counts only when it is passed: otherwise its own status decides.
        {Result(2, "九级", "9段"), 1, "九级" + dark + "9段</font>测评未达标，请继续努力", false},
        {Result(7, "一级", "一段"), -1, "", false},
    };
    for (const auto& [result, picture, sentence, passed] : cases) {
        SCOPED_TRACE(result->data.examStatus);
        VantrelSettlementPage* const page = Open(result);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->UpTitleTxt.text(), "体能测评");
        EXPECT_EQ(page->ScoreNumTxt.text(), "85分");
        EXPECT_EQ(ShownPicture(*page), picture);
        EXPECT_EQ(page->DanradingTxt.text(), sentence);
        EXPECT_EQ(page->resultObj.active(), passed);
        // Closed between cases so that the next result arrives through a new opening.
        GameEntry::UI->CloseUIForm(page);
        Frames();
    }
}

TEST_F(ExamResult, EveryOpeningStartsOverAndLeavesTheOutsideFlow)
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    // Set by hand so that the false after opening is the work of the page.
    sdk->Source = true;
    // A passed exam first: its pass mark and sentence are what the later openings could wrongly
    // keep.
    VantrelSettlementPage* page = Open(Result(0, "一级", "一段"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(sdk->Source);
    EXPECT_TRUE(page->resultObj.active());
    GameEntry::UI->CloseUIForm(page);
    Frames();

    // A failed exam after a passed one, the next time round.
    sdk->Source = true;
    page = Open(Result(2, "一级", "一段"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(sdk->Source);
    EXPECT_FALSE(page->resultObj.active());
    EXPECT_EQ(ShownPicture(*page), 1);
    GameEntry::UI->CloseUIForm(page);
    Frames();

    // No result at all: an empty page, but not the last one's.
    page = Open(QString("not a result"));
    ASSERT_TRUE(page);
    // A request of another type leaves Data null, and the page must cope with that.
    EXPECT_FALSE(page->Data);
    EXPECT_EQ(page->ScoreNumTxt.text(), "");
    EXPECT_EQ(page->DanradingTxt.text(), "");
    EXPECT_EQ(ShownPicture(*page), -1);
    EXPECT_FALSE(page->resultObj.active());
}

TEST_F(ExamResult, TheButtonClosesThePageAndMarksTheWayBackToThePartnersPage)
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    // Cleared first so that the true below comes from the button, and again at the end because the
    // manager is shared with whatever runs next.
    sdk->SettlementPage = false;
    VantrelSettlementPage* const page = Open(Result(0, "一级", "一段"));
    ASSERT_TRUE(page);
    emit page->mBtn.clicked();
    Frames();
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_SettlementPage));
    EXPECT_TRUE(sdk->SettlementPage);
    sdk->SettlementPage = false;
}

TEST_F(ExamResult, TheServersNamesAreShownAsTextNotMarkup)
{
    // The names must come out escaped while the page's own font tag stays markup. The count "%1&"
    // also checks how the sentence is put together: its %1 must appear as it is and not be taken
    // for a place to fill, and its & becomes &amp;.
    VantrelSettlementPage* const page = Open(Result(1, "<b>一级</b>", "一段<img src=x>", "%1&"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->DanradingTxt.text(), "&lt;b&gt;一级&lt;/b&gt;<font color=\"#333333\">一段&lt;img src=x&gt;</font>"
                                         "第%1&amp;次测评已达标，请继续参加评测");
}

} // namespace
