/*
 * Compares live poses with stored ones by the angles of their bones. StaticPoseMatchControl makes
 * a row for each stored pose and hands every pose of its source to all rows; each row's
 * StaticPoseMatch scores it against its own pose, keeps the result in matched() and, with
 * DebugDraw, draws both skeletons. The control then reports the result of the newest capture
 * separately.
 */
#include "StaticPoseMatch.h"

#include "PoseContent.h"
#include "PoseFeed.h"
#include "motion/model/EngineDefine.h"
#include "motion/overlays/DrawBonesUI.h"
#include "motion/scoring/MatchEngine.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

using namespace Korvato;

namespace {

/// Both axes flipped: upright, and mirrored as the user sees the camera.
constexpr bool DrawFlipX = true;
constexpr bool DrawFlipY = true;

} // namespace

// Gives null unless the text holds exactly the expected number of bone angles and key points, so
// code that gets a pose can rely on both counts.
PhotoSSIPtr StaticPoseMatch::Parse(const QByteArray& json)
{
    std::optional<PhotoSSIData> pose = Json::FromText<PhotoSSIData>(json);
    if (!pose || pose->angle.size() != EngineDefine::FullBodyBones.size()
        || pose->keypoints.size() != std::size_t(KeyPointIndex::Count))
        return nullptr;
    return std::make_shared<PhotoSSIData>(std::move(*pose));
}

void StaticPoseMatch::Awake()
{
    // A row without text stops here: nothing is logged, drawn or connected.
    if (_dstPoseJson.isEmpty())
        return;
    _dstPhotoSSI = Parse(_dstPoseJson.toUtf8());
    setHasPose(_dstPhotoSSI != nullptr);
    // A stored "null" is a valid capture of nobody, so it is told apart from broken text and not
    // logged as an error.
    setStoredNobody(!_dstPhotoSSI && _dstPoseJson.trimmed() == "null");
    if (!_dstPhotoSSI && !storedNobody())
        Log::Error(QString("StaticPoseMatch: the stored pose %1 is not a pose").arg(name));
    if (DstDrow) {
        // The overlay keeps its lines in its own pixels: a new size needs them again.
        connect(DstDrow, &QQuickItem::widthChanged, this, &StaticPoseMatch::DrawStored);
        connect(DstDrow, &QQuickItem::heightChanged, this, &StaticPoseMatch::DrawStored);
    }
    DrawStored();
}

void StaticPoseMatch::DrawStored()
{
    if (DstDrow)
        DstDrow->setVisible(DebugDraw && _dstPhotoSSI);
    if (DebugDraw && DstDrow && _dstPhotoSSI)
        DstDrow->Draw(&_dstPhotoSSI->keypoints, DrawFlipX, DrawFlipY);
}

bool StaticPoseMatch::Match(const PhotoSSIData* pose)
{
    // Says only that a person was there to compare; it is set even when the stored pose is absent
    // and the result is therefore false.
    setCompared(pose != nullptr);
    if (SrcDrow)
        SrcDrow->setVisible(DebugDraw && pose);
    // Nothing to compare: no person, or no stored pose, or a pose with fewer bones than the stored one.
    if (!pose || !_dstPhotoSSI || pose->angle.size() < _dstPhotoSSI->angle.size()) {
        setMatched(false);
        return false;
    }
    const AnglesScore scores = MatchEngine::AngleScoreSource(pose->angle, _dstPhotoSSI->angle);
    if (DebugDraw && SrcDrow) {
        SrcDrow->Draw(&pose->keypoints, DrawFlipX, DrawFlipY);
        SrcDrow->SetBoneScoreColor(scores);
    }
    // The scores decide together with DstScore and FullBody. The result is kept as well as
    // returned, since the control reads it again after its round.
    setMatched(MatchEngine::AnglesMatch(scores, DstScore, FullBody));
    return matched();
}

StaticPoseMatchControl::StaticPoseMatchControl(QObject* parent)
    : Behaviour(parent)
    , CaptureFolder(DevScenes::CaptureFolder())
{
}

void StaticPoseMatchControl::Start()
{
    // The captures come first, newest first, and the choice of m_latest below depends on that
    // order.
    for (const DevScenes::StoredPose& stored : DevScenes::StoredPoses(CaptureFolder)) {
        const std::optional<QByteArray> text = DevScenes::ReadAsset(stored.asset);
        // An asset that cannot be read still gets its row, with an empty poseJson.
        if (!text)
            Log::Error("StaticPoseMatchControl: cannot read " + stored.asset);
        QQuickItem* const row = Assets::Instance().Instantiate(
            AssetKind::Template, "StaticPoseMatchRow", RowParent,
            {{"poseName", stored.name}, {"poseJson", QString::fromUtf8(text.value_or(QByteArray()))}});
        // Without a row, or without the component on it, the pose is skipped, so poseCount can be
        // lower than the number of stored poses.
        StaticPoseMatch* const match = row ? GetComponent<StaticPoseMatch>(row) : nullptr;
        if (!match)
            continue;
        poses.emplace_back(match);
        // Only the first capture that got a row is taken, which makes it the newest one that can
        // be matched.
        if (stored.capture && !m_latest) {
            m_latest = match;
            setLatestCapture(stored.name);
        }
    }
    setPoseCount(int(poses.size()));
    // Subscribed last, when the rows are complete, so the first pose already meets all of them.
    if (Source)
        Source->OnPose.Add(this, [this](const PhotoSSIPtr& pose) { Ins_OnPhotoPose(pose); });
}

void StaticPoseMatchControl::Ins_OnPhotoPose(const PhotoSSIPtr& pose)
{
    for (const QPointer<StaticPoseMatch>& match : poses) {
        // The list does not keep rows alive; one that was destroyed has become null and is passed
        // over.
        if (match)
            match->Match(pose.get());
    }
    // Read after the loop, so it belongs to this pose and not the one before. Without any capture
    // it is false.
    setLatestMatched(m_latest && m_latest->matched());
}
