/*
 * Makes a wheel and a ruler picker from QML and checks that nothing is reported while they are
 * made, then that the highlight covers the chosen row. Make swaps in a message handler during
 * creation, and that handler fills a list shared by the file, which a test has to clear
 * beforehand.
 */
#include "platform/engine/Assets.h"
#include "tests/support/Testing.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace {

// Kept at file level because Qt takes a plain function as message handler, which cannot carry
// state of its own.
QStringList s_warnings;

void Keep(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings << message;
}

/// A wheel as the pickers lay it out, on the engine that the layouts are made with.
class WheelView : public testing::Test {
protected:
    std::unique_ptr<QQuickItem> Make(const QString& wheel)
    {
        QQmlComponent layout(&Assets::Instance().Qml());
        layout.setData(("import QtQuick\nimport Korvato.Ui\nItem { width: 300; height: 600\n" + wheel + "\n}").toUtf8(),
                       QUrl("qrc:/WheelViewTest.qml"));
        const QtMessageHandler before = qInstallMessageHandler(&Keep);
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(layout.create()));
        // Put back before the check that may throw, so that Keep does not stay installed for later
        // tests.
        qInstallMessageHandler(before);
        if (!item)
            throw Error(layout.errorString());
        return item;
    }

    Assets assets;
};

TEST_F(WheelView, TheChosenRowHasItsBandAndNothingFailsToBeMade)
{
    s_warnings.clear();
    // The ruler picker is there only for the messages its creation might cause; the checks further
    // down look at the wheel.
    const auto root = Make("Wheel { objectName: 'w'; anchors.fill: parent; model: 10; selected: 3 }\n"
                           "RulerPicker { picker: SelectHeight { } }");
    EXPECT_EQ(s_warnings, QStringList());

    auto* const wheel = root->findChild<QQuickItem*>("w");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->property("currentIndex").toInt(), 3);
    auto* const chosen = wheel->property("currentItem").value<QQuickItem*>();
    ASSERT_TRUE(chosen);
    // The band: the view's highlight, made and standing where the chosen row is.
    auto* const band = wheel->property("highlightItem").value<QQuickItem*>();
    ASSERT_TRUE(band) << "no band";
    EXPECT_DOUBLE_EQ(band->y(), chosen->y());
    EXPECT_DOUBLE_EQ(band->height(), chosen->height());
}

} // namespace
