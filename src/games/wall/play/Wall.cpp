/*
 * Brings one wall toward the player and has it judged on arrival. Start reckons the note's time,
 * finds the targets and places the wall; after that each Update derives the depth afresh from the
 * game clock and then tests for arrival. Since nothing is accumulated, a clock set back moves the
 * wall back too. IsUsed blocks a second judgement until it is cleared from outside.
 */
#include "Wall.h"

#include "JudgmentManager.h"
#include "WallManager.h"
#include "WallPiece.h"
#include "WallSpace.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

#include <QQuickItem>

#include <limits>

namespace WallComing {

void Wall::SetNote(const Note& value)
{
    note = value;
    setFlipped(note.flip);
    // Before Start the time can wait, as Start reckons it from the note set by then.
    if (m_started)
        showTime = ShowTime();
}

float Wall::ShowTime()
{
    const EditData* const piece = WallPiece::Loaded();
    if (!piece) {
        Log::Error("樂譜文件為NULL");
        return 0;
    }
    // A tempo or a grid of 0 puts the note out of reach.
    return piece->NoteTime(note).value_or(std::numeric_limits<float>::infinity());
}

void Wall::Start()
{
    m_started = true;
    showTime = ShowTime();
    FindTargets();
    InitPosition();
}

void Wall::FindTargets()
{
    QQuickItem* const model = item();
    if (!model)
        return;
    nose = FindChild(model, "Nose");
    leftHand = FindChild(model, "LeftHand");
    rightHand = FindChild(model, "RightHand");
    leftFoot = FindChild(model, "LeftFoot");
    rightFoot = FindChild(model, "RightFoot");
    if (!renderer)
        renderer = FindChild(model, "Renderer");
}

void Wall::Update()
{
    // A replay clears the used flags: the wall comes again unjudged.
    if (!IsUsed)
        setJudged(-1);
    // The position comes first, so that Check tests this frame's depth.
    UpdatePosition();
    Check();
}

void Wall::InitPosition()
{
    UpdatePosition();
}

void Wall::UpdatePosition()
{
    const WallManager* const manager = WallManager::instance;
    const QVector3D offset = manager ? manager->offset : QVector3D();
    const float ahead = manager ? manager->offsetMultipleZ : 0.f;
    // Infinity is passed on by itself, because a speed of 0 times infinity would give NaN. At
    // speed 10 with no lead, a note at 5 s stands at 10 x (0 + 5 - 3) = 20 when the clock reads 3
    // s.
    const float z = std::isinf(showTime) ? std::numeric_limits<float>::infinity()
                                         : WallPiece::DropDownSpeed() * (ahead + showTime - WallPiece::GameClock());
    m_position = QVector3D(offset.x(), offset.y(), z);
    setDepth(z);
    setDrawnScale(WallSpace::ScaleAt(z));
    setDrawn(z < FarthestDrawn && z > NearestDrawn);

    QQuickItem* const model = item();
    QQuickItem* const plane = model ? model->parentItem() : nullptr;
    // A wall out of sight costs the drawing nothing.
    if (!plane || !drawn())
        return;
    // The model is drawn about its centre, at the size of its depth.
    const QPointF centre = WallSpace::WorldToPlane(*plane, m_position);
    model->setTransformOrigin(QQuickItem::Center);
    model->setPosition(centre - QPointF(model->width(), model->height()) / 2);
    model->setScale(drawnScale());
    model->setZ(std::isfinite(z) ? -z : -1e6);
}

void Wall::Check()
{
    const WallManager* const manager = WallManager::instance;
    // The negated comparison also holds for a NaN depth, which so counts as not arrived.
    if (IsUsed || !manager || !manager->IsJudging() || !(m_position.z() <= 0))
        return;
    PassAction();
    IsUsed = true;
}

QVector3D Wall::TargetPosition(const QQuickItem* target) const
{
    const QQuickItem* const model = item();
    // A missing target is judged at the wall's own position.
    if (!target || !model)
        return m_position;
    const QPointF local = target->mapToItem(model, QPointF(target->width(), target->height()) / 2);
    // Measured in the model's own pixels, so the drawn scale has no effect: a point 110 right of
    // the centre and 220 above it gives (0.5, 1).
    const float x = float((local.x() - model->width() / 2) / WallSpace::PixelsPerUnit);
    const float y = float((model->height() / 2 - local.y()) / WallSpace::PixelsPerUnit);
    // A flipped wall is turned half round about the vertical axis: its left lies on the right.
    return m_position + QVector3D(note.flip ? -x : x, y, 0);
}

void Wall::PassAction()
{
    JudgmentManager* const judge = JudgmentManager::instance;
    if (!judge) {
        Log::Warning("A wall reached the player with no judge in the scene");
        return;
    }
    judge->Check(TargetPosition(nose), TargetPosition(leftHand), TargetPosition(rightHand), TargetPosition(leftFoot),
                 TargetPosition(rightFoot), note.flip);
    setJudged(int(judge->judgment));
}

Routine Wall::TransformColor()
{
    // The fade counts frames, not seconds: from 1 the sixth step leaves about 0.1, and the seventh
    // is clamped to 0 and ends the loop.
    while (alpha() > 0) {
        co_await EndOfFrame();
        setAlpha(std::max(0.f, alpha() - 0.15f));
    }
}

void Wall::DestorySelf()
{
    if (QQuickItem* const model = item())
        Destroy(model);
}

} // namespace WallComing
