/*
 * Drives the game records end to end: a finished run goes to the summary panel, which stores it in
 * the preferences, ranks it against earlier runs and fills its rows, and the tests then read both
 * the rows and the stored JSON. The summary fixture makes one panel from a template, and a test
 * hands it a run before showing it. Other tests cover the tick arithmetic, the player's nickname,
 * and the icons that the rows show, from cropping a face out of a camera picture to naming its
 * file. Preferences, icon files and the signed-in user are shared state, so tests set up what they
 * need before the panel is shown.
 */
#include "backend/images/WebTextureManager.h"
#include "backend/records/ProfileRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "games/records/IconManager.h"
#include "games/records/SaveHelper.h"
#include "games/records/SummaryPanel.h"
#include "games/records/TextureExtensions.h"
#include "games/records/UserNameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Json.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>

namespace {

// Ticks of midnight, 1 January 2000: a well-known value of the 100-nanosecond count from the year 1.
constexpr qint64 Y2K = 630'822'816'000'000'000;
// Sixty seconds of 10'000'000 ticks each.
constexpr qint64 Minute = 600'000'000;

// The default time lets tests that care only about name and score leave it out; runs made that way
// share the same ticks.
TorchGamePlayer Torch(const QString& name, int score, qint64 ticks = Y2K)
{
    TorchGamePlayer player;
    player.Name = name;
    player.Score = score;
    player.DateTimeTicks = ticks;
    return player;
}

// Reads the raw JSON past SaveHelper, so a test sees what was really written. Text that does not
// parse becomes a null value and then an empty array, so a size of 0 can also mean unreadable
// text.
QJsonArray Stored(const QString& key)
{
    return Json::Parse(Preferences::Instance().GetString(key).toUtf8()).value_or(QJsonValue()).toArray();
}

// Makes the panel before each test body runs. Both pointers are QPointers, so they turn null if a
// later scene load destroys the view, and a test that loads a scene must make the panel again
// before using them.
class SummaryTest : public SteppedGames {
protected:
    SummaryTest()
    {
        AddLayout(AssetKind::Template, "Summary", "SummaryPanelView {}");
        view = Assets::Instance().Instantiate(AssetKind::Template, "Summary", SceneManager::Instance().ActiveRoot());
        panel = view ? GetComponent<SummaryPanel>(view) : nullptr;
    }

    // The run is set before the view becomes visible, since showing is what makes the panel store
    // and rank it. The panel gets its own copy, and the frames afterwards let it fill its rows
    // before a test reads them.
    void Show(const TorchGamePlayer& run)
    {
        panel->SetRun(std::make_shared<TorchGamePlayer>(run));
        view->setVisible(true);
        Frames();
    }

    // Rows without a player are hidden rather than removed, so the visibility check is what gives
    // the number of ranks really shown. The order is that of the rows, best first.
    QStringList Shown() const
    {
        QStringList rows;
        for (RankPlayerViewUI* row : panel->RankPlayerViews()) {
            if (row->item()->isVisible())
                rows << row->NameText.text() + " " + row->ScoreText.text();
        }
        return rows;
    }

    QPointer<QQuickItem> view;
    QPointer<SummaryPanel> panel;
};

} // namespace

