/*
 * Builds the home page from a banner carousel, one block for each area, a total block and the
 * user's rows of favourites and history, and opens the pages that taps lead to. Init starts the
 * carousel and the area request; the area reply builds the blocks and then starts the two requests
 * for the rows, one after the other. The counters m_build and m_rows let only the newest round of
 * each act on its replies. Blocks are listed in objects, and the two rows in
 * FavoriteAndHistoryParents as well.
 */
#include "HomePageEntry.h"

#include "HomeBlocks.h"
#include "PictureCarousel.h"
#include "backend/DeploymentSettings.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/Analytics.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/CourseRecords.h"
#include "backend/records/ProfileRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "device/web/H5UIView.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/MiscUtils.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/widgets/scrolling/ListEdges.h"
#include "training/catalogue/ButtonJumpUtility.h"
#include "training/search/ShowSearchCourseUI.h"

using namespace UIFormAssetNames;

void HomePageEntry::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    if (downRefresh)
        downRefresh->DropDownEndReleaseStatus.Add(this, [this] { RefreshHomePage(); });
    if (pictureCarousel) {
        pictureCarousel->picAction = [this](RotationDatas* banner) { JudgmentType(banner); };
        pictureCarousel->InitData();
    }
    RetryHome.OnClick(this, [this] { RefreshHomePage(); });
    Init();
    ThirdPartySdkManager::Instance()->Init();
    Devices::Get<Analytics>().SetLoginId(GameEntry::UserData->GetUserInfo().userInfo.uuid);
    Screen::Instance().setNeverSleep(true);
}

void HomePageEntry::Init()
{
    // This stays up over the whole chain of requests. It is hidden when the areas fail, or in
    // FinishFavoriteAndHistory once the rows have succeeded or failed.
    GameEntry::UIStack->ShowLoadingPop("Loading...");
    InsPictureCarousel();
    InsCourseModules();
    Screen::Instance().setNeverSleep(true);
}

void HomePageEntry::InsPictureCarousel()
{
    if (pictureCarousel)
        pictureCarousel->RefrshPic(BannerType);
}

void HomePageEntry::InsCourseModules()
{
    // Numbers this round, and the callbacks keep the number. If the user refreshes twice, the
    // first round holds 1 and the second 2; a late reply to the first finds m_build at 2 and is
    // dropped.
    const int build = ++m_build;
    // A refresh keeps the areas that show until new ones have come.
    std::erase(objects, nullptr);
    // Pointers to destroyed blocks have just been removed, so whatever is left is a block that
    // still exists.
    const bool refreshing = !objects.empty();
    if (!refreshing)
        areas.setStatus(LoadState::Loading);
    // The page is built once a scene: a reply counts even while another tab shows.
    KorvatoWebAPI::ShowHomePageList(WhileAlive([this, build](const JHomePageList& reply) {
                                        if (build == m_build)
                                            OnAreas(reply);
                                    }),
                                    WhileAlive([this, build, refreshing](const ResponseData&) {
                                        // An outdated failure must also leave the loading pop
                                        // alone, since the newer round still needs it.
                                        if (build != m_build)
                                            return;
                                        // The rows are not requested after a failure here, so
                                        // FinishFavoriteAndHistory will not come to hide the pop.
                                        GameEntry::UIStack->HideLoadingPop();
                                        // After a failed refresh the status of areas is left as it
                                        // was, so the old blocks are not replaced by the failure
                                        // state.
                                        if (refreshing)
                                            ToastRefreshFailed();
                                        else
                                            areas.setStatus(LoadState::Fail);
                                    }));
}

void HomePageEntry::ToastRefreshFailed()
{
    GameEntry::UIStack->ShowToastPopWidthLocalText("The page could not be refreshed");
}

