#include "demo/camera/SimulatedCamera.h"
#include "devscenes/poses/DrawPhotoSSI.h"
#include "devscenes/poses/DrawVideoSSI.h"
#include "devscenes/poses/MotionMatchControl.h"
#include "devscenes/poses/PoseContent.h"
#include "devscenes/poses/SavePhotoSSI.h"
#include "devscenes/poses/StaticPoseMatch.h"
#include "motion/model/CatchEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedDevScenes.h"

#include <QDateTime>
#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <cstring>

using namespace Korvato;

namespace {

/// The pose tools' scenes before the drawn performer and the real detector, with the content that the build made and
/// captures in a folder of the test's own.
class PoseTools : public SteppedDevScenes {
protected:
    PoseTools()
    {
        Devices::Install<Camera, SimulatedCamera>();
        Assets::Instance().Add(DevScenes::ContentAssets(ExecutablePath("content/devscenes")));
        DevScenes::SetCaptureFolder(captures.filePath("PhotoSSI"));
    }
    ~PoseTools() override { DevScenes::SetCaptureFolder({}); }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    template <typename T>
    static T* Find(const QString& objectName)
    {
        QQuickItem* const object = FindObject(objectName);
        return object ? GetComponent<T>(object) : nullptr;
    }
    template <typename T>
    static T* FindInScene()
    {
        return FindObjectOfType<T>();
    }

    static void PressReturn() { QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Return); }

    /// Opens the capture tool and writes the performer's pose with Return; the path written.
    QString CaptureWithReturn()
    {
        LoadScene("SavePhotoSSI");
        SavePhotoSSI* const tool = FindInScene<SavePhotoSSI>();
        EXPECT_TRUE(tool);
        if (!tool)
            return {};
        EXPECT_TRUE(StepUntil([&] { return tool->PhotoSSIData && tool->personSeen(); }));
        PressReturn();
        EXPECT_TRUE(StepUntil([&] { return !tool->lastFile().isEmpty(); }));
        return tool->lastFile();
    }

    static QStringList CaptureFiles(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    static PhotoSSIPtr StoredPose(const QString& stance)
    {
        const std::optional<QByteArray> text =
            DevScenes::ReadAsset(DevScenes::PoseAssetRoot + "Poses/" + stance + ".txt");
        EXPECT_TRUE(text) << "the build makes the stored pose " << stance.toStdString();
        return StaticPoseMatch::Parse(text.value_or(QByteArray()));
    }

    static bool Matches(const PhotoSSIPtr& stored, const PhotoSSIData* pose)
    {
        StaticPoseMatch match;
        match._dstPoseJson = QString::fromUtf8(Json::ToText(stored));
        match.FullBody = true;
        match.Wake();
        return match.Match(pose);
    }

    const QTemporaryDir captures;
};

} // namespace

// Return writes the pose that the detector reads from the performer to a new file named by the file time, as UTF-8
// JSON without a byte-order mark, and that file reads back as the same stance in the matcher and the viewer.
TEST_F(PoseTools, ACaptureOfThePerformerReadsBackAsItsStance)
{
    Performer().SetMode({"pose", "t-pose"});
    const QString path = CaptureWithReturn();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(captures.filePath("PhotoSSI")).absolutePath());
    EXPECT_EQ(CaptureFiles(captures.filePath("PhotoSSI")), QStringList{QFileInfo(path).fileName()});

    const QString name = QFileInfo(path).completeBaseName();
    ASSERT_TRUE(name.startsWith("PhotoSSI_"));
    // 100-ns intervals since 1601: 11644473600 s lie between 1601 and 1970.
    const qint64 fileTime = name.mid(9).toLongLong();
    EXPECT_NEAR(double(fileTime / 10'000'000 - 11'644'473'600), double(QDateTime::currentSecsSinceEpoch()), 60);

    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.startsWith("{\"strmp\":")) << "no byte-order mark, the pose record's own form";
    const PhotoSSIPtr captured = StaticPoseMatch::Parse(bytes);
    ASSERT_TRUE(captured);
    EXPECT_TRUE(Matches(StoredPose("t-pose"), captured.get()));
    EXPECT_FALSE(Matches(StoredPose("arms-up"), captured.get()));

    LoadScene("DrawPhotoSSI");
    DrawPhotoSSI* const viewer = FindInScene<DrawPhotoSSI>();
    ASSERT_TRUE(viewer);
    Frames();
    // The newest capture comes first, and is shown at the start.
    ASSERT_FALSE(viewer->choices().isEmpty());
    EXPECT_EQ(viewer->choices().front(), name);
    EXPECT_EQ(viewer->state(), DrawPhotoSSI::State::Shown);
    ASSERT_TRUE(viewer->PhotoSSIData);
    EXPECT_EQ(viewer->PhotoSSIData->keypoints, captured->keypoints);
}