// 2000 is a leap year, so 1 March is 31 + 29 = 60 days after 1 January. Seconds are cut off and
// not rounded: 12:34:59 still reads 12:34. The last case is one tick before midnight on 31
// December 2026; doubles of that size lie 128 ticks apart, so a detour through one would round it
// up to 01.01 00:00.
TEST(GameTicks, CountFromTheYearOneAndFormatWithoutTheYear)
{
    EXPECT_EQ(GameTicks::FromDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), Y2K);
    EXPECT_EQ(GameTicks::FromDateTime(QDateTime(QDate(2000, 3, 1), QTime(12, 34, 56))),
              Y2K + 60 * GameTicks::PerDay + (12 * 60 + 34) * Minute + 56 * 10'000'000);
    EXPECT_EQ(GameTicks::Format(Y2K), "01.01 00:00");
    EXPECT_EQ(GameTicks::Format(Y2K + 60 * GameTicks::PerDay + (12 * 60 + 34) * Minute + 59 * 10'000'000),
              "03.01 12:34");
    // Ticks of today are beyond what a double holds exactly; a minute must not be lost.
    EXPECT_EQ(GameTicks::Format(Y2K + 9'861 * GameTicks::PerDay + (23 * 60 + 59) * Minute + Minute - 1), "12.31 23:59");
}

TEST_F(SummaryTest, TheFirstRunMakesTheKeyAndIsTheOnlyRow)
{
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->RankPlayerViews().size(), 5u);
    int shown = 0;
    // Connected before the run is shown, so that the signal of the very first showing is counted.
    QObject::connect(panel, &SummaryPanel::runShown, [&] { ++shown; });
    EXPECT_FALSE(Preferences::Instance().HasKey(SaveHelper::Key_TorchGameRecord));
    EXPECT_TRUE(SaveHelper::GetTorchGamePlayers().isEmpty());

    Show(Torch("Ann", 12, Y2K + 65 * Minute));
    EXPECT_EQ(panel->scoreText.text(), "12");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Shown(), QStringList{"Ann 12"});
    EXPECT_EQ(panel->RankPlayerViews()[0]->DateText.text(), "01.01 01:05");
    // The ticks are compared as a 64-bit integer from the JSON itself, because a formatted date
    // would hide a loss of a few ticks. The keys come back in alphabetical order, as QJsonObject
    // keeps them.
    const QJsonArray stored = Stored(SaveHelper::Key_TorchGameRecord);
    ASSERT_EQ(stored.size(), 1);
    const QJsonObject only = stored[0].toObject();
    EXPECT_EQ(only.keys(), (QStringList{"DateTimeTicks", "Name", "Score"}));
    EXPECT_EQ(only["DateTimeTicks"].toInteger(), Y2K + 65 * Minute) << "the ticks lost precision";
    EXPECT_EQ(only["Name"].toString(), "Ann");
}

TEST_F(SummaryTest, OnlyTheHighestScoresFillTheRowsAndTheWholeListIsKeptRanked)
{
    // Seven scores out of order, plus the 20 of this run, make eight. The panel has five rows, so
    // 15, 10 and 5 stay out of sight but must remain in the stored list.
    QList<TorchGamePlayer> earlier;
    for (int score : {5, 40, 15, 30, 25, 10, 35})
        earlier << Torch(QString("P%1").arg(score), score);
    SaveHelper::SaveTorchGamePlayers(earlier);

    Show(Torch("Run", 20));
    EXPECT_EQ(Shown(), (QStringList{"P40 40", "P35 35", "P30 30", "P25 25", "Run 20"}));
    const QList<TorchGamePlayer> stored = SaveHelper::GetTorchGamePlayers();
    ASSERT_EQ(stored.size(), 8);
    QList<int> scores;
    for (const TorchGamePlayer& player : stored)
        scores << player.Score;
    EXPECT_EQ(scores, (QList<int>{40, 35, 30, 25, 20, 15, 10, 5}));
}