void HomePageEntry::OnAreas(const JHomePageList& reply)
{
    // The user's rows stay, below the new areas, until their own refresh has come.
    const std::vector<QPointer<QQuickItem>> kept = FavoriteAndHistoryParents;
    // Destroys the old area blocks and the total block, which have no place in kept.
    for (const QPointer<QQuickItem>& block : objects) {
        if (std::ranges::find(kept, block) == kept.end())
            DestroyBlock(block);
    }
    // The list starts again with the kept rows alone, and AddBlock appends the new blocks to it.
    objects = kept;
    // An empty reply is no failure: the total block and the rows are still built below.
    areas.setStatus(reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    QQuickItem* last = nullptr;
    for (const HomePageListDataItem& area : reply.data) {
        QQuickItem* const block = AddBlock(courseModules);
        if (HomePageCourseModulesData* const data = block ? GetComponent<HomePageCourseModulesData>(block) : nullptr)
            data->SethomePageList(area);
        // Moves on only when a block was made, so the rows can be placed after the last one that
        // exists.
        last = block ? block : last;
    }
    if (QQuickItem* const total = AddBlock(myTotal)) {
        // The block gets a pointer to the page's own rows state and not a copy, so later changes
        // of its status reach the block.
        total->setProperty("rows", QVariant::fromValue(&rows));
        last = total;
    }
    // New blocks come after the kept rows among the children of instantiateParent, so the rows
    // have to be moved down. With rows F and H, areas A and B and total T, the order F H A B T
    // becomes A B T F H; setting last to each moved row keeps F before H.
    for (const QPointer<QQuickItem>& row : kept) {
        if (row && last) {
            row->stackAfter(last);
            last = row;
        }
    }
    InsFavoriteAndHistory();
}

QQuickItem* HomePageEntry::AddBlock(QQmlComponent* layout)
{
    // A layout that yields no item is not listed, and callers get null and must check for it.
    QQuickItem* const block = Assets::Instantiate(layout, instantiateParent);
    if (block)
        objects.emplace_back(block);
    return block;
}

void HomePageEntry::DestroyBlock(QQuickItem* block)
{
    if (!block)
        return;
    // The cards go back to the pool first; destroying the block would end them.
    if (auto* const area = GetComponent<HomePageCourseModulesData>(block))
        area->Recycle();
    if (auto* const row = GetComponent<B02_CollectionAndHistory>(block))
        row->Recycle();
    // The total block has neither component, so it is destroyed without giving anything back.
    Destroy(block);
}

void HomePageEntry::InsFavoriteAndHistory()
{
    // The rows that show stay until both lists have come: a refresh that fails keeps them.
    std::erase(FavoriteAndHistoryParents, nullptr);
    const bool refreshing = !FavoriteAndHistoryParents.empty();
    // The rows have a counter of their own because RefreshFavoriteAndHistory can reload them
    // without a new area round.
    const int rows = ++m_rows;
    // Turned on again in FinishFavoriteAndHistory, so each way out of the current round has to end
    // there. A dropped reply may skip it, as the newer round will call it.
    setElastic(false);
    // The local number hides the member of the same name, hence this->.
    if (!refreshing)
        this->rows.setStatus(LoadState::Loading);
    // Serves both requests, so either failure ends the round. With rows on show it gives a toast
    // and the status goes back to success; with none, the status becomes Fail.
    const auto failed = WhileAlive([this, rows, refreshing](const ResponseData&) {
        if (rows != m_rows)
            return;
        if (refreshing) {
            ToastRefreshFailed();
            FinishFavoriteAndHistory(false);
        } else {
            FinishFavoriteAndHistory(true);
        }
    });
    // Asks for three records although a row shows two; the third tells the row that there are
    // more. The history is requested only after the favourites have come, so that both lists are
    // at hand before any row is touched.
    KorvatoWebAPI::GetUserCollectCourse(
        1, 3, WhileAlive([this, rows, failed](const CourseToShowListInfo& favourites) {
            if (rows != m_rows)
                return;
            KorvatoWebAPI::GetUserHistoryCourse(
                1, 3, WhileAlive([this, rows, favourites](const CourseToShowListInfo& history) {
                    if (rows != m_rows)
                        return;
                    // The old rows go and the new ones come within one callback, with no request
                    // in between that could fail and leave the page without rows.
                    RemoveFavoriteAndHistory();
                    AssignFavoriteAndHistory(GameEntry::GetLocalText("collect"),
                                             GameEntry::GetLocalText("You have not bookmarked the course"), favourites,
                                             &HomePageEntry::FavoritesButton);
                    AssignFavoriteAndHistory(GameEntry::GetLocalText("history"),
                                             GameEntry::GetLocalText("You have not yet conducted the course training"),
                                             history, &HomePageEntry::HistorysButton);
                    FinishFavoriteAndHistory(false);
                }),
                failed);
        }),
        failed);
}

void HomePageEntry::AssignFavoriteAndHistory(const QString& title, const QString& emptyText,
                                             const CourseToShowListInfo& reply, void (HomePageEntry::*more)())
{
    QQuickItem* const block = AddBlock(favoriteHistoryModules);
    if (!block)
        return;
    // The row is now in both lists: objects for the page as a whole, this one so that it can be
    // replaced by itself.
    FavoriteAndHistoryParents.emplace_back(block);
    B02_CollectionAndHistory* const row = GetComponent<B02_CollectionAndHistory>(block);
    if (!row)
        return;
    // Must be set before Fill, which spawns the cards under this name.
    row->course = favoriteHistory;
    row->Fill(title, emptyText, reply.data);
    // The method passed as more decides which list the button opens, favourites or history.
    row->detailsButton.OnClick(this, [this, more] { (this->*more)(); });
}

void HomePageEntry::FinishFavoriteAndHistory(bool failed)
{
    rows.setStatus(failed ? LoadState::Fail : LoadState::Success);
    GameEntry::UIStack->HideLoadingPop();
    setElastic(true);
}

void HomePageEntry::RemoveFavoriteAndHistory()
{
    // The destroyed rows stay in objects as pointers that turn null, and InsCourseModules clears
    // them out in its next round.
    for (const QPointer<QQuickItem>& block : FavoriteAndHistoryParents)
        DestroyBlock(block);
    FavoriteAndHistoryParents.clear();
}

void HomePageEntry::RefreshFavoriteAndHistory()
{
    std::erase(FavoriteAndHistoryParents, nullptr);
    // Before the first area reply there are none: that reply builds the rows.
    if (!FavoriteAndHistoryParents.empty())
        InsFavoriteAndHistory();
}

void HomePageEntry::RefreshHomePage()
{
    // What shows stays until the new replies have come.
    Init();
}

void HomePageEntry::FavoritesButton()
{
    PushAndOpen(GetAssetBundleName(View_SearchResults), SearchUIMessage(ShowSearchCourseUI::SearchType::Collect));
}

void HomePageEntry::HistorysButton()
{
    PushAndOpen(GetAssetBundleName(View_SearchResults), SearchUIMessage(ShowSearchCourseUI::SearchType::History));
}

void HomePageEntry::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Lets activity banners work again on each opening, even if an earlier jump has had no reply
    // yet.
    _canJumpAvtive = true;
    ShowNewcomer();
    RefreshFavoriteAndHistory();
    // Matched by the Unsubscribe in OnClose, so collect events refresh the rows only between
    // opening and closing. The refresh above makes up for changes while the page was closed.
    GameEntry::Event->Subscribe(this, &HomePageEntry::CollectEvent);
    Screen::Instance().setNeverSleep(true);
    // OnOpen can run many times on the same page, and each OnClick adds a connection. Without
    // this, one click after the second opening would call BtdEvent twice.
    QObject::disconnect(&BtdBtn, &ButtonState::clicked, nullptr, nullptr);
    BtdBtn.OnClick(this, [this] { BtdEvent(); });
}

