#include "account/login/LoginCtrl.h"
#include "backend/analytics/Analytics.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/catalogue/CourseToShowItemUI.h"
#include "training/home/HomeBlocks.h"
#include "training/home/HomePageEntry.h"
#include "training/search/ShowSearchCourseUI.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

using namespace UIFormAssetNames;

namespace {

/// Keeps what the app hands to the system.
struct Outside final : LinuxSystemServices {
    // The comma records the address and then reports success, so the app carries on as if a page
    // had opened, though no browser starts.
    bool OpenUrl(const QUrl& url) override { return opened << url.toString(), true; }
    QStringList opened;
};

/// The course uuids on the cards under an item, in order.
QStringList CardsIn(const QQuickItem* content)
{
    // Null content gives an empty list. Hidden cards and cards without course info are skipped, so
    // the result is what a user can see.
    QStringList uuids;
    for (const QQuickItem* card : content ? content->childItems() : QList<QQuickItem*>()) {
        const CourseToShowItemUI* const info = GetComponent<CourseToShowItemUI>(card);
        if (info && info->CourseToShowInfo() && card->isVisible())
            uuids << info->CourseToShowInfo()->courseUuid;
    }
    return uuids;
}

/// A signed-in user on the real home page, against the stand-in backend with the given catalogue.
class HomeFixture : public SteppedTraining {
protected:
    explicit HomeFixture(const QString& catalogue)
        : backend({"--catalogue", catalogue})
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<SystemServices, Outside>();
        LoadSceneWith("");
        SignInTestUser();
        bool loaded = false;
        GameEntry::UserData->InitUserData([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
        // ShowPop is static and outlives a page, so a value left by one test would otherwise carry
        // into the next.
        HomePageEntry::ShowPop = false;
    }

    static HomePageEntry* OpenHome()
    {
        GameEntry::UI->OpenUIForm(View_HomePage);
        return dynamic_cast<HomePageEntry*>(GameEntry::UI->GetUIForm(View_HomePage));
    }

    /// The page has settled: its rows are there, or its areas failed, and the loading pop-up is gone.
    bool Built(const HomePageEntry* home)
    {
        // Two non-null entries mean that the favourites row and the history row both exist. A
        // failed area list also counts as settled, so a true result alone does not promise any
        // rows.
        return StepUntil([&] {
            const bool rows = std::ranges::count_if(home->FavoriteAndHistoryParents, [](auto& b) { return b; }) == 2;
            return (rows || home->areas.status() == LoadState::Fail) && !Popup("Loading");
        });
    }

    // Child order is page order, which lets tests pair blocks with the catalogue's areas by index.
    // The pointers are not owned and a rebuild can replace the blocks, so fetch them again after
    // one.
    template <typename Block>
    static std::vector<Block*> Blocks(const HomePageEntry* home)
    {
        std::vector<Block*> blocks;
        for (const QQuickItem* child : home->instantiateParent->childItems()) {
            if (Block* const block = GetComponent<Block>(child); block && child->isVisible())
                blocks.push_back(block);
        }
        return blocks;
    }

    // The cast holds only while Outside is the installed SystemServices, as the constructor leaves
    // it.
    static Outside& System() { return static_cast<Outside&>(Devices::Get<SystemServices>()); }

    /// Lets real time pass, for replies that are meant to come late.
    void Pass(int milliseconds)
    {
        // StepUntil keeps the app running during the wait, so a late reply is handled when it
        // arrives. Its result is dropped because only the elapsed time matters.
        QElapsedTimer timer;
        timer.start();
        (void)StepUntil([&] { return timer.elapsed() >= milliseconds; });
    }

    TestBackend backend;
};

/// With the demo's own courses.
class Home : public HomeFixture {
protected:
    Home()
        : HomeFixture(ExecutablePath("content/catalogue.json"))
    {
    }

    // Reads the same catalogue the backend was started with, so the expected values follow the
    // demo's content when it changes.
    static QJsonObject Catalogue()
    {
        return QJsonDocument::fromJson(ReadFile(ExecutablePath("content/catalogue.json"))).object();
    }

    static QStringList CoursesOfArea(const QString& area)
    {
        QStringList uuids;
        for (const QJsonValue course : Catalogue()["courses"].toArray()) {
            if (course["areas"].toArray().contains(area))
                uuids << course["uuid"].toString();
        }
        return uuids;
    }

