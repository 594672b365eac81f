/*
 * Checks that a theme colour asked for by name in C++ is the one a layout shows for the same role,
 * and that unknown names throw. Each role is compared twice, with a Rectangle bound to it and with
 * a literal value, so a change on both sides at once is noticed too.
 */
#include "ui/ThemeColour.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "tests/support/Testing.h"

#include <QQmlComponent>

namespace {

/// The engine that the layouts are made with, and nothing else of the app.
class ThemeColours : public testing::Test {
protected:
    Assets assets;
};

/// The colour that a layout binding `color: Theme.ROLE` shows.
QColor InALayout(const char* role)
{
    QQmlComponent layout(&Assets::Instance().Qml());
    layout.setData(QString("import QtQuick\nimport Korvato.Ui\nRectangle { color: Theme.%1 }").arg(role).toUtf8(),
                   QUrl());
    const std::unique_ptr<QObject> item(layout.create());
    if (!item)
        throw Error(layout.errorString());
    // The colour is returned by value, as the object is destroyed on return.
    return item->property("color").value<QColor>();
}

TEST_F(ThemeColours, AreWhatTheLayoutsSeeOfTheRole)
{
    // Beside each role, the value that the design gives it.
    const struct {
        // QColor compares channels at 16 bits, so a value has to be written in the form that gives
        // the same bits: 0.5 is stored as 32768, but 128 of 255 as 32896.
        const char* role;
        QColor value;
    } roles[] = {
        {"background", QColor(36, 42, 56)},
        {"accent", QColor(237, 81, 65)},
        {"muted", QColor(87, 91, 103)},
        {"textMuted", QColor(119, 123, 132)},
        {"text", QColor(255, 255, 255)},
        {"cameraGround", QColor(0, 0, 0)},
        {"toggleLabelOff", QColor::fromRgbF(0.92f, 0.31f, 0.25f, 1)},
        {"boneExcellent", QColor::fromRgbF(0, 1, 0)},
        {"boneGood", QColor::fromRgbF(1, 0.92156863f, 0.015686275f)},
        {"boneFair", QColor::fromRgbF(0.5f, 0.5f, 0.5f)},
        {"bonePoor", QColor::fromRgbF(1, 0, 0)},
        {"scrim", QColor(0x0B, 0x0E, 0x14, 0xB3)},
    };
    for (const auto& [role, value] : roles) {
        SCOPED_TRACE(role);
        EXPECT_EQ(ThemeColour(role), InALayout(role));
        EXPECT_EQ(ThemeColour(role), value);
    }
}

TEST_F(ThemeColours, ANameThatIsNoColourOfThemeIsAnError)
{
    EXPECT_THROW(ThemeColour("acent"), Error);
    EXPECT_THROW(ThemeColour("fontBody"), Error) << "a size, not a colour";
    // Asked again after the two failures, to show that an error leaves later look-ups working.
    EXPECT_EQ(ThemeColour("accent"), QColor(237, 81, 65)) << "and the roles are still there";
}

} // namespace