void HomePageEntry::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    GameEntry::Event->Unsubscribe<OnCollectEvent>(this);
}

void HomePageEntry::CollectEvent(const OnCollectEvent&)
{
    RefreshFavoriteAndHistory();
}

void HomePageEntry::ShowNewcomer()
{
    KorvatoWebAPI::NewEvaluationGet(WhileOpen([this](const BoolResponse& reply) {
        // ShowPop is checked when the reply comes, not when the request goes out, so two requests
        // under way still open the date page once.
        if (!reply.data || ShowPop)
            return;
        ShowPop = true;
        PushAndOpen(UIView_F03_SelectDate);
    }));
}

void HomePageEntry::BtdEvent()
{
    GameStart::Open({Deployment().PartnerPageTitle, ThirdPartySdkManager::Instance()->ZmkUrl});
}

void HomePageEntry::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Ends a wait from an earlier showing. Otherwise a page hidden within that second would still
    // set isOpenHome while out of view.
    m_settle.Stop();
    // The back key counts towards quitting only once the page has been in view for a second.
    MiscUtils::isOpenHome = false;
    if (visible) {
        GameEntry::UI->VerticalScreen();
        ThirdPartySdkManager::SetVerticalBarScreen();
        m_settle = StartCoroutine(SettleAsHome());
    }
    BrennoltExtension::ResetVerticalPosition(scroll);
}