    static RotationDatas* Banner(QQuickItem* holder, RotationData record)
    {
        auto* const banner = AddComponent<RotationDatas>(NewObject("Banner", holder));
        banner->setRotationData(record);
        return banner;
    }
};

TEST_F(Home, ShowsTheBannersTheAreasAndTheUsersRows)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));

    QStringList banners;
    for (const QJsonValue banner : Catalogue()["banners"].toArray()) {
        if (banner["picType"].toInt() == HomePageEntry::BannerType)
            banners << banner["uuid"].toString();
    }
    // Built does not look at the carousel, so its banners get a wait of their own.
    ASSERT_TRUE(StepUntil([&] { return home->pictureCarousel->photos.size() == size_t(banners.size()); }));
    EXPECT_GE(banners.size(), 2);
    EXPECT_EQ(home->pictureCarousel->carouselBar->pictureCarouselPoints.size(), size_t(banners.size()));
    EXPECT_FALSE(home->pictureCarousel->collapsed());

    // A block for each area in order: six cards at most, and the way to all of them only when there are more.
    const QJsonArray areas = Catalogue()["areas"].toArray();
    const std::vector<HomePageCourseModulesData*> blocks = Blocks<HomePageCourseModulesData>(home);
    ASSERT_EQ(blocks.size(), size_t(areas.size()));
    bool someAreHidden = false;
    for (size_t i = 0; i < blocks.size(); ++i) {
        HomePageCourseModulesData* const block = blocks[i];
        // Block i is paired with area i. With six shown, an area of eight courses expects the
        // first six uuids and an active button; one of exactly six expects all of them and no
        // button.
        const QStringList courses = CoursesOfArea(areas[qsizetype(i)]["uuid"].toString());
        someAreHidden |= courses.size() > HomePageCourseModulesData::Shown;
        // The demo's content gives its texts in both languages; the backend answers in English here.
        const auto english = [](const QJsonValue& text) {
            return text.isObject() ? text["en"].toString() : text.toString();
        };
        EXPECT_EQ(block->titleCN.text(), english(areas[qsizetype(i)]["areaName"]));
        EXPECT_EQ(block->titleEN.text(), english(areas[qsizetype(i)]["areaEnglishName"]));
        // Built does not look at the cards either, so each block is waited for before its cards
        // are compared.
        ASSERT_TRUE(StepUntil([&] { return block->cards.status() != LoadState::Loading; }));
        EXPECT_EQ(CardsIn(block->content), courses.mid(0, HomePageCourseModulesData::Shown)) << i;
        EXPECT_EQ(block->UIButton.active(), courses.size() > HomePageCourseModulesData::Shown) << i;
    }
    // Without such an area, the button check above would only ever see the hidden case.
    EXPECT_TRUE(someAreHidden) << "the demo shows an area with more courses than its block";
    EXPECT_EQ(CardsIn(blocks.front()->content).value(0), "first-steps");

    // A new user has neither favourites nor history: each block says so, and offers no more.
    const std::vector<B02_CollectionAndHistory*> rows = Blocks<B02_CollectionAndHistory>(home);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->tital.text(), GameEntry::GetLocalText("collect"));
    EXPECT_EQ(rows[0]->nullText.text(), GameEntry::GetLocalText("You have not bookmarked the course"));
    EXPECT_EQ(rows[1]->tital.text(), GameEntry::GetLocalText("history"));
    EXPECT_EQ(rows[1]->nullText.text(), GameEntry::GetLocalText("You have not yet conducted the course training"));
    for (const B02_CollectionAndHistory* row : rows) {
        EXPECT_TRUE(row->nullText.active() && row->nullImage.active());
        EXPECT_FALSE(row->detailsButton.active());
    }
    EXPECT_TRUE(home->elastic());
}