TEST_F(SummaryTest, AnUnreadableListIsSetAsideAndThisRunIsShown)
{
    Preferences::Instance().SetString(SaveHelper::Key_TorchGameRecord, "[{\"Name\":\"Ann\",\"Score\":");
    // The place for set-aside text is already taken, so the broken list has to go to the same key
    // with "2" added. Text that was set aside earlier must never be overwritten.
    Preferences::Instance().SetString(SaveHelper::SetAsideKey(SaveHelper::Key_TorchGameRecord), "older");
    {
        // The capture lives in its own block, so it covers just the showing that meets the broken
        // list.
        const LogCapture log;
        Show(Torch("Bo", 3));
        EXPECT_TRUE(log.Contains(SaveHelper::Key_TorchGameRecord));
    }
    EXPECT_EQ(Shown(), QStringList{"Bo 3"});
    EXPECT_EQ(Stored(SaveHelper::Key_TorchGameRecord).size(), 1);
    EXPECT_EQ(Preferences::Instance().GetString(SaveHelper::SetAsideKey(SaveHelper::Key_TorchGameRecord)), "older");
    EXPECT_EQ(Preferences::Instance().GetString(SaveHelper::SetAsideKey(SaveHelper::Key_TorchGameRecord) + "2"),
              "[{\"Name\":\"Ann\",\"Score\":");

    // An array of other things is no list of records either.
    Preferences::Instance().SetString(SaveHelper::Key_MoleGameRecord, "[1, 2]");
    // This text is valid JSON, but its elements are numbers and not objects, so the whole list is
    // refused. Nothing was set aside for this key before, so the text lands under the plain key
    // without a number.
    EXPECT_TRUE(SaveHelper::GetMoleGamePlayers().isEmpty());
    EXPECT_EQ(Preferences::Instance().GetString(SaveHelper::SetAsideKey(SaveHelper::Key_MoleGameRecord)), "[1, 2]");
}

// The count starts at 9 and drops by whole seconds: 8 after 1 s, still 8 after 1.5 s. After 21.5 s
// it rests at 0 and does not go negative. The screen is kept awake while the count runs.
TEST_F(SummaryTest, TheCountDownShowsEightAfterASecondAndStopsAtZero)
{
    Show(Torch("Ann", 1));
    EXPECT_EQ(panel->countDownText.text(), "9");
    EXPECT_TRUE(Screen::Instance().neverSleep());
    Advance(1);
    EXPECT_EQ(panel->countDownText.text(), "8");
    Advance(0.5);
    EXPECT_EQ(panel->countDownText.text(), "8");
    Advance(20);
    EXPECT_EQ(panel->countDownText.text(), "0");
    EXPECT_EQ(panel->CountDownRemainderTime(), 0);
}

