#pragma once

#include "motion/model/EngineDefine.h"
#include "motion/model/PoseData.h"
#include "platform/engine/Behaviour.h"

#include <QQmlComponent>
#include <QQuickPaintedItem>

#include <span>

/// Draws a pose's skeleton over the camera picture with items: a line item per row of its line table, placed at the
/// first end, turned toward the second and as tall as the bone, and a joint item per row of its joint table. The
/// rectangle is the behaviour's item; positions count y upward in it, as the poses' flips expect.
class DrawBonesUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* pointPrefab MEMBER PointPrefab)
    /// One item per line to draw, each with its pivot at the bottom centre and a `color`.
    Q_PROPERTY(QQmlListProperty<QQuickItem> lines READ lines)

public:
    using Behaviour::Behaviour;

    /// The colour of a score, on the line items 0 to 9 that stand for the ten scored bones: Theme's bone colours,
    /// the best above `green`.
    static QColor ScoreColor(float score, float green);

    void Draw(const Korvato::KeyPoints* markPoints, bool flipX, bool flipY);
    /// The orientation of every page: the key points count y downward.
    void Draw(const Korvato::KeyPoints* markPoints) { Draw(markPoints, false, true); }
    void SetBoneScoreColor(const Korvato::AnglesScore& scores);

    QQmlListProperty<QQuickItem> lines() { return {this, &_Lines}; }

    QQmlComponent* PointPrefab = nullptr;
    QList<QQuickItem*> _Lines;
    std::vector<QPointer<QQuickItem>> _Points;

protected:
    void Awake() override;
    virtual std::span<const Korvato::BoneRow> LineTable() const;
    virtual std::span<const Korvato::JointRow> JointTable() const;
    virtual float GreenAbove() const { return 0.8f; }
    virtual bool Ready() const { return true; }
};

/// The coaching tips' skeleton: a torso outline in place of the spine, and a single joint at the nose.
class DrawBonesTipsUI : public DrawBonesUI {
    Q_OBJECT
    QML_ELEMENT

public:
    using DrawBonesUI::DrawBonesUI;

    // clang-format off
    static constexpr auto DrawBones = std::to_array<Korvato::BoneRow>({
        {1, 8}, {1, 11}, {8, 11}, {5, 6}, {6, 7}, {2, 3}, {3, 4}, {11, 12}, {8, 9}, {12, 13}, {9, 10},
        {1, 2}, {1, 5}, {8, {8, 11}}, {11, {8, 11}}});
    // clang-format on
    static constexpr auto DrawBonePoints = std::to_array<Korvato::JointRow>({0});

protected:
    void Awake() override;
    std::span<const Korvato::BoneRow> LineTable() const override { return DrawBones; }
    std::span<const Korvato::JointRow> JointTable() const override { return DrawBonePoints; }
    float GreenAbove() const override { return 0.9f; }
    bool Ready() const override { return _inited; }

private:
    bool _inited = false;
};

/// The developer scene's skeleton: lines of its own drawing, LineWidth wide.
class DrawBones : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float lineWidth MEMBER LineWidth)
    Q_PROPERTY(QQmlComponent* pointPrefab MEMBER PointPrefab)

public:
    explicit DrawBones(QQuickItem* parent = nullptr);

    void Draw(const Korvato::KeyPoints* markPoints, bool flipX, bool flipY);
    void SetBoneScoreColor(const Korvato::AnglesScore& scores);
    void paint(QPainter* painter) override;

    /// The positions of each line, y upward, as its renderer would hold them.
    std::vector<std::vector<QPointF>> _Lines;
    std::vector<QColor> _Colors;
    float LineWidth = 3;
    QQmlComponent* PointPrefab = nullptr;
    std::vector<QPointer<QQuickItem>> _Points;

protected:
    void componentComplete() override;
};