Routine HomePageEntry::SettleAsHome()
{
    // If the routine is stopped during this wait, the flag below stays false.
    co_await Seconds(1);
    MiscUtils::isOpenHome = true;
}

void HomePageEntry::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // Every button message is offered to the course jump first; the rest of this method deals with
    // the area button alone.
    ButtonJumpUtility::GoToCourseDetial(message, this);
    if (message.ButtonName != "GoToArea")
        return;
    // The message names just the button, so the area is found by climbing from it to the nearest
    // item that carries the block's data. Without such an item nothing opens.
    for (const QQuickItem* above = message.Button; above; above = above->parentItem()) {
        if (const auto* const block = GetComponent<HomePageCourseModulesData>(above)) {
            const HomePageListDataItem& area = block->homePageList();
            PushAndOpen(GetAssetBundleName(View_SearchResults),
                        SearchUIMessage(ShowSearchCourseUI::SearchType::AreaUuid, area.areaName, area.uuid, {}, true));
            return;
        }
    }
}

void HomePageEntry::JudgmentType(RotationDatas* banner)
{
    if (!banner)
        return;
    // A flow that came from outside ends when the user jumps elsewhere.
    ThirdPartySdkManager::Instance()->LeaveOutsideFlow();
    const RotationData record = banner->rotationData();
    switch (record.skipType) {
    case RotationData::JumpCourse:
        // The details page takes a course record, not an id, so the record is fetched first; an
        // empty reply opens nothing.
        KorvatoWebAPI::GetCourseToShowInfoFormCourseUuid(
            record.skipId, WhileOpen([this](const CourseToShowListInfo& reply) {
                if (!reply.data.isEmpty())
                    PushAndOpen(GetAssetBundleName(View_CourseDetails), reply.data.first());
            }));
        break;
    case RotationData::JumpWebPage:
        // The picture's id chooses how the page is opened: in the system's browser, through
        // GameStart, or on the app's own H5 page.
        if (record.picId == RotationData::SystemBrowserPicId) {
            // The system is handed web addresses only: anything else could start another program.
            const QUrl address(record.skipId);
            if (H5UIView::MayOpenWithSystem(address))
                Devices::Get<SystemServices>().OpenUrl(address);
            else
                Log::Warning("A banner's address is not a web address: " + record.skipId);
        } else if (record.picId == RotationData::WebHostPicId) {
            GameStart::Open({record.picTitle, record.skipId});
        } else {
            PushAndOpen(GetAssetBundleName(H5),
                        H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, record.picTitle, record.skipId));
        }
        break;
    case RotationData::JumpMembership: PushAndOpen(UIView_E01_Member); break;
    case RotationData::JumpActivity:
        if (!_canJumpAvtive)
            return;
        // Blocks further taps while the address is being fetched, so two quick taps open one page.
        _canJumpAvtive = false;
        // Both callbacks have to set the flag again, or activity banners would stay dead until the
        // next OnOpen. They are bound to the page's life, and Visible() is tested separately, so
        // the flag is restored even when the page is out of view. The title is captured by value
        // because record ends with this method.
        KorvatoWebAPI::GetJumpAddressByActivity(
            record.skipId, WhileAlive([this, title = record.picTitle](const StringResponse& reply) {
                _canJumpAvtive = true;
                if (!reply.data.isEmpty() && Visible())
                    PushAndOpen(GetAssetBundleName(H5),
                                H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, title, reply.data));
            }),
            WhileAlive([this](const ResponseData&) { _canJumpAvtive = true; }));
        break;
    case RotationData::JumpGuide: UIPopup::ShowPopup("Beginners"); break;
    // An unknown type opens nothing, though the outside flow has already been left by then.
    default: break;
    }
}
