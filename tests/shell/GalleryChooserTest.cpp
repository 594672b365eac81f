/*
 * Drives LinuxGallery::PickImage through one accepted and one cancelled choice, stepping the shell
 * until each expected change has happened. The chooser is found by object name under the window's
 * content item, so its coming and going is seen as the lookup turning non-null and null again.
 */
#include "platform/devices/Gallery.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedShell.h"

#include <QImage>
#include <QQuickItem>
#include <QUrl>

namespace {

using GalleryChooser = SteppedShell;

QObject* Chooser()
{
    return Screen::Instance().Window().contentItem()->findChild<QObject*>("GalleryChooser");
}

TEST_F(GalleryChooser, ShowsOverTheWindowAndAnswersWithTheChosenFileOrNothing)
{
    const QString picture = profile.filePath("face.png");
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(Qt::blue);
    ASSERT_TRUE(face.save(picture));

    LinuxGallery gallery;
    std::optional<QString> answer;
    gallery.PickImage("Select a PNG image", "image/png", [&](QString path) { answer = path; });
    ASSERT_TRUE(StepUntil([] { return Chooser() != nullptr; }));
    // Kept for the whole first half, since the same object is later filled in and accepted; it
    // must not be used once the wait for its removal begins.
    QObject* const chooser = Chooser();
    EXPECT_EQ(chooser->property("title").toString(), "Select a PNG image");
    EXPECT_EQ(chooser->property("nameFilters").toStringList(), QStringList{"image/png (*.png)"});
    EXPECT_FALSE(answer) << "The answer waits for the user";

    // As the user does: the picture chosen in the chooser's own view of the folder.
    chooser->setProperty("currentFolder", QUrl::fromLocalFile(profile.path()));
    QObject* view = nullptr;
    // The inner dialog object need not exist as soon as the chooser does, so the search is
    // repeated at each step until one turns up.
    ASSERT_TRUE(StepUntil([&] {
        for (QObject* object : Screen::Instance().Window().findChildren<QObject*>())
            if (object->inherits("QQuickFileDialogImpl"))
                view = object;
        return view != nullptr;
    })) << "No file chooser was shown";
    view->setProperty("selectedFile", QUrl::fromLocalFile(picture));
    QMetaObject::invokeMethod(chooser, "accept");
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, picture);
    // Without this wait the lookup for the second request could find the first chooser instead of
    // the new one.
    ASSERT_TRUE(StepUntil([] { return Chooser() == nullptr; })) << "A chooser that has answered goes away";

    // Emptied so that has_value can only come true through the second callback; a cancelled choice
    // must still answer.
    answer.reset();
    gallery.PickImage("Select a icon image", "image/*", [&](QString path) { answer = path; });
    ASSERT_TRUE(StepUntil([] { return Chooser() != nullptr; }));
    QMetaObject::invokeMethod(Chooser(), "reject");
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "");
}

} // namespace
