/*
 * Checks copying videos into an album folder and loading pictures, using real files in a temporary
 * directory that belongs to the single test. Source clips are numbered and carry distinct content,
 * so a test can tell which clip ended up under which name. Copying is checked directly through its
 * returned path, where an empty string means failure, and again through saving, whose answers come
 * later by callback. The picture tests compare both the decoded size and the raw bytes, and the
 * last test looks at the suffixes in a name filter.
 */
#include "platform/devices/Gallery.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class LinuxGalleryTest : public testing::Test {
protected:
    // The counter gives each call a new source file, clip1.mp4, then clip2.mp4, so two clips made
    // in one test do not overwrite each other.
    QString Clip(const QByteArray& content)
    {
        const QString path = folder.filePath(QString("clip%1.mp4").arg(++m_clips));
        WriteFile(path, content);
        return path;
    }

    QString Album() const { return folder.filePath("Videos/KorvatoVideo"); }

    QTemporaryDir folder;

private:
    int m_clips = 0;
};

TEST_F(LinuxGalleryTest, AVideoGoesIntoTheAlbumAndNothingThereIsReplaced)
{
    // The number 2 is taken before anything is copied, so the copies must go from the plain name
    // straight to (3) and leave this content alone.
    WriteFile(folder.filePath("Videos/KorvatoVideo/KorvatoVideo (2).mp4"), "the user's own");
    const QString first = LinuxGallery::CopyIntoAlbum(Clip("first"), Album(), "KorvatoVideo");
    const QString second = LinuxGallery::CopyIntoAlbum(Clip("second"), Album(), "KorvatoVideo");
    const QString third = LinuxGallery::CopyIntoAlbum(Clip("third"), Album(), "KorvatoVideo");
    EXPECT_EQ(first, Album() + "/KorvatoVideo.mp4");
    EXPECT_EQ(second, Album() + "/KorvatoVideo (3).mp4");
    EXPECT_EQ(third, Album() + "/KorvatoVideo (4).mp4");
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_EQ(ReadFile(Album() + "/KorvatoVideo (2).mp4"), "the user's own");
}

TEST_F(LinuxGalleryTest, WhatCannotBeCopiedIsAFailureAndLeavesNothingBehind)
{
    EXPECT_EQ(LinuxGallery::CopyIntoAlbum(folder.filePath("gone.mp4"), Album(), "KorvatoVideo"), "");
    EXPECT_EQ(LinuxGallery::CopyIntoAlbum("", Album(), "KorvatoVideo"), "");
    // A plain file at the place of the parent folder keeps the album from being created, so this
    // copy fails although its source exists.
    WriteFile(folder.filePath("Videos"), "a file where the folder should be");
    EXPECT_EQ(LinuxGallery::CopyIntoAlbum(Clip("clip"), Album(), "KorvatoVideo"), "");
    // The two entries are the Videos file and the source clip; a partial copy left beside them
    // would make a third.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
}

TEST_F(LinuxGalleryTest, TheAnswerComesAfterTheCallAndOnlyOnce)
{
    LinuxGallery gallery(folder.filePath("Videos"));
    std::vector<bool> answers;
    gallery.SaveVideo(Clip("clip"), "KorvatoVideo", "KorvatoVideo", [&](bool saved) { answers.push_back(saved); });
    gallery.SaveVideo(Clip("clip"), "../Elsewhere", "KorvatoVideo", [&](bool saved) { answers.push_back(saved); });
    // An answer given inside SaveVideo itself would already be in the vector here.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Eventually([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector{true, false})) << "an album is a folder of the videos folder, and no other";
    EXPECT_TRUE(QFile::exists(Album() + "/KorvatoVideo.mp4"));
    // Taken from the Videos folder, "../Elsewhere" would lead to this path beside it.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Elsewhere")));
}

} // namespace

TEST_F(LinuxGalleryTest, APictureIsReadWithTheFilesOwnBytesAndScaledToFit)
{
    QImage wide(800, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString path = folder.filePath("wide.png");
    ASSERT_TRUE(wide.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    const GalleryPicture scaled = Gallery::LoadImage(path, 512);
    // The longer side goes from 800 to 512, a factor of 0.64, and the shorter one follows from 200
    // to 128.
    EXPECT_EQ(scaled.image.size(), QSize(512, 128));
    EXPECT_EQ(scaled.bytes, file.readAll());
    EXPECT_EQ(Gallery::LoadImage(path).image.size(), QSize(800, 200));
    // A limit above both sides does not enlarge the picture.
    EXPECT_EQ(Gallery::LoadImage(path, 1000).image.size(), QSize(800, 200));

    WriteFile(folder.filePath("notes.png"), "not a picture");
    // Text under a picture's suffix, a missing file and a null path all give an empty result; the
    // bytes of the text file are not handed out either.
    for (const QString& unreadable : {folder.filePath("notes.png"), folder.filePath("gone.png"), QString()}) {
        const GalleryPicture none = Gallery::LoadImage(unreadable, 512);
        EXPECT_TRUE(none.image.isNull()) << unreadable.toStdString();
        EXPECT_TRUE(none.bytes.isEmpty()) << unreadable.toStdString();
    }
}

TEST(ImageNameFilters, OfferTheSuffixesOfTheType)
{
    EXPECT_EQ(ImageNameFilters("image/png"), QStringList{"image/png (*.png)"});
    // With an empty list, value(0) gives an empty string, so the checks below fail instead of
    // reading out of range.
    const QString anyPicture = ImageNameFilters("image/*").value(0);
    for (const char* suffix : {"*.png", "*.jpg", "*.jpeg"})
        EXPECT_TRUE(anyPicture.contains(suffix)) << anyPicture.toStdString();
    EXPECT_FALSE(anyPicture.contains("*.mp4"));
}
