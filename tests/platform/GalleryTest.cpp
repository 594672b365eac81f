#include "platform/devices/Gallery.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class LinuxGalleryTest : public testing::Test {
protected:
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
    WriteFile(folder.filePath("Videos"), "a file where the folder should be");
    EXPECT_EQ(LinuxGallery::CopyIntoAlbum(Clip("clip"), Album(), "KorvatoVideo"), "");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
}

TEST_F(LinuxGalleryTest, TheAnswerComesAfterTheCallAndOnlyOnce)
{
    LinuxGallery gallery(folder.filePath("Videos"));
    std::vector<bool> answers;
    gallery.SaveVideo(Clip("clip"), "KorvatoVideo", "KorvatoVideo", [&](bool saved) { answers.push_back(saved); });
    gallery.SaveVideo(Clip("clip"), "../Elsewhere", "KorvatoVideo", [&](bool saved) { answers.push_back(saved); });
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Eventually([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector{true, false})) << "an album is a folder of the videos folder, and no other";
    EXPECT_TRUE(QFile::exists(Album() + "/KorvatoVideo.mp4"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Elsewhere")));
}

} // namespace