TEST_F(Home, AFavouriteOnAnyCardRebuildsTheFavouriteRow)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));
    // The test keeps this block throughout, relying on favourite changes to rebuild the rows and
    // not the areas.
    const HomePageCourseModulesData* const popular = Blocks<HomePageCourseModulesData>(home).front();
    ASSERT_TRUE(StepUntil([&] { return CardsIn(popular->content).size() == HomePageCourseModulesData::Shown; }));
    const auto card = [&](int index) {
        return GetComponent<CourseToShowItemUI>(popular->content->childItems().at(index));
    };

    card(0)->_collect.setIsOn(true);
    const auto favourites = [&] {
        // The rows may be missing while they are being replaced. The placeholder then keeps a
        // half-built page from matching: "?" is no course's uuid, and its list has size 1, not 2.
        const std::vector<B02_CollectionAndHistory*> rows = Blocks<B02_CollectionAndHistory>(home);
        return rows.size() == 2 ? CardsIn(rows[0]->content) : QStringList{"?"};
    };
    ASSERT_TRUE(StepUntil([&] { return favourites() == QStringList{"first-steps"}; }));

    // Three favourites: the row shows the two latest and the way to all of them.
    card(1)->_collect.setIsOn(true);
    // Waiting for the second favourite before adding the third fixes their order, which the check
    // for the latest one depends on.
    ASSERT_TRUE(StepUntil([&] { return favourites().size() == 2; }));
    card(2)->_collect.setIsOn(true);
    const QString third = card(2)->CourseToShowInfo()->courseUuid;
    // The latest favourite comes first, so the third card's course at position 0 shows that the
    // row was rebuilt for it.
    ASSERT_TRUE(StepUntil([&] { return favourites().value(0) == third; }));
    ASSERT_TRUE(Built(home));
    const std::vector<B02_CollectionAndHistory*> rows = Blocks<B02_CollectionAndHistory>(home);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(favourites().size(), 2);
    EXPECT_TRUE(rows[0]->detailsButton.active());
    EXPECT_FALSE(rows[0]->nullText.active());
    EXPECT_TRUE(rows[1]->nullText.active());
}

TEST_F(Home, AFailedAreaListHidesTheLoadingPopUpAndOffersToTryAgain)
{
    backend.FailWithStatus("show/list", 500);
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(StepUntil([&] { return home->areas.status() == LoadState::Fail; }));
    EXPECT_TRUE(StepUntil([] { return !Popup("Loading"); }));
    EXPECT_TRUE(home->objects.empty());

    // The failure must be lifted before the button is pressed, or the retry would fail as well.
    backend.ClearFailures();
    emit home->RetryHome.clicked();
    ASSERT_TRUE(Built(home));
    EXPECT_EQ(home->areas.status(), LoadState::Success);
    EXPECT_EQ(Blocks<HomePageCourseModulesData>(home).size(), size_t(Catalogue()["areas"].toArray().size()));
}

TEST_F(Home, AFailedFavouriteRowEndsTheLoadingWithoutAskingForTheHistory)
{
    backend.FailWithStatus("getUserCollectCourse", 500);
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    // Built is no help here, as it waits for both rows or for a failed area list.
    ASSERT_TRUE(StepUntil([&] { return home->rows.status() == LoadState::Fail; }));
    EXPECT_TRUE(StepUntil([] { return !Popup("Loading"); }));
    EXPECT_TRUE(home->elastic());
    EXPECT_TRUE(Blocks<B02_CollectionAndHistory>(home).empty());
    EXPECT_FALSE(Blocks<HomePageCourseModulesData>(home).empty());
    // The history is requested only after the favourites have arrived, so their failure leaves no
    // history request at all. The area blocks load independently and stay.
    EXPECT_TRUE(backend.Requests("getUserHistoryCourse").isEmpty());
}

TEST_F(Home, OverlappingReloadsShowOnlyTheLatest)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));
    const size_t areas = Blocks<HomePageCourseModulesData>(home).size();

    // Two pulls while the first area list is slow: its reply comes last, and is not shown.
    backend.Delay("show/list", 400, BackendControl::Once);
    // The delay applies once, to the first of these two requests, so the second reply overtakes
    // it.
    home->RefreshHomePage();
    home->RefreshHomePage();
    ASSERT_TRUE(Built(home));
    Advance(1);
    // One request from opening the page and one from each pull make three, which shows that the
    // slow reply was really asked for.
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("show/list").size() == 3; }));
    // 600 ms outlasts the 400 ms delay, so the outdated reply has come in before the blocks are
    // counted.
    Pass(600);
    EXPECT_EQ(Blocks<HomePageCourseModulesData>(home).size(), areas);
    EXPECT_EQ(Blocks<B02_CollectionAndHistory>(home).size(), 2u);

    // Two favourite changes while the rows are slow give one pair of rows.
    backend.Delay("getUserCollectCourse", 300, BackendControl::Once);
    home->RefreshFavoriteAndHistory();
    home->RefreshFavoriteAndHistory();
    ASSERT_TRUE(Built(home));
    Pass(500);
    EXPECT_EQ(Blocks<B02_CollectionAndHistory>(home).size(), 2u);
    EXPECT_EQ(Blocks<HomePageCourseModulesData>(home).size(), areas);

    // After all those reloads a tap on the first banner, a course's, still asks for its course once.
    ASSERT_TRUE(StepUntil([&] { return !home->pictureCarousel->photos.empty(); }));
    ASSERT_EQ(GetComponent<RotationDatas>(home->pictureCarousel->photos[0])->rotationData().skipType, 1);
    // If each reload connected the button once more, this single tap would run the handler several
    // times and send several requests.
    emit GetComponent<RotationDatas>(home->pictureCarousel->photos[0])->button.clicked();
    // The details page that opens asks for its recommendations the same way: only the banner's request names it.
    const auto askedForTheCourse = [&] {
        // The first form field of a request carries the value asked for; requests with another
        // value there are not counted.
        int asked = 0;
        for (const QJsonValue request : backend.Requests("getCourseListByPage"))
            asked += request["fields"].toArray().at(0)["value"] == "first-steps";
        return asked;
    };
    ASSERT_TRUE(StepUntil([&] { return askedForTheCourse() > 0; }));
    Pass(200);
    EXPECT_EQ(askedForTheCourse(), 1);
}

