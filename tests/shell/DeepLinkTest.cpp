/*
 * Checks the way of a link from its text to the events that announce it. The first test cuts
 * queries without a scene; the second hands links to a manager in a loaded scene and collects the
 * pool's events. The third takes the whole path, from a launch link and from a second sender using
 * a named connection. Events are delivered in later frames, so the tests step the shell before
 * they look at the results.
 */
#include "platform/devices/AppLinks.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/links/DeepLinkEvents.h"
#include "shell/links/DeepLinkManager.h"
#include "tests/support/SteppedShell.h"

#include <QUuid>

#include <future>

namespace {

using Map = QMap<QString, QString>;

/// A scene with the link manager, and what the event pool announced of the links.
class DeepLinks : public SteppedShell {
protected:
    // Called after the scene is loaded, because the tests load it first and subscribe to its event
    // pool afterwards.
    void Listen()
    {
        GameEntry::Event->Subscribe<DeepLinkOpenEvent>(
            &probe, std::function([this](const DeepLinkOpenEvent& e) { opened.emplace_back(e.DeepLinkParam); }));
        GameEntry::Event->Subscribe<DeepLinkActivatedEvent>(
            &probe, std::function([this](const DeepLinkActivatedEvent& e) { pages.push_back(e.Page); }));
    }

    QObject probe;
    // An empty optional marks an opening without a query map, which is different from no opening
    // at all.
    std::vector<std::optional<Map>> opened;
    QStringList pages;
};

// A key without "=" gets an empty value, and whatever follows a second "=" or a second "?" is
// dropped. A repeated key gives no map at all, rather than the first or last value.
TEST_F(DeepLinks, AQueryIsCutIntoPairsAsTheLinkFormatSays)
{
    const struct {
        QString url;
        std::optional<QString> query;
        std::optional<Map> pairs;
    } cases[] = {
        {"korvato://open?page=1", "page=1", Map{{"page", "1"}}},
        {"korvato://open?a&b=c=d", "a&b=c=d", Map{{"a", ""}, {"b", "c"}}},
        {"korvato://open?x=1?y=2", "x=1", Map{{"x", "1"}}},
        {"korvato://open?a=1&a=2", "a=1&a=2", std::nullopt},
        {"korvato://open?&", "&", std::nullopt},
        {"korvato://open", std::nullopt, std::nullopt},
    };
    for (const auto& [url, query, pairs] : cases) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(DeepLinkManager::Query(url), query);
        // A link without a query has nothing to cut, so its pairs entry is not looked at.
        if (query) {
            EXPECT_EQ(DeepLinkManager::CutUrlToKeyVal(*query), pairs);
        }
    }
    EXPECT_EQ(DeepLinkManager::WithoutQuery("korvato://open?token=secret"), "korvato://open");
}

TEST_F(DeepLinks, OnlyAParamWithAPageNamesAPage)
{
    LoadSceneWith("DeepLinkManager {}");
    Listen();
    auto* const manager = FindObjectOfType<DeepLinkManager>();
    ASSERT_TRUE(manager);
    // The page comes from JSON inside param: the encoded text of the third case reads
    // {"page":"E01"}. A plain page=1 opens the link but names no page, and so do an empty page and
    // broken JSON.
    const struct {
        QString url;
        bool opens, hasMap;
        QString page;
    } cases[] = {
        {"korvato://open?page=1", true, true, ""},
        {"korvato://open", true, false, ""},
        {"korvato://open?param=%7B%22page%22%3A%22E01%22%7D", true, true, "E01"},
        {"korvato://open?param=%7B%22page%22%3A%22%22%7D", true, true, ""},
        {"korvato://open?param=%7Bnot%20json", true, true, ""},
        {"korvato://open?a=1&a=2", false, false, ""},
    };
    for (const auto& [url, opens, hasMap, page] : cases) {
        SCOPED_TRACE(url.toStdString());
        opened.clear();
        pages.clear();
        manager->OnDeepLinkActivated(url);
        EXPECT_TRUE(opened.empty() && pages.isEmpty()) << "events come in the pool's next update";
        Frames(2);
        // A query that cannot be cut, such as a=1&a=2, announces nothing, while a link with no
        // query still opens.
        ASSERT_EQ(opened.size(), opens ? 1u : 0u);
        if (opens) {
            EXPECT_EQ(opened[0].has_value(), hasMap);
        }
        EXPECT_EQ(pages, page.isEmpty() ? QStringList() : QStringList{page});
    }
}

TEST_F(DeepLinks, TheLaunchLinkIsHandledOnceAndALaterStartsLinkComesOverTheSocket)
{
    // A fresh name for each run keeps tests running at the same time from reaching each other's
    // connection.
    const QString name = "korvato-test-" + QUuid::createUuid().toString(QUuid::Id128);
    // The launch link is given before any scene exists and must wait until a manager is there to
    // handle it.
    AppLinks links("korvato://open?param=%7B%22page%22%3A%22E01%22%7D");
    ASSERT_TRUE(links.Listen(name));
    LoadSceneWith("DeepLinkManager {}");
    Listen();
    EXPECT_TRUE(StepUntil([&] { return pages == QStringList{"E01"}; }));

    // The scene again: the launch link is not handled a second time.
    LoadSceneWith("DeepLinkManager {}");
    Listen();
    // Enough frames for a repeated handling to show up as a second E01.
    Frames(30);
    EXPECT_EQ(pages, QStringList{"E01"});

    // Runs on another thread because this one has to keep stepping the shell for the link to
    // arrive; the result is collected only after that.
    auto handed = std::async(std::launch::async, [name] {
        return AppLinks::HandToRunning("korvato://open?param=%7B%22page%22%3A%22G01%22%7D", name, 5000);
    });
    EXPECT_TRUE(StepUntil([&] { return pages.size() == 2; }));
    EXPECT_TRUE(handed.get());
    EXPECT_EQ(pages, (QStringList{"E01", "G01"}));
    EXPECT_FALSE(AppLinks::HandToRunning("korvato://open", name + "-none", 200)) << "no app runs there";
}

} // namespace
