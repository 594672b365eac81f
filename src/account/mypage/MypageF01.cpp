/*
 * Fills the Me tab: course rows, three switchable course lists, the sliding panel that holds them
 * and the page's figures. The page's OnInit and OnOpen are passed on to the lists through
 * F01_1MyClass::Instance, and each time the page shows it asks again for its figures and reloads
 * the current list. A list load runs from Show, which resets the adapter and hands it a fetch
 * callback, to Fetch, which passes the records back through the adapter's completion. Replies can
 * arrive late, so the lists compare a counter, and the page wraps its callbacks in WhileOpen.
 */
#include "MypageF01.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Texts.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/MiscUtils.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/lists/WebImage.h"
#include "ui/text/Format.h"

#include <QQuickItem>

#include <cmath>

using namespace UIFormAssetNames;

// Makes the card once and returns the same one on later fillings. A null result tells SetData to
// fill the row's own fields instead.
QQuickItem* F01_PagedCourseItem::Card()
{
    if (!m_cardTried && m_cardSlot) {
        // Set before the template is looked up, so a missing template costs one attempt per row
        // and not one per filling. Without a slot the flag stays clear, and a later filling can
        // still try.
        m_cardTried = true;
        if (QQmlComponent* const layout =
                Assets::Instance().Layout(AssetKind::Template, FitnessPrefabName::CourseToShowItem1)) {
            m_card = Assets::Instantiate(layout, m_cardSlot, {{"width", m_cardSlot->width()}});
            // The card is the connection's context object, so the connection ends with the card
            // and the captured pointer is not used after it.
            if (m_card)
                QObject::connect(m_cardSlot, &QQuickItem::widthChanged, m_card,
                                 [card = m_card.data(), slot = m_cardSlot] { card->setWidth(slot->width()); });
        }
        CardShown.setActive(m_card != nullptr);
    }
    return m_card;
}

void F01_PagedCourseItem::SetData(const QVariant& model, int index)
{
    if (!model.canConvert<MyCourseRecord>())
        return;
    const CourseToShowInfo course = model.value<MyCourseRecord>().course;
    courseData = course;
    // The card's component takes the bare CourseToShowInfo, so the course is unwrapped from
    // MyCourseRecord first. With a card, the row's own cover, name and labels are left unfilled.
    if (QQuickItem* const card = Card()) {
        if (IPagedListItem* const filling = GetComponent<IPagedListItem>(card))
            filling->SetData(QVariant::fromValue(course), index);
        return;
    }
    // A recycled row must not keep the cover of the course it showed before.
    cover.setImage({});
    WebImage::SetWebImage(m_coverImage, course.coverOssUuidUrl);
    name.setText(course.courseName);
    teacher.setText(course.teacherNickName);
    labels.setText(course.courseShowLabels.join(QStringLiteral(" · ")));
    paid.setActive(course.isPayView == "1");
}

void F01_1MyClass::Awake()
{
    Instance = this;
    // Changing tabs turns one toggle off and another on; reacting to the on side alone gives one
    // load per change.
    FavoritesButton.OnValueChanged(this, [this](bool on) {
        if (on)
            ShowCollectData();
    });
    HistoryButton.OnValueChanged(this, [this](bool on) {
        if (on)
            ShowHistoryData();
    });
    PaidButton.OnValueChanged(this, [this](bool on) {
        if (on)
            ShowPaidData();
    });
    RetryCourses.OnClick(this, [this] {
        // The exchange empties m_owed before the new request goes out, so a second press does
        // nothing until another failure stores a completion again.
        if (m_owed)
            Fetch(std::exchange(m_owed, {}));
    });
}

// The first load waits for this call. An OnOpen that comes earlier sets the toggles and leaves the
// loading to Start.
void F01_1MyClass::Start()
{
    m_started = true;
    if (pagedListAdapter)
        ShowCollectData();
}

void F01_1MyClass::OnInit()
{
    GameEntry::Event->Subscribe<OnCollectEvent>(this, [this](const OnCollectEvent& event) { CollectEvent(event); });
}