TEST_F(Home, BannersJumpByTheirType)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));
    QQuickItem* const holder = NewObject("Banners", SceneManager::Instance().ActiveRoot());
    // JudgmentType is called directly, so the record alone decides what happens and no carousel
    // takes part.
    const auto jump = [&](RotationData record) { home->JudgmentType(Banner(holder, std::move(record))); };
    const auto onlyHomeShows = [&] { return GameEntry::UI->CurrentUIForm() == home && home->Visible(); };

    // None of these leaves the page, and the system is handed only web addresses. Each leaves a flow from outside.
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    for (const int type : {0, 2, 7}) {
        // Both flags are raised before each jump, so finding them false afterwards is the work of
        // that jump.
        sdk->Source = sdk->istrue = true;
        // The target is a well-formed web address on purpose: these types must leave even that
        // unopened, which the check of the opened addresses below covers.
        jump({.picId = 78, .skipType = type, .skipId = "https://example.com/"});
        EXPECT_FALSE(sdk->Source || sdk->istrue) << type;
    }
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "korvato://back", "example.com"})
        jump({.picId = 78, .skipType = 3, .skipId = address});
    jump({.picId = 78, .skipType = 3, .skipId = "https://example.com/offer?a=1"});
    // Comparing the whole list also proves that none of the earlier jumps handed anything to the
    // system.
    EXPECT_EQ(System().opened, QStringList{"https://example.com/offer?a=1"});
    EXPECT_TRUE(onlyHomeShows());

    // A course banner asks for its card and opens the course's details over the page.
    jump({.skipType = 1, .skipId = "first-steps"});
    ASSERT_TRUE(StepUntil([&] { return !backend.Requests("getCourseListByPage").isEmpty(); }));
    const QJsonValue asked = backend.Requests("getCourseListByPage").at(0);
    EXPECT_EQ(asked["fields"].toArray().at(0)["value"], "first-steps");
    const QString details = GetAssetBundleName(View_CourseDetails);
    ASSERT_TRUE(StepUntil([&] {
        const UIFormLogic* const page = GameEntry::UI->GetUIForm(details);
        return page && page->Visible();
    }));
    PressBack();
    ASSERT_TRUE(StepUntil(onlyHomeShows));

    // Two quick taps on an activity send one request; its failure arms it again.
    jump({.skipType = 5, .skipId = "no-such-activity"});
    jump({.skipType = 5, .skipId = "no-such-activity"});
    ASSERT_TRUE(StepUntil([&] { return home->_canJumpAvtive; }));
    EXPECT_EQ(backend.Requests("getJumpAddressByActivity").size(), 1);
    jump({.skipType = 5, .skipId = "no-such-activity"});
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("getJumpAddressByActivity").size() == 2; }));

    jump({.skipType = 4});
    EXPECT_TRUE(StepUntil([] {
        const UIFormLogic* const member = GameEntry::UI->GetUIForm(UIView_E01_Member);
        return member && member->Visible();
    }));
    EXPECT_FALSE(home->Visible());

    // The guide's banner opens the beginner's guide over the pages.
    jump({.skipType = 6});
    EXPECT_TRUE(StepUntil([] { return Popup("Beginners") != nullptr; }));
}

