/*
 * Loads demo scenes, acts on their components by key, mouse or setter, steps frames and reads the
 * result back from the component, its item or the log. Where the result is an error line,
 * ErrorLines stands in as Qt's message handler for as long as it exists. It sees nothing logged
 * earlier, so a test makes it just before the steps whose lines are to count.
 */
#include "devscenes/engine/EditorTest.h"
#include "devscenes/engine/MeshTest.h"
#include "devscenes/engine/Test.h"
#include "devscenes/engine/Test1.h"
#include "devscenes/engine/TestRect.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedDevScenes.h"

#include <QMutex>
#include <QQuickItem>
#include <QTest>

namespace {

class EngineDemos : public SteppedDevScenes {};

/// The log's error lines, apart from the rest.
class ErrorLines {
public:
    // Qt takes a plain function pointer as its handler, so the lambda captures nothing and reaches
    // the list through static members. Lines of other types are dropped meanwhile, as nothing
    // passes them on to the earlier handler.
    ErrorLines()
        : m_previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
            if (type == QtCriticalMsg) {
                const QMutexLocker locker(&lock);
                lines << line;
            }
        }))
    {
    }
    // Puts the earlier handler back, then empties the list for the next instance. Two at once
    // would share that list, and the end of one would clear the lines of the other.
    ~ErrorLines()
    {
        qInstallMessageHandler(m_previous);
        const QMutexLocker locker(&lock);
        lines.clear();
    }
    Q_DISABLE_COPY_MOVE(ErrorLines)

    QStringList Lines() const
    {
        const QMutexLocker locker(&lock);
        return lines;
    }

private:
    // Guards the list, because Qt calls the handler on whichever thread logs.
    static inline QMutex lock;
    static inline QStringList lines;
    QtMessageHandler m_previous;
};

} // namespace

TEST_F(EngineDemos, Test1SwapsItsNumbersOnReturnAndLogsAValueAsAnError)
{
    LoadScene("Test");
    Test1* const test1 = FindObjectOfType<Test1>();
    ASSERT_NE(test1, nullptr);
    EXPECT_EQ(std::pair(test1->A(), test1->B()), std::pair(1, 2));

    QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Return);
    Frames();
    EXPECT_EQ(std::pair(test1->A(), test1->B()), std::pair(2, 1));
    Frames(3);
    EXPECT_EQ(std::pair(test1->A(), test1->B()), std::pair(2, 1));
    QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Return);
    Frames();
    EXPECT_EQ(std::pair(test1->A(), test1->B()), std::pair(1, 2));

    const ErrorLines errors;
    test1->Changet(3.5f);
    EXPECT_TRUE(errors.Lines().contains("Test1: 3.5"));
}

// The quad covers the window's pixels (0, 0) to (300, 300) from the lower left corner, and every frame logs the
// pointer as an error, in those pixels.
TEST_F(EngineDemos, TestLaysItsQuadOverTheLowerLeftCornerAndLogsThePointer)
{
    LoadScene("Test");
    QQuickWindow& window = Screen::Instance().Window();
    // Window positions count y downward, the logged ones upward: 45 above the lower edge is height
    // - 45 here and 45 in the log.
    QTest::mouseMove(&window, QPoint(120, window.height() - 45));
    const ErrorLines errors;
    Frames(3);

    const QQuickItem* const quad = FindObject("TestQuad");
    ASSERT_NE(quad, nullptr);
    const QRectF covered = quad->mapRectToScene(quad->boundingRect());
    EXPECT_NEAR(covered.left(), 0, 0.01);
    EXPECT_NEAR(covered.bottom(), window.height(), 0.01);
    EXPECT_NEAR(covered.width(), 300, 0.01);
    EXPECT_NEAR(covered.height(), 300, 0.01);

    EXPECT_EQ(errors.Lines().filter("Test: the pointer is at 120, 45").size(), 3);
}