// Ann's 9 ranks above Bo's 3, so row 0 must load the icon saved under her name, while row 1 keeps
// a null image instead of borrowing one.
TEST_F(SummaryTest, RowsShowTheStoredIconsOfTheirPlayers)
{
    QImage face(32, 32, QImage::Format_RGBA8888);
    face.fill(Qt::red);
    IconManager::SaveIcon("Ann", face);
    SaveHelper::SaveTorchGamePlayers({Torch("Ann", 9)});
    Show(Torch("Bo", 3));
    const auto& rows = panel->RankPlayerViews();
    EXPECT_EQ(rows[0]->HeadPhotoImg.image().size(), QSize(32, 32));
    EXPECT_EQ(rows[0]->HeadPhotoImg.image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(rows[1]->HeadPhotoImg.image().isNull()) << "Bo has no icon";
}

TEST_F(SummaryTest, OnlyTheSignedInUsersRowsTakeTheProfilePicture)
{
    // Loading this scene ends the one the constructor used, so the panel is made anew beside the
    // user data component that supplies the profile picture.
    LoadSceneWith("UserDataConfigComponent {}");
    view = Assets::Instance().Instantiate(AssetKind::Template, "Summary", SceneManager::Instance().ActiveRoot());
    panel = GetComponent<SummaryPanel>(view);
    const QString address = "http://127.0.0.1:9/ann.png";
    UserInfo user;
    user.data.userInfo.checkName = "Ann";
    user.data.userInfo.checkUserHeadOssPath = address;
    GameEntry::UserData->SetUserinfo(user);
    QImage profile(8, 8, QImage::Format_RGBA8888);
    profile.fill(Qt::red);
    // The picture is put where WebTextureManager looks for its local copy of that address, so no
    // server has to answer. Its 8 x 8 size sets it apart from the 32 x 32 stored icon, so a row's
    // image size tells its source.
    QDir().mkpath(QFileInfo(WebTextureManager::GetLocalFilePathFromURL(address)).path());
    ASSERT_TRUE(profile.save(WebTextureManager::GetLocalFilePathFromURL(address), "PNG"));
    QImage stored(32, 32, QImage::Format_RGBA8888);
    stored.fill(Qt::green);
    IconManager::SaveIcon("Bo", stored);
    SaveHelper::SaveTorchGamePlayers({Torch("Ann", 9), Torch("Bo", 5)});

    Show(Torch("Ann", 3));
    const auto& rows = panel->RankPlayerViews();
    ASSERT_EQ(Shown(), (QStringList{"Ann 9", "Bo 5", "Ann 3"}));
    // The picture arrives some frames after the rows are filled, hence the waiting. Ann holds the
    // first and third rows, and both must take it.
    ASSERT_TRUE(StepUntil([&] { return rows[2]->HeadPhotoImg.image().size() == QSize(8, 8); }));
    EXPECT_EQ(rows[0]->HeadPhotoImg.image().size(), QSize(8, 8));
    // Gives a late picture the time to land in the wrong row before Bo's is checked.
    Frames(5);
    EXPECT_EQ(rows[1]->HeadPhotoImg.image().size(), QSize(32, 32)) << "Bo's row took Ann's picture";
    EXPECT_EQ(rows[1]->HeadPhotoImg.image().pixelColor(0, 0), QColor(Qt::green));
}

// NewPlayer reads the nickname from the user data when the record is made. The time is checked as
// a window: not before the reading taken first, and less than 60 s of ticks after it.
TEST_F(SummaryTest, ANewRecordAndTheNameFieldTakeTheNicknameOfTheMoment)
{
    LoadSceneWith("UserDataConfigComponent {}");
    UserInfo user;
    user.data.userInfo.checkName = "Ann";
    GameEntry::UserData->SetUserinfo(user);
    const qint64 before = GameTicks::Now();
    {
        const LogCapture log;
        const MoleGamePlayer mole = NewPlayer<MoleGamePlayer>();
        EXPECT_TRUE(log.Contains("创建玩家 Ann"));
        EXPECT_EQ(mole.Name, "Ann");
        EXPECT_EQ(mole.Score, 0);
        EXPECT_EQ(mole.Hearts, 3);
        EXPECT_GE(mole.DateTimeTicks, before);
        EXPECT_LT(mole.DateTimeTicks, before + 60 * 10'000'000);
    }
    AddLayout(AssetKind::Template, "NameField",
              "Item { TextInput { id: field } UserNameManager { inputField: field } }");
    QQuickItem* const form =
        Assets::Instance().Instantiate(AssetKind::Template, "NameField", SceneManager::Instance().ActiveRoot());
    ASSERT_TRUE(form);
    // The first child is the TextInput, into which UserNameManager has written the name.
    EXPECT_EQ(form->childItems().front()->property("text").toString(), "Ann");

    // A second user shows that the name is looked up at each call and not remembered from the
    // first.
    user.data.userInfo.checkName = "Bo";
    GameEntry::UserData->SetUserinfo(user);
    EXPECT_EQ(UserNameManager::UserName(), "Bo");
}

// Hearts is never set here, so the 3 that comes back is the default having gone through the JSON.
// The list of keys pins the stored format, which saved records depend on.
TEST(GameRecords, AMolesRecordStartsWithThreeHeartsAndReadsBack)
{
    MoleGamePlayer mole;
    EXPECT_EQ(mole.Hearts, 3);
    mole.Name = "Ann";
    mole.Score = 7;
    mole.DateTimeTicks = Y2K;
    QByteArray json;
    Json::Write(json, QList<MoleGamePlayer>{mole});
    QList<MoleGamePlayer> back;
    Json::Read(*Json::Parse(json), back);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].Hearts, 3);
    EXPECT_EQ(back[0].DateTimeTicks, Y2K);
    EXPECT_EQ(Json::Parse(json)->toArray()[0].toObject().keys(),
              (QStringList{"DateTimeTicks", "Hearts", "Name", "Score"}));
}