TEST_F(Home, TheWaysToAllCoursesOpenTheResultListOfTheirOwnList)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));
    const auto results = [] {
        // Null when the form is missing and also when it exists but is hidden, so a list that was
        // popped does not count as open.
        auto* const list =
            dynamic_cast<ShowSearchCourseUI*>(GameEntry::UI->GetUIForm(GetAssetBundleName(View_SearchResults)));
        return list && list->Visible() ? list : nullptr;
    };
    const HomePageCourseModulesData* area = nullptr;
    // Keeps the first block with an active button; once area is set, later blocks leave it alone.
    for (const HomePageCourseModulesData* block : Blocks<HomePageCourseModulesData>(home))
        area = area ? area : block->UIButton.active() ? block : nullptr;
    ASSERT_TRUE(area);
    QQuickItem* const more = area->item()->findChild<QQuickItem*>("GoToArea");
    ASSERT_TRUE(more);
    // The name alone would not say which area is meant, so the button is passed along, and the
    // checks below expect the list of the area it belongs to.
    ViewLayer::Instance().Broadcast({.ButtonName = "GoToArea", .Button = more});
    ASSERT_TRUE(results());
    EXPECT_FALSE(home->Visible());
    EXPECT_EQ(results()->_searchMessage.SearchType, ShowSearchCourseUI::SearchType::AreaUuid);
    EXPECT_EQ(results()->_searchMessage.WordOrID, area->homePageList().uuid);
    EXPECT_EQ(results()->_title.text(), area->homePageList().areaName);
    EXPECT_TRUE(results()->_searchMessage.ShowViewAllCourseBtn);
    GameEntry::UIStack->Pop(results());
    ASSERT_TRUE(home->Visible());

    // Row 0 is the favourites and row 1 the history. The rows are fetched again in each round
    // instead of being kept across the visit to the list.
    for (size_t row = 0; row < 2; ++row) {
        emit Blocks<B02_CollectionAndHistory>(home).at(row)->detailsButton.clicked();
        ASSERT_TRUE(results()) << row;
        EXPECT_EQ(results()->_searchMessage.SearchType,
                  row == 0 ? ShowSearchCourseUI::SearchType::Collect : ShowSearchCourseUI::SearchType::History);
        EXPECT_EQ(results()->_title.text(), GameEntry::GetLocalText(row == 0 ? "collect" : "history"));
        EXPECT_FALSE(results()->_searchMessage.ShowViewAllCourseBtn);
        GameEntry::UIStack->Pop(results());
        ASSERT_TRUE(home->Visible());
    }
}

TEST_F(Home, CountsAsSettledForTheBackKeyOnlyAfterASecondInView)
{
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(Built(home));
    GameEntry::UIStack->PushAndOpen(home, UIView_E01_Member);
    EXPECT_FALSE(home->Visible());
    EXPECT_FALSE(MiscUtils::isOpenHome);
    // Twice the needed time passes while the page is covered, and none of it may count.
    Advance(2);
    EXPECT_FALSE(MiscUtils::isOpenHome);

    GameEntry::UIStack->Pop(GameEntry::UI->GetUIForm(UIView_E01_Member));
    ASSERT_TRUE(home->Visible());
    // Counting starts from the page's return: 0.8 s is still short of a second, and 1.2 s is past
    // it.
    Advance(0.8f);
    EXPECT_FALSE(MiscUtils::isOpenHome);
    Advance(0.4f);
    EXPECT_TRUE(MiscUtils::isOpenHome);
}

TEST_F(Home, OffersTheQuestionnaireOncePerRun)
{
    // A minimal layout is enough, since only the form's being shown is tested. The layout and the
    // user's questionnaire setting must both be in place before the page opens, because the page
    // offers the form by itself.
    AddLayout(AssetKind::Form, UIView_F03_SelectDate, "Page { UIViewForm {} }");
    backend.Command("users", {{"questionnaire", "1"}});
    const auto questionnaire = [] {
        const UIFormLogic* const form = GameEntry::UI->GetUIForm(UIView_F03_SelectDate);
        return form && form->Visible();
    };
    HomePageEntry* const home = OpenHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(StepUntil(questionnaire));
    // Closing both forms lets the second OpenHome start the page afresh in the same run. The
    // backend still has the questionnaire switched on, so only the earlier offer can hold it back.
    GameEntry::UI->CloseUIForm(GameEntry::UI->GetUIForm(UIView_F03_SelectDate));
    GameEntry::UI->CloseUIForm(home);
    Frames(2);
    ASSERT_TRUE(OpenHome());
    // Frames pass before and after the page shows, to give a second questionnaire time to appear.
    Frames(10);
    EXPECT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_HomePage)->Visible(); }));
    Frames(10);
    EXPECT_FALSE(questionnaire());
}