// The matcher's scene lists the newest capture first, and says that it matches while the performer holds the
// captured stance and no longer once it holds another, when the stored pose of that other stance matches.
TEST_F(PoseTools, TheMatcherMatchesACaptureToItsStanceAndNotToAnother)
{
    Performer().SetMode({"pose", "t-pose"});
    const QString path = CaptureWithReturn();
    ASSERT_FALSE(path.isEmpty());

    LoadScene("StaticPoseMatch");
    StaticPoseMatchControl* const control = FindInScene<StaticPoseMatchControl>();
    ASSERT_TRUE(control);
    ASSERT_GT(control->poses.size(), 1u);
    EXPECT_EQ(control->poses.front()->name, QFileInfo(path).completeBaseName());
    EXPECT_EQ(control->latestCapture(), QFileInfo(path).completeBaseName());
    const auto entry = [&](const QString& name) {
        const auto found = std::ranges::find_if(control->poses, [&](const auto& match) { return match->name == name; });
        return found == control->poses.end() ? nullptr : found->data();
    };
    ASSERT_TRUE(entry("t-pose") && entry("arms-up"));

    EXPECT_TRUE(StepUntil([&] { return control->latestMatched() && entry("t-pose")->matched(); }));
    EXPECT_FALSE(entry("arms-up")->matched());

    Performer().SetMode({"pose", "arms-up"});
    EXPECT_TRUE(StepUntil([&] { return entry("arms-up")->matched(); }));
    EXPECT_FALSE(control->latestMatched());
    EXPECT_FALSE(entry("t-pose")->matched());
}

// With nobody before the camera, Return writes JSON null; the matcher and the viewer read it as a capture of nobody.
TEST_F(PoseTools, ACaptureOfNobodyIsNull)
{
    Performer().SetMode({"absent"});
    LoadScene("SavePhotoSSI");
    SavePhotoSSI* const tool = FindInScene<SavePhotoSSI>();
    ASSERT_TRUE(tool);
    Frames(5);
    PressReturn();
    ASSERT_TRUE(StepUntil([&] { return !tool->lastFile().isEmpty(); }));
    EXPECT_EQ(ReadFile(tool->lastFile()), "null");
    EXPECT_TRUE(tool->lastFileEmpty());

    LoadScene("StaticPoseMatch");
    StaticPoseMatchControl* const control = FindInScene<StaticPoseMatchControl>();
    ASSERT_TRUE(control);
    ASSERT_FALSE(control->poses.empty());
    EXPECT_TRUE(control->poses.front()->storedNobody());
    EXPECT_FALSE(control->poses.front()->hasPose());

    LoadScene("DrawPhotoSSI");
    Frames();
    EXPECT_EQ(FindInScene<DrawPhotoSSI>()->state(), DrawPhotoSSI::State::Nobody);
}

// A capture in the same file-time tick as the one before fails with the file system's reason and leaves the first
// file as it was; a folder that cannot be made fails, and leaves no file.
TEST_F(PoseTools, ACaptureThatCannotBeWrittenSaysWhyAndWritesNothing)
{
    Performer().SetMode({"absent"});
    LoadScene("SavePhotoSSI");
    SavePhotoSSI* const tool = FindInScene<SavePhotoSSI>();
    ASSERT_TRUE(tool);
    const QString folder = captures.filePath("PhotoSSI");
    const auto tick = std::chrono::system_clock::now();

    tool->PhotoSSIData = CatchEngine::GetPhotoSSI(KeyPoints(KeyPointIndex::Count, {{0.5f, 0.5f, 0}, 1}), 0.f);
    tool->Capture(tick);
    ASSERT_TRUE(tool->failure().isEmpty()) << tool->failure().toStdString();
    const QString first = tool->lastFile();
    const QByteArray written = ReadFile(first);

    tool->PhotoSSIData = nullptr;
    tool->Capture(tick);
    EXPECT_TRUE(tool->failure().contains(QString::fromLocal8Bit(std::strerror(EEXIST))))
        << tool->failure().toStdString();
    EXPECT_EQ(tool->lastFile(), first);
    EXPECT_EQ(ReadFile(first), written);
    EXPECT_EQ(CaptureFiles(folder).size(), 1);

    // A folder beneath a file cannot be made.
    WriteFile(captures.filePath("plain"), "x");
    tool->SaveDirectory = captures.filePath("plain/PhotoSSI");
    tool->Capture();
    EXPECT_FALSE(tool->failure().isEmpty());
    EXPECT_EQ(tool->lastFile(), first);
    EXPECT_EQ(ReadFile(captures.filePath("plain")), "x");
    EXPECT_EQ(CaptureFiles(folder).size(), 1);
}

