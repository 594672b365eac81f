#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/gestures/SpeedMotionMatch.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "motion/previews/CameraPreviews.h"
#include "motion/scoring/MatchEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/SteppedMotion.h"

#include <QSignalSpy>

using namespace Korvato;

namespace {

KeyPoints KeyPointsOf(const Joints& joints)
{
    KeyPoints points;
    for (const QPointF& joint : joints)
        points.push_back({{float(joint.x() / 640), float(joint.y() / 480), 0}, 1});
    return points;
}

/// The drawn performer before the real detector, on a stage with the camera picture, the skeleton, a pose hold and a
/// swipe detector, all fed from the pose events as a page feeds them.
class PoseJourney : public SteppedMotion {
protected:
    PoseJourney()
    {
        Devices::Install<Camera, SimulatedCamera>();
        const PhotoSSIPtr reference = CatchEngine::GetPhotoSSI(KeyPointsOf(SimulatedCamera::JointsOf("t-pose")), 0.f);
        WriteFile(m_folder.filePath("t-pose.json"), Json::ToText(*reference));
        LoadSceneWith(QString(R"(
            Item {
                objectName: "Stage"
                width: 640
                height: 480
                RawImageWebtexture {
                    objectName: "Picture"
                    anchors.fill: parent
                    mirrored: true
                    SkeletonOverlay { objectName: "Skeleton"; anchors.fill: parent }
                }
                Item { objectName: "Hold"; MatchPose { orgSSIData: ["%1"] } }
            })")
                          .arg(m_folder.filePath("t-pose.json")));
        hold = GetComponent<MatchPose>(FindObject("Hold"));
        skeleton = GetComponent<DrawBonesUI>(FindObject("Skeleton"));
        GameEntry::Event->Subscribe<OnCatchPoseEvent>(&m_owner, [this, reference](const OnCatchPoseEvent& event) {
            last = event.PhotoSSI;
            hold->SetMatchFrame(event.PhotoSSI);
            swipe.AddFrame(event.PhotoSSI ? &event.PhotoSSI->keypoints : nullptr);
            if (!event.PhotoSSI)
                return;
            skeleton->Draw(&event.PhotoSSI->keypoints);
            skeleton->SetBoneScoreColor(MatchEngine::AngleScore(event.PhotoSSI->angle, reference->angle));
        });
        swipe.OnMoved.Add(&m_owner, [this](MotionDirection direction) { swipes.push_back(direction); });
    }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    /// Frames with a pose request in every third, as a page asks every 0.05 s.
    void Track(float seconds)
    {
        for (int frame = 0; frame < int(seconds * 50); ++frame) {
            if (frame % 3 == 0)
                GameEntry::PoseControl->GetPose(ToSeconds(FrameLoop::Instance().GameTime()));
            Frames();
        }
    }

    QPointF BoneEnd(int line, bool far) const
    {
        QQuickItem* const bone = skeleton->_Lines.at(line);
        return bone->mapToItem(FindObject("Stage"), QPointF(bone->width() / 2, far ? 0 : bone->height()));
    }

    MatchPose* hold = nullptr;
    DrawBonesUI* skeleton = nullptr;
    SpeedMotionMatchEx swipe;
    std::vector<MotionDirection> swipes;
    PhotoSSIPtr last;

private:
    QTemporaryDir m_folder;
    QObject m_owner;
};

TEST_F(PoseJourney, TheDrawnPerformerHoldsAPoseSwipesAndIsDrawn)
{
    Performer().SetMode({"pose", "t-pose"});
    GameEntry::PoseControl->Init(false);
    ASSERT_TRUE(StepUntil([] { return GameEntry::PoseControl->camScreenController->isPlaying(); }));

    QSignalSpy started(hold, &MatchPose::OnStartMatchEvent);
    QSignalSpy ended(hold, &MatchPose::OnEndMatchEvent);
    Track(4.5f);
    ASSERT_EQ(started.size(), 1);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended[0][0].toBool()) << "held for three seconds";

    // The skeleton lies on the figure, which the mirrored picture shows the other way round, and the matching bones
    // are green.
    Joints joints = SimulatedCamera::JointsOf("t-pose");
    for (QPointF& joint : joints)
        joint.setX(640 - joint.x());
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 20; };
    EXPECT_TRUE(near(BoneEnd(4, false), joints[KeyPointIndex::RightShoulder])) << BoneEnd(4, false).x();
    EXPECT_TRUE(near(BoneEnd(4, true), joints[KeyPointIndex::RightElbow])) << BoneEnd(4, true).x();
    EXPECT_TRUE(near(BoneEnd(9, true), joints[KeyPointIndex::RightAnkle])) << BoneEnd(9, true).y();
    EXPECT_EQ(skeleton->_Lines.at(4)->property("color").value<QColor>(), QColor::fromRgbF(0, 1, 0)) << "green";
    EXPECT_FALSE(qobject_cast<CameraPicture*>(FindObject("Picture"))->Shown().isNull());

    // The left hand sweeps from across the chest out to the side: to the right of the picture.
    const Stance across = Stance::Named("left-arm-across").value();
    const Stance out = Stance::Named("left-arm-out").value();
    Performer().SetMode({"pose", "left-arm-across"});
    Track(1.5f);
    swipes.clear(); // the jump from the T-pose was a swipe to the left
    const float start = ToSeconds(FrameLoop::Instance().GameTime()) + 0.1f;
    Performer().Perform([=](double time) {
        return std::optional(across.Toward(out, std::clamp((time - start) / 0.12, 0.0, 1.0)).Place({320, 441}, 340));
    });
    Track(1.f);
    EXPECT_EQ(swipes, std::vector{MotionDirection::Right});
}

} // namespace
