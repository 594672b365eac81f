#include "backend/images/WebTextureManager.h"
#include "platform/engine/Engine.h"
#include "platform/framework/forms/PageState.h"
#include "tests/support/SteppedBackend.h"
#include "tests/support/TestBackend.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace {

/// The cache lasts for the run, as the app's does: each test asks for addresses of its own.
class Images : public SteppedBackend {
protected:
    QString Art(const QString& name) const { return backend.HttpAddress() + "/art/" + name + ".png"; }
    qsizetype Fetches() const { return backend.Requests("art").size(); }

    const TestBackend backend;
};

TEST_F(Images, APictureIsFetchedOnceAndThenAnsweredFromMemory)
{
    const QString url = Art("trophy-fill-2FA37A");
    QList<QImage> sprites;
    WebTextureManager::GetSprite(url, [&](const QImage& sprite) { sprites << sprite; });
    WebTextureManager::GetSprite(url, [&](const QImage& sprite) { sprites << sprite; });
    ASSERT_TRUE(StepUntil([&] { return sprites.size() == 2; }));
    EXPECT_FALSE(sprites[0].isNull());
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(Fetches(), 2) << "two asked before either had it, so both fetch";
    EXPECT_EQ(sprites[0].cacheKey(), sprites[1].cacheKey()) << "but the picture is held once";

    bool answeredAtOnce = false;
    WebTextureManager::GetSprite(url, [&](const QImage& sprite) { answeredAtOnce = sprite == sprites[0]; });
    EXPECT_TRUE(answeredAtOnce);
    QImage texture;
    WebTextureManager::GetTexture2D(url, [&](const QImage& answer) { texture = answer; });
    ASSERT_TRUE(StepUntil([&] { return !texture.isNull(); }));
    EXPECT_EQ(Fetches(), 2);

    // Short of memory: the next request fetches again, and a picture that is showing stays.
    ImageState shown(nullptr);
    shown.setImage(texture);
    WebTextureManager::OnLowMemory();
    EXPECT_FALSE(WebTextureManager::HasTexture(url) || WebTextureManager::HasSprite(url));
    EXPECT_FALSE(shown.image().isNull());
    texture = {};
    WebTextureManager::GetTexture2D(url, [&](const QImage& answer) { texture = answer; });
    ASSERT_TRUE(StepUntil([&] { return !texture.isNull(); }));
    EXPECT_EQ(Fetches(), 3);
}

TEST_F(Images, AFileNamedByTheAddressServesWithoutTheNetwork)
{
    const QString url = Art("not-on-the-server");
    const QString name = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    EXPECT_EQ(WebTextureManager::GetLocalFilePathFromURL(url), Engine::Instance().Folders().data + '/' + name);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(MakePrivateFolder(Engine::Instance().Folders().data));
    ASSERT_TRUE(picture.save(WebTextureManager::GetLocalFilePathFromURL(url), "PNG"));

    QImage texture;
    WebTextureManager::GetTexture2D(url, [&](const QImage& answer) { texture = answer; });
    ASSERT_TRUE(StepUntil([&] { return !texture.isNull(); }));
    EXPECT_EQ(texture.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(Fetches(), 0);
    EXPECT_TRUE(WebTextureManager::HasTexture(url));
}

TEST_F(Images, AnImageShowsTheAddressItAskedForLast)
{
    ImageState image(nullptr);
    const QString slow = Art("fire-ED5141");
    const QString quick = Art("gem-FFC24B");
    backend.Delay("art", 600, BackendControl::Once); // Only the first one.
    BrennoltExtension::SetWebImage(&image, slow);
    BrennoltExtension::SetWebImage(&image, quick);
    ASSERT_TRUE(StepUntil([&] { return !image.image().isNull(); }));
    ASSERT_TRUE(StepUntil([&] { return WebTextureManager::HasSprite(slow); }));
    Frames();
    QImage expected;
    WebTextureManager::GetSprite(quick, [&](const QImage& sprite) { expected = sprite; });
    EXPECT_EQ(image.image(), expected);

    // A reused row shows nothing of what it showed before: no picture for a blank address, and none while another
    // loads.
    BrennoltExtension::SetWebImage(&image, "   ");
    EXPECT_TRUE(image.image().isNull());
    BrennoltExtension::SetWebImage(&image, quick);
    ASSERT_FALSE(image.image().isNull()) << "one in memory comes at once";
    backend.Delay("art", 600, BackendControl::Once);
    BrennoltExtension::SetWebImage(&image, Art("heart-43D39E"));
    EXPECT_TRUE(image.image().isNull());

    BrennoltExtension::SetWebImage(&image, backend.HttpAddress() + "/art/missing.png");
    ASSERT_TRUE(StepUntil([&] { return image.image().isNull(); }));
    EXPECT_FALSE(WebTextureManager::HasTexture(backend.HttpAddress() + "/art/missing.png"));
}

} // namespace