void F01_1MyClass::OnOpen()
{
    // Set without notifying, because the toggle handlers would otherwise start a load of their own
    // beside the one below.
    FavoritesButton.SetIsOnWithoutNotify(true);
    HistoryButton.SetIsOnWithoutNotify(false);
    PaidButton.SetIsOnWithoutNotify(false);
    if (m_started)
        ShowCollectData();
}

void F01_1MyClass::CollectEvent(const OnCollectEvent&)
{
    // The other tabs need no reload here: Show fetches from the first page whenever a tab is
    // selected, so favourites are fresh when the user returns to them.
    if (btnsAction == ButtonsAction::Favorites)
        ShowCollectData();
}

void F01_1MyClass::Show(ButtonsAction tab)
{
    btnsAction = tab;
    // Makes replies still under way stale: a request sent at count 3 finds 4 on its return and
    // drops its result. The completion kept for a retry belongs to the old rows too, so it is
    // cleared as well.
    ++m_shown;
    m_owed = {};
    CoursesState.setStatus(LoadState::None);
    // Indexed by the value of the tab, so the texts must keep the order of ButtonsAction; Paid,
    // with value 2, takes the third.
    static const QString empty[] = {TEXT_KEY("You have not bookmarked the course"),
                                    TEXT_KEY("You have not yet conducted the course training"),
                                    TEXT_KEY("You have not paid for the course")};
    NullMessge.setText(GameEntry::GetLocalText(empty[int(tab)]));
    if (!pagedListAdapter)
        return;
    // Whatever the tab shown before still owes is dropped with its rows.
    pagedListAdapter->ResetList();
    pagedListAdapter->StartFeach = [this](KorvatoPagedListAdapter::Completion done) { Fetch(std::move(done)); };
}