// A base class of its own, so that the folder exists before HomeFixture is constructed with a path
// inside it. Bases are built in the order listed and destroyed in reverse, so the folder also
// outlives the backend.
struct CatalogueFolder {
    const QTemporaryDir folder;
};

/// Banners of the carousel's own: three of the home page's type, one of type 2 and none of type 9.
class Carousel : private CatalogueFolder, public HomeFixture {
protected:
    Carousel()
        : HomeFixture(WriteCatalogue(folder))
    {
    }

    static QString WriteCatalogue(const QTemporaryDir& folder)
    {
        QJsonArray banners;
        // Indices 0 to 2 give the home page's type with picId 1 to 3; index 3 gives picId 4 with
        // type 2. Areas and courses are left out, as the carousel has no need of them.
        for (int i = 0; i < 4; ++i)
            banners << QJsonObject{{"picId", i + 1},
                                   {"picType", i < 3 ? HomePageEntry::BannerType : 2},
                                   {"picTitle", QString("Banner %1").arg(i + 1)},
                                   {"picUrl", "@/media/none.png"},
                                   {"sortNo", i + 1},
                                   {"skipType", 2}};
        const QString path = folder.filePath("catalogue.json");
        WriteFile(path, QJsonDocument(QJsonObject{{"banners", banners}}).toJson());
        return path;
    }

    // Null when the page does not open, does not settle or gets no timer in time. The timer is
    // waited for last because the slide test counts its seconds from here.
    PictureCarousel* Loaded()
    {
        HomePageEntry* const home = OpenHome();
        if (!home || !Built(home))
            return nullptr;
        PictureCarousel* const carousel = home->pictureCarousel;
        return StepUntil([&] { return carousel->HasTimer(); }) ? carousel : nullptr;
    }

    QSizeF Dot(const PictureCarousel* carousel, size_t index) const
    {
        return carousel->carouselBar->pictureCarouselPoints.at(index)->rectTransform->size();
    }
};

TEST_F(Carousel, SlidesToTheNextBannerEverySixSecondsAndBackAfterTheLast)
{
    PictureCarousel* const carousel = Loaded();
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->photos.size(), 3u);
    const float width = float(carousel->photos[0]->width());
    ASSERT_GT(width, 0);
    ASSERT_EQ(carousel->PositionDatas().size(), 3u);
    // Positions grow to the right while the strip moves to the left. For a width of 700 the
    // positions are 0, 700 and 1400, and the strip stands at 0, -700 and -1400.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(carousel->PositionDatas()[k].x(), float(k) * width);
    EXPECT_FLOAT_EQ(carousel->AnchoredX(), 0);
    EXPECT_EQ(Dot(carousel, 0), PictureCarouselBar::SelectedSize);
    EXPECT_EQ(Dot(carousel, 1), PictureCarouselBar::NormalSize);

    // 5.5 s is short of the interval. The next step reaches 6 s and adds the length of a slide and
    // 0.1 s to spare, so the movement is over when the position is read.
    Advance(5.5f);
    EXPECT_FLOAT_EQ(carousel->AnchoredX(), 0);
    Advance(0.5f + PictureCarousel::SlideSeconds + 0.1f);
    EXPECT_NEAR(carousel->AnchoredX(), -width, 0.5f);
    EXPECT_EQ(Dot(carousel, 1), PictureCarouselBar::SelectedSize);
    EXPECT_EQ(Dot(carousel, 0), PictureCarouselBar::NormalSize);
    // The spare 0.1 s carries over, so steps of exactly 6 s end just after each following slide:
    // on the third banner, then back on the first.
    Advance(6);
    EXPECT_NEAR(carousel->AnchoredX(), -2 * width, 0.5f);
    Advance(6);
    EXPECT_NEAR(carousel->AnchoredX(), 0, 0.5f);

    // A drag holds it still, and the next slide comes a full interval after the drag ends.
    Advance(3);
    carousel->OnBeginDrag();
    Advance(4);
    carousel->OnDrag();
    Advance(4);
    EXPECT_NEAR(carousel->AnchoredX(), 0, 0.5f);
    carousel->OnEndDrag();
    // Timed from the end of the drag: still at 5.5 s, moved after 6 s. The 3 s from before the
    // drag are not credited.
    Advance(5.5f);
    EXPECT_NEAR(carousel->AnchoredX(), 0, 0.5f);
    Advance(0.5f + PictureCarousel::SlideSeconds + 0.1f);
    EXPECT_NEAR(carousel->AnchoredX(), -width, 0.5f);
}

