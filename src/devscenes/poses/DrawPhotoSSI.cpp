/*
 * Reads a stored pose from a text asset and draws it as a skeleton, with a state that says what
 * became of the reading. Start lists the stored poses; choose and setTextAsset then lead to Show,
 * which reads and parses, and Show to Draw, which only paints what is held. RotateTool is
 * independent of this and turns its own item.
 */
#include "DrawPhotoSSI.h"

#include "PoseContent.h"
#include "StaticPoseMatch.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Log.h"

// Subtracting -10 adds 10 to the item's rotation, so a full turn takes 36 frames, whatever the
// frame rate.
void RotateTool::Update()
{
    // Qt turns clockwise for a positive angle, as y runs downward.
    if (rotate() && item())
        item()->setRotation(item()->rotation() - DegreesPerFrame);
}

DrawPhotoSSI::DrawPhotoSSI(QObject* parent)
    : Behaviour(parent)
    , CaptureFolder(DevScenes::CaptureFolder())
{
}

void DrawPhotoSSI::Start()
{
    QStringList names;
    for (const DevScenes::StoredPose& pose : DevScenes::StoredPoses(CaptureFolder)) {
        names << pose.name;
        m_assets << pose.asset;
    }
    setChoices(names);
    m_started = true;
    if (PhotoDraw) {
        // The overlay keeps its lines in its own pixels: a new size needs them again.
        const auto redraw = [this] { Draw(); };
        connect(PhotoDraw, &QQuickItem::widthChanged, this, redraw);
        connect(PhotoDraw, &QQuickItem::heightChanged, this, redraw);
    }
    // An asset set before Start is kept; otherwise the first of the list is taken, which is the
    // newest capture if there is one.
    if (m_textAsset.isEmpty() && !m_assets.isEmpty())
        m_textAsset = m_assets.front();
    Show();
}

void DrawPhotoSSI::setTextAsset(const QString& asset)
{
    if (asset == m_textAsset)
        return;
    m_textAsset = asset;
    emit textAssetChanged();
    // Before Start the name is only stored, and Start shows it.
    if (m_started)
        Show();
}

void DrawPhotoSSI::choose(int index)
{
    if (index >= 0 && index < m_assets.size())
        setTextAsset(m_assets[index]);
}

void DrawPhotoSSI::Show()
{
    setChosen(int(m_assets.indexOf(m_textAsset)));
    // Dropped first, so that after a failed read Draw hides the overlay instead of leaving the
    // previous pose.
    PhotoSSIData = nullptr;
    if (m_textAsset.isEmpty()) {
        setState(State::None);
    } else if (const std::optional<QByteArray> text = DevScenes::ReadAsset(m_textAsset); !text) {
        Log::Error("DrawPhotoSSI: cannot read " + m_textAsset);
        setState(State::Missing);
    } else {
        PhotoSSIData = StaticPoseMatch::Parse(*text);
        // Parse gives null both for a capture of nobody and for broken text; only the literal
        // "null" tells the first from the second.
        setState(PhotoSSIData ? State::Shown : text->trimmed() == "null" ? State::Nobody : State::Unreadable);
        if (state() == State::Unreadable)
            Log::Error("DrawPhotoSSI: " + m_textAsset + " is not a pose");
    }
    Draw();
}

void DrawPhotoSSI::Draw()
{
    if (!PhotoDraw)
        return;
    PhotoDraw->setVisible(PhotoSSIData != nullptr);
    // Both axes flipped, as the matcher draws its stored poses.
    if (PhotoSSIData)
        PhotoDraw->Draw(&PhotoSSIData->keypoints, true, true);
}