// Without a stored pose, or with one that cannot be read, Match says no and draws nothing of a stored pose; a missing
// file in the viewer and the clip player says so.
TEST_F(PoseTools, WhatCannotBeReadMatchesNothing)
{
    const PhotoSSIPtr pose = StoredPose("t-pose");
    ASSERT_TRUE(pose);
    struct Case {
        const char* stored;
        bool nobody;
    };
    for (const Case& stored : {Case{"", false}, Case{"null", true}, Case{"{\"strmp\":", false},
                               Case{"{\"angle\":[],\"keypoints\":[]}", false}, Case{"[1,2]", false}}) {
        SCOPED_TRACE(stored.stored);
        StaticPoseMatch match;
        match._dstPoseJson = stored.stored;
        match.Wake();
        EXPECT_FALSE(match.hasPose());
        EXPECT_EQ(match.storedNobody(), stored.nobody);
        EXPECT_FALSE(match.Match(pose.get()));
        EXPECT_FALSE(match.Match(nullptr));
    }

    // A stored pose whose file went away after the table was made.
    const QString gone = captures.filePath("gone.txt");
    WriteFile(gone, Json::ToText(pose));
    Assets::Instance().Add({{AssetKind::File, DevScenes::PoseAssetRoot + "Poses/gone.txt", gone}});
    QFile::remove(gone);
    LoadScene("StaticPoseMatch");
    StaticPoseMatchControl* const control = FindInScene<StaticPoseMatchControl>();
    ASSERT_TRUE(control);
    const auto missing = std::ranges::find_if(control->poses, [](const auto& match) { return match->name == "gone"; });
    ASSERT_NE(missing, control->poses.end());
    EXPECT_FALSE((*missing)->hasPose());
    EXPECT_FALSE((*missing)->Match(pose.get()));

    LoadScene("DrawPhotoSSI");
    DrawPhotoSSI* const viewer = FindInScene<DrawPhotoSSI>();
    ASSERT_TRUE(viewer);
    viewer->setTextAsset(DevScenes::PoseAssetRoot + "Poses/gone.txt");
    EXPECT_EQ(viewer->state(), DrawPhotoSSI::State::Missing);
    EXPECT_FALSE(viewer->PhotoSSIData);
    viewer->setTextAsset(DevScenes::PoseAssetRoot + "Poses/arms-up.txt");
    EXPECT_EQ(viewer->state(), DrawPhotoSSI::State::Shown);

    Assets::Instance().Add({{AssetKind::File, DevScenes::PoseAssetRoot + "ssi.data", gone}});
    LoadScene("DrawVideoSSI");
    Frames();
    DrawVideoSSI* const player = FindInScene<DrawVideoSSI>();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->missing());
    EXPECT_EQ(player->frameCount(), 0);
    EXPECT_TRUE(FindObject("DrawVideoSSIMissing")->isVisible());
}

// The clip's key points are pixels of a 640 by 480 picture: (320, 240) is its middle, (0.5, 0.5).
TEST_F(PoseTools, TheClipsPointsBecomeSharesOfThePicture)
{
    SSIData data;
    data.Data["00:00:00:000"].keypoints = {{{320, 240, 0}, 1}, {{640, 0, 0}, 0.5f}, {{64, 432, 0}, 1}};
    DrawVideoSSI::ToShares(data);
    const KeyPoints& points = data.Data["00:00:00:000"].keypoints;
    EXPECT_EQ(points[0].Position, QVector3D(0.5f, 0.5f, 0));
    EXPECT_EQ(points[1].Position, QVector3D(1, 0, 0));
    EXPECT_FLOAT_EQ(points[2].Position.x(), 0.1f);
    EXPECT_FLOAT_EQ(points[2].Position.y(), 0.9f);
    EXPECT_EQ(points[1].Reliability, 0.5f);
}