TEST_F(Carousel, AReloadKeepsNothingOfTheLoadBefore)
{
    PictureCarousel* const carousel = Loaded();
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->carouselBar->pictureCarouselPoints.size(), 3u);

    // One banner: no dots, and the strip stays where it is.
    carousel->RefrshPic(2);
    ASSERT_TRUE(StepUntil([&] { return carousel->photos.size() == 1 && carousel->HasTimer(); }));
    EXPECT_TRUE(carousel->carouselBar->pictureCarouselPoints.empty());
    Advance(2 * PictureCarousel::SlideInterval);
    EXPECT_FLOAT_EQ(carousel->AnchoredX(), 0);

    // None: the carousel collapses, with neither dots nor timer; banners again bring it back.
    carousel->RefrshPic(9);
    ASSERT_TRUE(StepUntil([&] { return carousel->collapsed(); }));
    EXPECT_TRUE(carousel->photos.empty());
    EXPECT_TRUE(carousel->carouselBar->pictureCarouselPoints.empty());
    EXPECT_FALSE(carousel->HasTimer());
    carousel->RefrshPic(HomePageEntry::BannerType);
    ASSERT_TRUE(StepUntil([&] { return !carousel->collapsed() && carousel->HasTimer(); }));
    EXPECT_EQ(carousel->carouselBar->pictureCarouselPoints.size(), 3u);

    // A refresh that fails keeps the banners that show, with their dots and timer.
    backend.FailWithStatus("rotation/list", 500);
    // Counted before the refresh, to tell its request from those already sent.
    const int asked = int(backend.Requests("rotation/list").size());
    carousel->RefrshPic(HomePageEntry::BannerType);
    ASSERT_TRUE(StepUntil([&] { return int(backend.Requests("rotation/list").size()) > asked; }));
    // The failure has a moment to arrive: the banners must not go.
    EXPECT_FALSE(
        StepUntil([&] { return carousel->empty() || carousel->photos.size() != 3; }, std::chrono::milliseconds(1500)));
    EXPECT_EQ(carousel->carouselBar->pictureCarouselPoints.size(), 3u);
    EXPECT_TRUE(carousel->HasTimer());

    // A failure with nothing to keep: still shown, but empty, with neither dots nor timer.
    backend.ClearFailures();
    carousel->RefrshPic(9);
    ASSERT_TRUE(StepUntil([&] { return carousel->collapsed(); }));
    backend.FailWithStatus("rotation/list", 500);
    carousel->RefrshPic(HomePageEntry::BannerType);
    ASSERT_TRUE(StepUntil([&] { return carousel->empty(); }));
    // The two states differ: a successful load without banners collapses the carousel, while a
    // failed one with none to keep leaves it open and marks it empty.
    EXPECT_FALSE(carousel->collapsed());
    EXPECT_TRUE(carousel->photos.empty());
    EXPECT_TRUE(carousel->carouselBar->pictureCarouselPoints.empty());
    EXPECT_FALSE(carousel->HasTimer());
}

TEST_F(Carousel, ATappedBannerGoesToItsOwnerAndToAnalytics)
{
    // The address is set before Restart, and the scene and the login are set up again after it.
    // Analytics starts before the page opens, so it is running when the tap comes.
    settings.AnalyticsAddress = backend.HttpAddress() + "/analytics";
    Restart();
    LoadSceneWith("");
    GameEntry::UserData->SetUserLoginData({.token = backend.LogIn(), .version = "1.0.0"});
    Devices::Get<Analytics>().Start();
    PictureCarousel* const carousel = Loaded();
    ASSERT_TRUE(carousel);
    QList<int> tapped;
    // Assigned once the page is built, so nothing the page sets while loading can replace it.
    carousel->picAction = [&](RotationDatas* banner) {
        tapped << banner->rotationData().picId;
        EXPECT_TRUE(std::ranges::none_of(backend.Analytics(), [](const QJsonValue& record) {
            return record["event"] == "banner_click";
        })) << "the owner hears of it first";
    };
    // The handler runs within the emit, so the id is checked without a step; the analytics record
    // has to reach the backend and is waited for.
    emit GetComponent<RotationDatas>(carousel->photos[1])->button.clicked();
    EXPECT_EQ(tapped, QList<int>{2});
    const auto click = [&] {
        for (const QJsonValue record : backend.Analytics()) {
            if (record["event"] == "banner_click")
                return record.toObject();
        }
        return QJsonObject();
    };
    ASSERT_TRUE(StepUntil([&] { return !click().isEmpty(); }));
    const QJsonObject properties = click()["properties"].toObject();
    // photos[1] is the banner made at index 1, with picId 2 and the title "Banner 2". Its id and
    // number arrive as strings, although picId is an int.
    EXPECT_EQ(properties["banner_title"], "Banner 2");
    EXPECT_EQ(properties["banner_id"], "2");
    EXPECT_EQ(properties["banner_number"], "2");
}

} // namespace