namespace {

// Makes plain pictures and pose landmarks, so that icon sizes and colours can be worked out by
// hand.
class IconTest : public SteppedGames {
protected:
    static QImage Filled(QSize size, QColor color)
    {
        QImage picture(size, QImage::Format_RGBA8888);
        picture.fill(color);
        return picture;
    }

    /// The 33 landmarks with the nose at (x, y) and the ears an eighth of the width apart.
    static NormalizedLandmarkList Face(float x, float y)
    {
        // Index 0 is the nose, 7 and 8 are the ears; the others keep their default values.
        NormalizedLandmarkList landmarks(PoseLandmarkCount);
        landmarks[0] = {x, y};
        landmarks[7] = {x + 0.0625f, y};
        landmarks[8] = {x - 0.0625f, y};
        return landmarks;
    }
};

} // namespace

// The square's side is twice the distance between the ears, centred on the nose. For (0.25, 0.5)
// the nose is at pixel (160, 240), so the square starts at (80, 160). At x = 0.0625 the nose is at
// 40, the square would start at -40, and cutting it leaves 120 of the 160 pixels. A square wholly
// outside the picture gives no value.
TEST_F(IconTest, TheFaceSquareLiesRoundTheNoseUnmirroredAndIsCutAtTheEdges)
{
    const QSize picture(640, 480); // The ears are 80 pixels apart: a square of 160.
    const struct {
        float x, y;
        std::optional<QRect> face;
    } cases[] = {
        {0.25f, 0.5f, QRect(80, 160, 160, 160)},
        {0.0625f, 0.5f, QRect(0, 160, 120, 160)},   // near the left edge
        {0.9375f, 0.5f, QRect(520, 160, 120, 160)}, // near the right edge
        {0.25f, 0.0625f, QRect(80, 0, 160, 110)},   // near the top
        {0.25f, 0.9375f, QRect(80, 370, 160, 110)}, // near the bottom
        {-0.5f, 0.5f, std::nullopt},                // off the picture
        {0.25f, 1.25f, std::nullopt},
    };
    // Nine entries would be enough to reach the ears at 7 and 8, yet a short list still gives no
    // rectangle.
    EXPECT_EQ(IconManager::FaceRect(picture, NormalizedLandmarkList(9)), std::nullopt) << "too few landmarks";
    for (const auto& [x, y, face] : cases)
        EXPECT_EQ(IconManager::FaceRect(picture, Face(x, y)), face) << x << ", " << y;
}

TEST_F(IconTest, TheSavedFaceIsThePictureRoundTheNoseAndNoLandmarksSaveItWhole)
{
    // The green area is exactly the square expected for this nose. A crop shifted by even one
    // pixel would bring blue into one of the two corners checked below.
    QImage camera = Filled({640, 480}, Qt::blue);
    for (int y = 160; y < 320; ++y) {
        for (int x = 80; x < 240; ++x)
            camera.setPixelColor(x, y, Qt::green);
    }
    IconManager::SaveFace("Ann", camera, Face(0.25f, 0.5f));
    const QImage face = IconManager::GetIcon("Ann");
    ASSERT_EQ(face.size(), QSize(160, 160));
    EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(face.pixelColor(159, 159), QColor(Qt::green));

    {
        const LogCapture log;
        IconManager::SaveFace("Bo", camera, std::nullopt);
        EXPECT_TRUE(log.Contains("没有骨骼点 保存整图"));
    }
    EXPECT_EQ(IconManager::GetIcon("Bo").size(), QSize(640, 480));
    IconManager::SaveFace("Cy", camera, NormalizedLandmarkList(10));
    EXPECT_EQ(IconManager::GetIcon("Cy").size(), QSize(640, 480)) << "too few landmarks";

    // Landmarks that are there but put the face outside the picture save no file at all, unlike
    // missing or too few landmarks, which save the whole picture.
    IconManager::SaveFace("Di", camera, Face(-0.5f, 0.5f));
    EXPECT_FALSE(QFileInfo::exists(IconManager::IconPath("Di")));
}

