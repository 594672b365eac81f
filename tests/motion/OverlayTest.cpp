/*
 * Checks where the skeleton overlays place their bones and joints and how they colour them. Each
 * test loads an overlay of 400 by 300 with generated rectangles as bones, draws a pose in
 * normalised coordinates and maps the items' ends back into overlay coordinates. Expected pixels
 * are therefore the normalised x times 400 and y times 300.
 */
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedMotion.h"

using namespace Korvato;

namespace {

class Overlays : public SteppedMotion {
protected:
    void Load(const QString& component, int lines)
    {
        QStringList bones, ids;
        for (int i = 0; i < lines; ++i) {
            // Each rectangle needs its own id, because the overlay's list of lines refers to the
            // bones by id, in drawing order.
            bones << QString("Rectangle { id: bone%1; width: 10 }").arg(i);
            ids << QString("bone%1").arg(i);
        }
        LoadSceneWith(QString(R"(
            Item {
                objectName: "Overlay"
                width: 400
                height: 300
                %1 {
                    id: bones
                    pointPrefab: Component { Rectangle { width: 20; height: 20 } }
                    lines: [%3]
                }
                %2
            })")
                          .arg(component, bones.join('\n'), ids.join(',')));
        overlay = GetComponent<DrawBonesUI>(FindObject("Overlay"));
    }

    /// The point of the line item that stands on its first end, and the one at its second, in the overlay.
    std::pair<QPointF, QPointF> Ends(int line) const
    {
        QQuickItem* const bone = overlay->_Lines.at(line);
        QQuickItem* const rectangle = FindObject("Overlay");
        // A bone is 10 wide, so x = 5 is its middle; its bottom edge is the first end and its top
        // the second. Mapping through the item takes its rotation into account.
        return {bone->mapToItem(rectangle, QPointF(5, bone->height())), bone->mapToItem(rectangle, QPointF(5, 0))};
    }

    DrawBonesUI* overlay = nullptr;
};

KeyPoints Pose()
{
    KeyPoints points(20, KeyPoint{{0.5f, 0.5f, 0}, 1});
    points[1].Position = {0.25f, 0.1f, 0}; // mid-shoulder
    points[0].Position = {0.5f, 0.3f, 0};  // nose
    // Rows 8 and 11 are the hips. The rows not set here share the point (0.5, 0.5), which gives
    // some bones no length.
    points[8].Position = {0.4f, 0.5f, 0};
    points[11].Position = {0.6f, 0.5f, 0};
    return points;
}

bool Near(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.01;
}

TEST_F(Overlays, BonesAndJointsLieOnThePoints)
{
    Load("DrawBonesUI", 14);
    ASSERT_EQ(overlay->_Points.size(), 15u);
    const KeyPoints points = Pose();
    overlay->Draw(&points);
    // With y upward and flipped, (0.25, 0.1) lands at (100, 270): 30 below the top in the item's own terms.
    const auto [from, to] = Ends(0);
    EXPECT_TRUE(Near(from, {100, 30})) << from.x() << ", " << from.y();
    EXPECT_TRUE(Near(to, {200, 90})) << to.x() << ", " << to.y();

    QQuickItem* const hips = overlay->_Points[14];
    // The joint item is 20 by 20, so adding 10 gives its centre. The hips at x 0.4 and 0.6 have
    // their middle at 0.5, which is 200 of 400.
    EXPECT_TRUE(Near(hips->position() + QPointF(10, 10), {200, 150}));
    // From the right hip at x = 160 to the middle at 200.
    EXPECT_NEAR(overlay->_Lines[12]->height(), 40, 0.001) << "right hip to the hips' middle";
    EXPECT_EQ(overlay->_Lines[5]->height(), 0) << "two points in one place";

    // A null pose leaves the bones where the last one put them; it does not hide them.
    overlay->Draw(nullptr); // draws nothing
    EXPECT_TRUE(Near(Ends(0).first, {100, 30}));
}

TEST_F(Overlays, BonesTakeTheColourOfTheirScore)
{
    Load("DrawBonesUI", 14);
    AnglesScore scores(10);
    // The values sit on and just above each limit. A limit itself belongs to the lower colour:
    // 0.81 is green but 0.8 yellow, 0.6 grey and 0.3 red.
    const float values[] = {0.81f, 0.8f, 0.61f, 0.6f, 0.31f, 0.3f, 0, 1, 0.9f, 0.95f};
    for (int i = 0; i < 10; ++i)
        scores.scores[std::size_t(i)].Score = values[i];
    overlay->SetBoneScoreColor(scores);
    const QColor green = QColor::fromRgbF(0, 1, 0), yellow = QColor::fromRgbF(1, 0.92156863f, 0.015686275f),
                 grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f), red = QColor::fromRgbF(1, 0, 0);
    const QColor expected[] = {green, yellow, yellow, grey, grey, red, red, green, green, green};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(overlay->_Lines[i]->property("color").value<QColor>(), expected[i]) << i;
    // The second argument raises the limit for green, so 0.81 falls short of 0.9 and turns yellow.
    EXPECT_EQ(DrawBonesUI::ScoreColor(0.81f, 0.9f), yellow) << "the tips' and developer's green";
}

TEST_F(Overlays, TheTipsSkeletonOutlinesTheTorso)
{
    Load("DrawBonesTipsUI", 14);
    // Of the joints this overlay draws only one, checked below to be the nose.
    ASSERT_EQ(overlay->_Points.size(), 1u);
    const KeyPoints points = Pose();
    overlay->Draw(&points);
    // Row 2 runs from hip to hip.
    const auto [from, to] = Ends(2);
    EXPECT_TRUE(Near(from, {160, 150}));
    EXPECT_TRUE(Near(to, {240, 150}));
    EXPECT_TRUE(Near(overlay->_Points[0]->position() + QPointF(10, 10), {200, 90})) << "the nose";
}

} // namespace