void F01_1MyClass::Fetch(KorvatoPagedListAdapter::Completion done)
{
    // The row count at the time of asking decides both the page number and, in the reply, whether
    // the list counts as empty.
    const int rows = pagedListAdapter ? pagedListAdapter->ItemCount() : 0;
    const int shown = m_shown;
    CoursesState.setStatus(LoadState::Loading);
    const auto ok = WhileAlive([this, done, rows, shown](const CourseToShowListInfo& reply) {
        if (shown != m_shown)
            return;
        // Only a list without rows is empty: a last page that brings nothing leaves the rows alone.
        CoursesState.setStatus(rows == 0 && reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
        QVariantList records;
        for (const CourseToShowInfo& course : reply.data)
            records << QVariant::fromValue(MyCourseRecord{course});
        // A reply for page 3 of 3 ends the list. An empty page ends it too, whatever the total
        // says, or the same page would be asked for again. The records are passed by address and
        // live until this callback returns.
        done(&records, reply.pageNum >= reply.totalPage || reply.data.isEmpty());
        if (loadOverAction)
            loadOverAction();
    });
    const auto fail = WhileAlive([this, done, shown](const ResponseData&) {
        if (shown != m_shown)
            return;
        // The completion is kept for RetryCourses. The failed page added no rows, so the retry
        // works out the same page number.
        m_owed = done;
        CoursesState.setStatus(LoadState::Fail);
    });
    // Pages count from 1: no rows ask for page 1, 6 rows for page 2 and 12 rows for page 3.
    const int page = rows / PageSize + 1;
    switch (btnsAction) {
    case ButtonsAction::Favorites: KorvatoWebAPI::GetUserCollectCourse(page, PageSize, ok, fail); break;
    case ButtonsAction::History: KorvatoWebAPI::GetUserHistoryCourse(page, PageSize, ok, fail); break;
    case ButtonsAction::Paid: KorvatoWebAPI::GetUserBuyCourse(page, PageSize, ok, fail); break;
    }
}

qreal StartDrage::Dragged(qreal y) const
{
    if (!image || !image1)
        return y;
    // Taking the smaller and larger y keeps the bounds in the order std::clamp requires, whichever
    // stop is higher. With stops at 120 and 480, a drag to 600 gives 480 and one to 50 gives 120.
    return std::clamp(y, std::min(image->y(), image1->y()), std::max(image->y(), image1->y()));
}

void StartDrage::Released()
{
    QQuickItem* const panel = item();
    if (!panel || !animationNew || !image || !image1)
        return;
    // The value is null when the animation has no position track yet, and then one is made.
    CommonAnimationPoint* track = animationNew->pointAnimationList.value(0);
    if (!track)
        track = animationNew->CreatePointAnimation({}, CommonAnimationPoint::TransformSelf, true, 0);
    const qreal stop = IsDownDrag ? image1->y() : image->y();
    // The slide starts where the drag left the panel. Both keys share x and z, so the movement is
    // vertical.
    track->pointList = {QVector3D(float(panel->x()), float(panel->y()), float(panel->z())),
                        QVector3D(float(panel->x()), float(stop), float(panel->z()))};
    // Turned round after the stop has been chosen, so this release still uses the old direction.
    IsDownDrag = !IsDownDrag;
    emit stopsChanged();
    animationNew->lastEndAction = WhileAlive([this] { setSliding(false); });
    // Set before playing, so that an end action that runs at once has the last word.
    setSliding(true);
    animationNew->PlayAll();
    // With nothing playing there is no end to wait for, so sliding is cleared here.
    if (animationNew->CurrentPlayingCount() == 0)
        setSliding(false);
}

QString MypageF01::RankingShow(int rank)
{
    // Rank 100 is shown as a number, while 101 and 0 give the words.
    if (rank != 0 && rank <= 100)
        return QString::number(rank);
    return GameEntry::GetLocalText("No ranking");
}

// Both shares are multiplied: 3 of 5 days and 200 of 400 calories give 0.6 × 0.5 × 100 = 30.
// Calories that cannot be read as a number count as 0.
float MypageF01::RingValue(int weekLoginNum, const QString& calorieDay, int targetWeek, int targetCalories)
{
    bool isNumber = false;
    const float calories = calorieDay.trimmed().toFloat(&isNumber);
    float value =
        (float(weekLoginNum) / float(targetWeek)) * ((isNumber ? calories : 0.0f) / float(targetCalories)) * 100.0f;
    // A goal of zero divides by zero and yields infinity or NaN, which would otherwise reach the
    // ring and the rounded percentage.
    if (!std::isfinite(value))
        value = 0;
    return std::min(value, 100.0f);
}

void MypageF01::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    const auto push = [this](ButtonState& button, const QString& form) {
        // The form name is captured by value because the handler outlives this call.
        button.OnClick(this, [this, form] { PushAndOpen(form); });
    };
    // The goal form opens over the page, which stays as it is beneath.
    SetGoalButton.OnClick(this, [] { GameEntry::UI->OpenUIForm(UIView_F01_2_SelectSetTarget); });
    push(fitnessRankingButton, GetAssetBundleNameMy(UIView_F02_1_FitnessTimeRanking));
    consumebutton.OnClick(this, [this] {
        // Passes a pointer to the page's own totals, not a copy, so later changes by SetDatas show
        // through it. The QPointer turns null if the object is destroyed.
        PushAndOpen(GetAssetBundleNameMy(UIView_F02_ConsumeDetails), QPointer<HistoricalData>(&historicalData));
    });
    push(HistoryDataButton, GetAssetBundleNameMy(UIView_F02_3_HistoricalData));
    push(SystemNewsButton, GetAssetBundleNameMy(UIView_F00_MessageType));
    push(SettingHome, UIView_E00_SettingHome);
    push(mySetPageButton, UIView_E02_1_PersonalData);
    push(MyGroups, UIView_E05_1_MyGroup);
    RetryFigures.OnClick(this, [this] { Refresh(); });
    FiguresFailed.setActive(false);
    if (F01_1MyClass* const lists = F01_1MyClass::Instance) {
        lists->loadOverAction = [] {};
        lists->OnInit();
    }
}

void MypageF01::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (F01_1MyClass* const lists = F01_1MyClass::Instance)
        lists->OnOpen();
    MiscUtils::isF01_Data = true;
}

void MypageF01::OnReveal()
{
    UIViewForm::OnReveal();
    // The back press that revealed the tab does not count towards quitting.
    GameEntry::UIStack->index = UIStack::RootJustRevealed;
    MiscUtils::isF01_Data = true;
}