TEST_F(IconTest, ALaterIconOfTheSameNameOverwritesTheEarlierOne)
{
    IconManager::SaveIcon("Ann", Filled({10, 10}, Qt::red));
    IconManager::SaveIcon("Ann", Filled({20, 20}, Qt::blue));
    const QImage icon = IconManager::GetIcon("Ann");
    EXPECT_EQ(icon.size(), QSize(20, 20));
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::blue));
    // The folder listing proves that the second icon replaced the file instead of adding another
    // beside it.
    EXPECT_EQ(QDir(IconManager::IconDir()).entryList(QDir::Files), QStringList{"Ann.png"});
}

// Names with separators or dots must still map to a file directly inside the folder, and saving
// and loading must agree on that file. "." and ".." need different paths, or two players would
// share one icon.
TEST_F(IconTest, ANicknameCannotLeadOutOfTheIconFolder)
{
    const QDir folder(IconManager::IconDir());
    for (const QString name : {"../escape", "..", ".", "a/b", "..\\up"}) {
        IconManager::SaveIcon(name, Filled({4, 4}, Qt::red));
        const QFileInfo file(IconManager::IconPath(name));
        EXPECT_EQ(file.absolutePath(), folder.absolutePath()) << name.toStdString();
        EXPECT_TRUE(file.exists()) << name.toStdString();
        EXPECT_EQ(IconManager::GetIcon(name).size(), QSize(4, 4)) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath("../escape.png")));
    EXPECT_NE(IconManager::IconPath(".."), IconManager::IconPath("."));
}

TEST_F(IconTest, EmptyNamesAndPicturesSaveNothingWithTheirLogLines)
{
    // Captures from before the first call, since saving and loading each log their own reason. An
    // empty name would otherwise produce a file called just ".png", which the last check rules
    // out.
    const LogCapture log;
    IconManager::SaveIcon("", Filled({4, 4}, Qt::red));
    IconManager::SaveIcon("Ann", QImage());
    EXPECT_TRUE(IconManager::GetIcon("").isNull());
    EXPECT_TRUE(IconManager::GetIcon("Ann").isNull());
    EXPECT_TRUE(log.Contains("保存icon 失败 玩家名为空"));
    EXPECT_TRUE(log.Contains("保存icon 失败 头像为空"));
    EXPECT_TRUE(log.Contains("玩家名空"));
    EXPECT_TRUE(log.Contains("不存在icon:" + IconManager::IconPath("Ann")));
    EXPECT_FALSE(QFileInfo::exists(IconManager::IconDir() + "/.png"));
}

TEST_F(IconTest, TheDelayedCapturesWaitOnThePersistentHost)
{
    const LogCapture log;
    IconManager::SaveIcon("Ann");
    IconManager::CapScreen(5);
    // Just short of the five seconds, neither capture may have happened. The scene is then
    // replaced, and both must still fire 0.2 s later, so the waiting cannot belong to an object of
    // that scene. Without a camera the icon capture ends in a log line and no file, while the
    // screen capture succeeds.
    Advance(4.9f);
    EXPECT_FALSE(log.Contains("摄像头未启动 无法保存头像"));
    EXPECT_TRUE(IconManager::LastScreen().isNull());
    LoadSceneWith({}); // The game's scene ends meanwhile.
    Advance(0.2f);
    EXPECT_TRUE(log.Contains("摄像头未启动 无法保存头像")) << "there is no camera";
    EXPECT_TRUE(log.Contains("截屏"));
    EXPECT_FALSE(IconManager::LastScreen().isNull());
    EXPECT_FALSE(QFileInfo::exists(IconManager::IconPath("Ann")));
}