// At 10 units in front of it, an orthographic camera of size 5 sees 10 units from bottom to top, and a perspective
// one of 90 degrees 2 * 10 * tan(45°) = 20; a picture of 640:480 that covers a view of 16:9 takes its width and a
// view of 9:16 its height. On the screen it covers the camera's view either way, cut at the sides that stand out.
TEST_F(EngineDemos, MeshTestCoversTheViewOfEitherKindOfCamera)
{
    struct Case {
        bool orthographic;
        QSizeF lens;
        QSizeF world;
        QRectF shown;
    };
    // The first case traced: 10 units high at 16:9 is 160/9 wide, and 4:3 makes the picture 160/9
    // * 3/4 = 40/3 high. 450 pixels show 10 units, so 45 pixels a unit give 800 by 600, centred at
    // y = (450 - 600) / 2 = -75. In the third, 80 pixels a unit give x = (450 - 3200/3) / 2 =
    // -925/3.
    const Case cases[] = {
        {true, {800, 450}, {160.0 / 9, 40.0 / 3}, {0, -75, 800, 600}},
        {false, {800, 450}, {320.0 / 9, 80.0 / 3}, {0, -75, 800, 600}},
        {true, {450, 800}, {40.0 / 3, 10}, {-925.0 / 3, 0, 3200.0 / 3, 800}},
        {false, {450, 800}, {80.0 / 3, 20}, {-925.0 / 3, 0, 3200.0 / 3, 800}},
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(testing::Message() << view.orthographic << " " << view.lens.width());
        // The mesh item's x and y count from its parent, so the lens's own place at (20, 30) must
        // not show in the expected numbers.
        LoadSceneWith(QString(R"(
            Item {
                objectName: "Lens"
                x: 20; y: 30; width: %1; height: %2
                SceneCamera { id: camera; depth: -1; orthographic: %3; orthographicSize: 5; fieldOfView: 90 }
                Item { objectName: "Mesh"; MeshTest { camera: camera; distance: 10 } }
            })")
                          .arg(view.lens.width())
                          .arg(view.lens.height())
                          .arg(view.orthographic ? "true" : "false"));
        Frames(2);
        const MeshTest* const mesh = FindObjectOfType<MeshTest>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_NEAR(mesh->worldSize().width(), view.world.width(), 1e-4);
        EXPECT_NEAR(mesh->worldSize().height(), view.world.height(), 1e-4);
        const QQuickItem* const shown = FindObject("Mesh");
        EXPECT_NEAR(shown->x(), view.shown.x(), 0.01);
        EXPECT_NEAR(shown->y(), view.shown.y(), 0.01);
        EXPECT_NEAR(shown->width(), view.shown.width(), 0.01);
        EXPECT_NEAR(shown->height(), view.shown.height(), 0.01);
    }
}

TEST_F(EngineDemos, EditorTestShowsItsObjectWhileEnabled)
{
    LoadScene("EditorTest");
    EditorTest* const editorTest = FindObjectOfType<EditorTest>();
    ASSERT_NE(editorTest, nullptr);
    // Turns null if the object is destroyed, so the checks follow one object through both
    // switches.
    const QPointer<QQuickItem> go = editorTest->go();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->isVisible());
    editorTest->setEnabled(false);
    EXPECT_FALSE(go->isVisible());
    editorTest->setEnabled(true);
    EXPECT_TRUE(go->isVisible());
}

// A column arranges its children only when Qt polishes it, between frames; testRect has it done within the frame.
TEST_F(EngineDemos, TestRectArrangesItsGroupWithinTheFrame)
{
    LoadScene("testRect");
    Frames(2);
    testRect* const rebuilder = FindObjectOfType<testRect>();
    ASSERT_NE(rebuilder, nullptr);
    const QQuickItem* const group = FindObject("TestRectGroup");
    ASSERT_NE(group, nullptr);
    QQuickItem* const first = group->childItems().at(0);
    const QQuickItem* const second = group->childItems().at(1);
    const qreal gap = second->y() - first->y() - first->height();

    // With the component off, the second child still stands where it was after the step, 50 too
    // high; with it on, it has already moved down.
    for (const bool rebuilding : {false, true}) {
        rebuilder->setEnabled(rebuilding);
        first->setHeight(first->height() + 50);
        FrameLoop::Instance().Step();
        EXPECT_EQ(second->y() == first->y() + first->height() + gap, rebuilding) << rebuilding;
        // Gives Qt time to polish, so that the next round starts from an arranged column.
        Frames(2);
    }
}
