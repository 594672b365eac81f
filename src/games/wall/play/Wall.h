#pragma once

#include "games/wall/music/EditData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// One note of the sheet music as a wall with an opening in the shape of a pose. It places itself every frame at its
/// note's distance on the game clock and is judged once, in the first frame in which it reaches the player's plane
/// while the game plays.
///
/// Its object is the wall model: the item is the wall at full size on the player's plane, in pixels; its children
/// "Nose", "LeftHand", "RightHand", "LeftFoot" and "RightFoot" mark the five targets, and "Renderer" is what is drawn.
class Wall : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The layout mirrors the model about its vertical axis.
    OBSERVABLE(bool, flipped, setFlipped, false)
    /// The depth in world units, 0 at the player, and the drawn size at that depth.
    OBSERVABLE(float, depth, setDepth, 0)
    OBSERVABLE(float, drawnScale, setDrawnScale, 1)
    /// Near enough to be seen, and not yet far behind the player: only then is the model drawn and placed.
    OBSERVABLE(bool, drawn, setDrawn, false)
    /// From 1 down to 0 as TransformColor fades the wall.
    OBSERVABLE(float, alpha, setAlpha, 1)
    /// The last judgement of this wall, shown on it after it has passed; -1 before.
    OBSERVABLE(int, judged, setJudged, -1)

public:
    /// The depths between which a wall is drawn, in world units.
    static constexpr float FarthestDrawn = 60;
    static constexpr float NearestDrawn = -1.5f;

    using Behaviour::Behaviour;

    /// The note's time on the music clock: 60 / (BPM x LPB) x num. Without sheet music, 0 (with an error line); with a
    /// BPM or LPB of 0, never.
    float ShowTime();
    void InitPosition();
    void UpdatePosition();
    /// Judges the wall when it has reached the player, once, and only while the game plays.
    void Check();
    void PassAction();
    Routine TransformColor();
    void DestorySelf();

    void SetNote(const Note& value);
    /// The world position of a target of the model, at the wall's present place, turned with it when flipped.
    QVector3D TargetPosition(const QQuickItem* target) const;
    QVector3D Position() const { return m_position; }

    Note note;
    QPointer<QQuickItem> nose;
    QPointer<QQuickItem> leftHand;
    QPointer<QQuickItem> rightHand;
    QPointer<QQuickItem> leftFoot;
    QPointer<QQuickItem> rightFoot;
    bool IsUsed = false;
    float showTime = 0;
    QPointer<QQuickItem> renderer;

protected:
    void Start() override;
    void Update() override;

private:
    void FindTargets();

    QVector3D m_position;
    bool m_started = false;
};

} // namespace WallComing