void MypageF01::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Stops the wait of an earlier showing; otherwise hiding the page within a second would let
    // SettleAsRootPage set the flag again.
    m_settle.Stop();
    if (!visible) {
        MiscUtils::isF01_Data = false;
        return;
    }
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    UpToTop();
    Refresh();
    // Back from a page that may have changed them, the lists come fresh from the first page.
    if (F01_1MyClass* const lists = F01_1MyClass::Instance;
        lists && lists->pagedListAdapter && lists->pagedListAdapter->IsInitialized()) {
        // Calls the current tab's own loader, so the user returns to the list that was open and
        // not to favourites.
        switch (lists->btnsAction) {
        case F01_1MyClass::ButtonsAction::Favorites: lists->ShowCollectData(); break;
        case F01_1MyClass::ButtonsAction::History: lists->ShowHistoryData(); break;
        case F01_1MyClass::ButtonsAction::Paid: lists->ShowPaidData(); break;
        }
    }
    m_settle = StartCoroutine(SettleAsRootPage());
}

Routine MypageF01::SettleAsRootPage()
{
    co_await Seconds(1);
    MiscUtils::isF01_Data = true;
}

void MypageF01::UpToTop()
{
    if (m_scrollArea)
        m_scrollArea->setProperty("contentY", 0);
}

void MypageF01::Refresh()
{
    // The reply is stored before SetDatas, which reads it from there. The name and picture below
    // come from the user data and do not wait for it.
    KorvatoWebAPI::UserInformation(WhileOpen([this](const SelectUserSportsInformation& reply) {
                                       MyPageGlobalData::selectUserSportsInformation = reply;
                                       FiguresFailed.setActive(false);
                                       SetDatas();
                                   }),
                                   // The figures shown stay as they were.
                                   WhileOpen([this](const ResponseData&) { FiguresFailed.setActive(true); }));
    myName.setText(GameEntry::UserData->GetNickName());
    WebTextureManager::GetSprite(GameEntry::UserData->GetUserIcon(),
                                 WhileOpen([this](const QImage& picture) { myPhoto.setImage(picture); }));
}

void MypageF01::SetDatas()
{
    if (!MyPageGlobalData::selectUserSportsInformation)
        return;
    const SelectUserSportsInformationData& data = MyPageGlobalData::selectUserSportsInformation->data;
    fitnessRanking.rightUP.setText(RankingShow(data.rank));
    // Blank calories show as 0; other text is shown exactly as received.
    fitnessRanking.leftDownValue.setText(data.calorieDay.trimmed().isEmpty() ? QStringLiteral("0") : data.calorieDay);
    fitnessRanking.rightDownValue.setText(Format::Count(data.weekLoginNum));
    historicalData.centerNumber.setText(Format::Count(data.calorieAll));
    historicalData.leftDownValue.setText(Format::Duration(data.totalLoginTime * 60.0));
    historicalData.centerDownValue.setText(Format::Count(data.totalLoginNum));
    historicalData.rightDownValue.setText(Format::Count(data.continuousLoginNum));
    const float value = RingValue(data.weekLoginNum, data.calorieDay, GameEntry::UserData->GetTargetWeek(),
                                  GameEntry::UserData->GetTargetCalories());
    ringChart.setValue(value);
    // The ring gets the exact value and the label a rounded one that does not go below zero: 29.6
    // shows as 30%.
    fitnessRanking.centerPercentage.setText(QString::number(std::max(0, int(std::lround(value)))) + "%");
}

void MypageF01::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "share") {
        GameEntry::SharePictureByUserData();
        return;
    }
    if (message.ButtonName != "CourseToShow")
        return;
    // An installed handler takes over completely; the search for the row below is the fallback.
    if (GoToCourseDetial) {
        GoToCourseDetial(message, this);
        return;
    }
    // The button lies somewhere inside the row, so the search climbs its parents to the nearest
    // item with a row component. It stops there even if that row has no course yet.
    for (QQuickItem* item = message.Button; item; item = item->parentItem()) {
        if (const F01_PagedCourseItem* const row = GetComponent<F01_PagedCourseItem>(item)) {
            if (row->courseData)
                PushAndOpen(GetAssetBundleName(View_CourseDetails), *row->courseData);
            return;
        }
    }
}