TEST_F(Carousel, TheSimplerCarouselsLoadBannersAndDotsAndKeepNoneOfAFailedLoad)
{
    // The template's carouselPoint is invisible, so InsCarousePoint has to show each dot it makes,
    // and the visibility check below would fail if it only copied the template.
    AddLayout(AssetKind::Template, "Carousels", R"(import Korvato.Training
        Item {
            width: 750
            height: 300
            HomePageCarouselListCtrl {
                insObject: Component { BannerItem {} }
                bannerParent: banners
                carouselBar: bar
            }
            PictureCarouselNew {
                carouselPoint: Component { Rectangle { visible: false } }
                pointParent: points
            }
            Row { id: banners }
            Row {
                id: dots
                PictureCarouselBar {
                    id: bar
                    insPoint: Component { Rectangle {} }
                    insParent: dots
                }
            }
            Row { id: points }
        })");
    QQuickItem* const carousels =
        Assets::Instance().Instantiate(AssetKind::Template, "Carousels", SceneManager::Instance().ActiveRoot());
    ASSERT_TRUE(carousels);
    auto* const list = GetComponent<HomePageCarouselListCtrl>(carousels);
    auto* const dots = GetComponent<PictureCarouselNew>(carousels);
    ASSERT_TRUE(list && dots);

    QList<int> tapped;
    list->picAction = [&](RotationDatas* banner) { tapped << banner->rotationData().picId; };
    list->RefrshPic(HomePageEntry::BannerType);
    ASSERT_TRUE(StepUntil([&] { return list->photos.size() == 3; }));
    EXPECT_EQ(list->carouselBar->pictureCarouselPoints.size(), 3u);
    emit GetComponent<RotationDatas>(list->photos[2])->button.clicked();
    EXPECT_EQ(tapped, QList<int>{3});

    backend.FailWithStatus("rotation/list", 500);
    list->RefrshPic(HomePageEntry::BannerType);
    ASSERT_TRUE(StepUntil([&] { return !backend.Requests("rotation/list").isEmpty(); }));
    Pass(200);
    // PictureCarousel keeps its banners through a failed refresh; this one is left with neither
    // banners nor dots.
    EXPECT_TRUE(list->photos.empty());
    EXPECT_TRUE(list->carouselBar->pictureCarouselPoints.empty());

    // Dots alone: made shown, one of them selected, and a selection beyond them changes nothing.
    dots->InsCarousePoint(3);
    ASSERT_EQ(dots->carouselPointsRectTransform.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(dots->carouselPointsRectTransform, [](auto& dot) { return dot->isVisible(); }));
    dots->SelectPoint(1);
    EXPECT_EQ(dots->carouselPointsRectTransform[1]->size(), PictureCarouselNew::PointSelectSize);
    EXPECT_EQ(dots->carouselPointsRectTransform[0]->size(), PictureCarouselNew::PointNormalSize);
    // With three dots the valid indices are 0 to 2, so 3 is ignored and dot 1 keeps the selected
    // size.
    dots->SelectPoint(3);
    EXPECT_EQ(dots->carouselPointsRectTransform[1]->size(), PictureCarouselNew::PointSelectSize);
    // A second call replaces the dots instead of adding to them: two, not five. The parent's
    // children are counted after Frames() to make sure that the old dots have left it too.
    dots->InsCarousePoint(2);
    Frames();
    EXPECT_EQ(dots->carouselPointsRectTransform.size(), 2u);
    EXPECT_EQ(dots->pointParent->childItems().size(), 2);
}