// The scene plays the build's clip frame after frame, its skeleton inside its picture.
TEST_F(PoseTools, TheClipPlaysAsASkeleton)
{
    LoadScene("DrawVideoSSI");
    DrawVideoSSI* const player = FindInScene<DrawVideoSSI>();
    ASSERT_TRUE(player);
    Frames();
    ASSERT_GT(player->frameCount(), 10) << "the build makes the clip";
    const QString first = player->stamp();
    Advance(0.5f);
    Frames();
    EXPECT_NE(player->stamp(), first);
    const DrawBones* const bones = player->VideoDraw;
    ASSERT_TRUE(bones);
    EXPECT_TRUE(bones->isVisible());
    for (const auto& line : bones->_Lines) {
        for (const QPointF& point : line)
            EXPECT_TRUE(QRectF(QPointF(), bones->size()).contains(point));
    }
}

// While Rotate is on, the viewer's skeleton turns by 10 degrees clockwise a frame; off, it stays.
TEST_F(PoseTools, RotateTurnsTheStoredPose)
{
    LoadScene("DrawPhotoSSI");
    RotateTool* const turner = Find<RotateTool>("DrawPhotoSSIPose");
    ASSERT_TRUE(turner);
    const qreal before = turner->item()->rotation();
    turner->setRotate(true);
    Frames(3);
    EXPECT_DOUBLE_EQ(turner->item()->rotation(), before + 30);
    turner->setRotate(false);
    Frames(3);
    EXPECT_DOUBLE_EQ(turner->item()->rotation(), before + 30);
}

// A quick swipe of the hand to the right moves the cube left for its duration and back, and draws the hand's path;
// one to the left moves it right.
TEST_F(PoseTools, ASwipeMovesTheCubeTheOtherWay)
{
    Performer().present = false;
    LoadScene("MotionMatchControl");
    MotionMatchControl* const control = FindInScene<MotionMatchControl>();
    ASSERT_TRUE(control && control->moveCube);
    QQuickItem* const cube = control->moveCube->item();
    Frames();
    const QPointF rest = cube->position();

    const auto swipe = [&](float step) {
        KeyPoints points(KeyPointIndex::Count, {{0.5f, 0.5f, 0}, 1});
        const auto frame = [&](float x) {
            points[int(MotionHand::RightHand)].Position.setX(x);
            control->OnPose(&points);
            Frames();
        };
        float x = 0.5f;
        for (int i = 0; i < 3; ++i)
            frame(x);
        for (int i = 0; i < 10; ++i)
            frame(x += step);
        frame(x);
        frame(x);
    };

    swipe(0.02f);
    EXPECT_EQ(control->rightSwipes(), 1);
    EXPECT_EQ(control->leftSwipes(), 0);
    EXPECT_LT(cube->x(), rest.x());
    EXPECT_EQ(cube->y(), rest.y());
    EXPECT_GE(control->RightPath->Positions().size(), 7u);
    Advance(control->moveCube->duration);
    Frames(2);
    EXPECT_EQ(cube->position(), rest);

    swipe(-0.02f);
    EXPECT_EQ(control->leftSwipes(), 1);
    EXPECT_GT(cube->x(), rest.x());
    EXPECT_GE(control->LeftPath->Positions().size(), 7u);
    Advance(control->moveCube->duration);
    Frames(2);
    EXPECT_EQ(cube->position(), rest);
}

// Without a camera each pose tool says so in place of its picture, and Return captures nothing.
TEST_F(PoseTools, WithoutACameraEachToolSaysSo)
{
    Performer().present = false;
    for (const char* scene : {"SavePhotoSSI", "StaticPoseMatch", "MotionMatchControl"}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        Frames(2);
        QQuickItem* const note = FindObject("NoCamera");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->isVisible());
        EXPECT_FALSE(note->property("text").toString().isEmpty());
    }
    LoadScene("SavePhotoSSI");
    SavePhotoSSI* const tool = FindInScene<SavePhotoSSI>();
    Frames();
    PressReturn();
    Frames(3);
    EXPECT_TRUE(tool->lastFile().isEmpty());
    EXPECT_FALSE(tool->failure().isEmpty());
    EXPECT_TRUE(CaptureFiles(captures.filePath("PhotoSSI")).isEmpty());

    // A camera that comes starts the tool.
    Performer().present = true;
    Performer().SetMode({"pose", "t-pose"});
    EXPECT_TRUE(StepUntil([&] { return tool->personSeen(); }));
    const QQuickItem* const note = FindObject("NoCamera");
    EXPECT_TRUE(!note || !note->isVisible());
}
