/*
 * Fills the ranking pages: the paged list, the user's own entry above or beside it, and the
 * sharing of a period. A reveal, a period button or a retry leads to Show, which gives the list
 * adapter a new fetch function; Fetch then calls the page's own Ask, and the reply fills the list,
 * the own entry and the status. RankingPageBase runs this path, while the concrete pages supply
 * the request and the wording of the own entry. Counters mark the newest request and the newest
 * picture, so late answers are dropped.
 */
#include "RankingForms.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/widgets/small/ButtonWidgets.h"
#include "ui/text/Format.h"

namespace {

/// "To be on the list", the figure and its unit, for an entry below the top 100.
QString MissingNote(int missing, const QString& unit)
{
    return GameEntry::GetLocalText("To be on the list") + ' ' + Format::Count(missing) + ' '
         + GameEntry::GetLocalText(unit);
}

// Connects by signal name, since a control defined in QML has no C++ type to name the signal with;
// the relay supplies the slot that such a connection needs. A null button, or one without
// clicked(), is left unconnected.
void OnClicked(QQuickItem* button, const QObject* owner, std::function<void()> handler)
{
    // The controls' own signal, declared in QML.
    if (button && button->metaObject()->indexOfSignal("clicked()") >= 0)
        QObject::connect(button, SIGNAL(clicked()), new CallbackRelay(owner, std::move(handler)), SLOT(Run()));
}

} // namespace

RankingParentData::RankingParentData(QObject* parent)
    : Behaviour(parent)
{
    // The medals and the note start hidden, so an entry shows none of them before it has data.
    for (ObjectState* state : std::initializer_list<ObjectState*>{&rankingBG, &topOne, &topTow, &topThree, &outTop100})
        state->setActive(false);
}

void RankingParentData::SetRanking(const QString& rank)
{
    _ranking.setText(rank);
    // The rank is text because "No ranking" comes through here too. 1 to 3 show a medal in place
    // of the text, and anything else shows the text alone. Every state is set both ways, so an
    // entry filled again keeps nothing of its former rank.
    const bool medal = rank == "1" || rank == "2" || rank == "3";
    rankingBG.setActive(medal);
    topOne.setActive(rank == "1");
    topTow.setActive(rank == "2");
    topThree.setActive(rank == "3");
    _ranking.setActive(!medal);
}

void RankingParentData::SetHeadPortraitURL(const QString& url)
{
    _headPortraitURL = url;
    // The placeholder stays up until a picture really arrives, so an empty address or a failed
    // load leaves it showing.
    mIcon.setActive(true);
    headPortrait.setImage({});
    // Counted before the test for an empty address, so that an entry without a picture also cuts
    // off the load still running for the previous one.
    const int load = ++interialT2dID;
    if (url.trimmed().isEmpty())
        return;
    WebTextureManager::GetSprite(url, WhileAlive([this, load](const QImage& picture) {
                                     if (picture.isNull() || load != interialT2dID)
                                         return;
                                     headPortrait.setImage(picture);
                                     mIcon.setActive(false);
                                 }));
}

QString F02_1PagedRankingItem::TicksText(qint64 ticks)
{
    if (ticks <= 0)
        return {};
    // A tick is 100 nanoseconds, counted from 1 January of year 1, so 10,000 make a millisecond.
    // 1,296,000,000,000 ticks are one whole day and a remainder of 43,200,000 ms, shown as "01.02
    // 12:00". The remainder stays below one day, so it fits an int.
    constexpr qint64 TicksPerDay = 864'000'000'000;
    const QDate day = QDate(1, 1, 1).addDays(ticks / TicksPerDay);
    const QTime time = QTime(0, 0).addMSecs(int(ticks % TicksPerDay / 10'000));
    return QDateTime(day, time).toString(u"MM.dd HH:mm");
}

void F02_1PagedRankingItem::SetData(const QVariant& model, int)
{
    // A model of another type leaves the row as it was.
    if (!rankingParentData || !model.isValid() || !model.canConvert<UserRankListItem>())
        return;
    const UserRankListItem entry = model.value<UserRankListItem>();
    rankingParentData->SetHeadPortraitURL(entry.absUrl);
    rankingParentData->SetRanking(QString::number(entry.rank));
    rankingParentData->usrName.setText(entry.name);
    rankingParentData->timeOrScore.setText(Format::Count(entry.total));
    rankingParentData->DateTime.setText(TicksText(entry.DataTime));
}

void RankingPageBase::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Bound once, so that a page opened again shows one pop-up a press.
    if (myData)
        myData->participationButton.OnClick(this, [] { UIPopup::ShowPopup(SmartPopupName); });
    // Reads m_month at the press, so a retry repeats the period last asked for.
    RetryList.OnClick(this, [this] { Show(m_month); });
}

void RankingPageBase::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // No period counts as loaded yet, so sharing does nothing until a reply succeeds.
    isALL = isMonth = false;
}

void RankingPageBase::OnReveal()
{
    UIViewForm::OnReveal();
    // Every reveal returns to the all-time list, with the tabs set back to the first to match.
    ShowAll();
    if (tabs)
        tabs->ShowFirst();
}

void RankingPageBase::OnClose(bool isShutdown, const OpenRequest& request)
{
    // Counted first: an aborted request may fail at once.
    ++m_fetch;
    m_pending.Abort();
    UIViewForm::OnClose(isShutdown, request);
}

void RankingPageBase::ShowAll()
{
    Show(false);
}

void RankingPageBase::ShowMonth()
{
    Show(true);
}

void RankingPageBase::ClearData()
{
    if (pagedListAdapter)
        pagedListAdapter->ClearData();
}

void RankingPageBase::Show(bool month)
{
    m_month = month;
    if (!pagedListAdapter)
        return;
    // Replaced before ResetList, so that a fetch started by the reset already asks for the new
    // period. An adapter not yet initialised just keeps the function for later.
    pagedListAdapter->StartFeach = [this, month](KorvatoPagedListAdapter::Completion done) {
        Fetch(month, std::move(done));
    };
    if (pagedListAdapter->IsInitialized())
        pagedListAdapter->ResetList();
}

void RankingPageBase::Fetch(bool month, KorvatoPagedListAdapter::Completion done)
{
    // One request at a time: a late reply for the other period never replaces the list.
    // Counted first: an aborted request may fail at once.
    const int fetch = ++m_fetch;
    m_pending.Abort();
    const QDateTime end = QDateTime::currentDateTime();
    // The all-time list is simply the last 99 years. A month back is a calendar month, cut to the
    // month's length: from 31 May it starts on 30 April.
    const QDateTime start = month ? end.addMonths(-1) : end.addYears(-99);
    ListState.setStatus(LoadState::Loading);
    // Both handlers hold their own copy of done, since either may be the one that runs.
    m_pending = Ask(start, end, WhileOpen([this, fetch, month, done](const SelectUserRank& reply) {
                        if (fetch != m_fetch)
                            return;
                        QVariantList records;
                        for (const UserRankListItem& entry : reply.data.userRankList)
                            records << QVariant::fromValue(entry);
                        // records is local to this handler, so the pointer is good only until it
                        // returns.
                        done(&records, true);
                        // Set on success only, so the flags name the period of the last list that
                        // arrived, which is what sharing uses.
                        isALL = !month;
                        isMonth = month;
                        FillOwnEntry(reply.data);
                        ListState.setStatus(records.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
                    }),
                    WhileOpen([this, fetch, done](const ResponseData&) {
                        // The abort of a replaced request can end up here; the count keeps it from
                        // showing a failure over the newer request.
                        if (fetch != m_fetch)
                            return;
                        // Null instead of a list tells the adapter that the fetch failed.
                        done(nullptr, true);
                        ListState.setStatus(LoadState::Fail);
                    }));
}

void RankingPageBase::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName != "share")
        return;
    // The period is worked out afresh from the moment of the press, with the same spans as Fetch.
    const QDateTime now = QDateTime::currentDateTime();
    if (isALL)
        GameEntry::SharePictureByUserTimeRankingData(now.addYears(-99), now);
    else if (isMonth)
        GameEntry::SharePictureByUserTimeRankingData(now.addMonths(-1), now);
}

RequestHandle F02_Ranking::Ask(const QDateTime& start, const QDateTime& end, OnSuccess<SelectUserRank> ok,
                               OnFailure fail)
{
    return KorvatoWebAPI::SelectUserRank(start, end, GetRankingType(), ok, fail);
}

void F02_Ranking::FillOwnEntry(const SelectUserRankData& data)
{
    if (myData)
        ShowOwnEntry(*myData, data);
}

// Ranks 1 to 100 show their number, 0 shows "No ranking", and a rank past 100 adds a note on what
// is lacking.
void F02_Ranking::ShowOwnEntry(RankingParentData& entry, const SelectUserRankData& data)
{
    const UserRank& own = data.userRank;
    entry.usrName.setText(own.name);
    entry.timeOrScore.setText(Format::Count(own.total));
    entry.SetHeadPortraitURL(own.absUrl);
    entry.outTop100.setActive(false);
    // Replaces the plain 0 written above.
    if (own.total == 0)
        entry.timeOrScore.setText(GameEntry::GetLocalText("No time"));
    if (own.rank > 100) {
        entry.outTop100.setActive(true);
        entry.SetRanking(GameEntry::GetLocalText("No ranking"));
        // Entry 99 is the hundredth, so the size test must come before it is read. If that entry
        // has 500 minutes and the user 420, the note says 80; a shorter list gives no such figure
        // and gets the general text.
        entry.outTop100.setText(data.userRankList.size() >= 100
                                    ? MissingNote(data.userRankList[99].total - own.total, "minute")
                                    : GameEntry::GetLocalText("cumulative time"));
    } else {
        entry.SetRanking(own.rank != 0 ? QString::number(own.rank) : GameEntry::GetLocalText("No ranking"));
    }
}

void F02_4_1_Ranking::OnOpen(const OpenRequest& request)
{
    // The pointer form of any_cast gives null for a request that holds no QString, and the
    // previous uuid then stays. It is stored before the page is revealed, because Ask sends it
    // with each request.
    if (const QString* const video = std::any_cast<QString>(&request))
        uuid = *video;
    RankingPageBase::OnOpen(request);
}

RequestHandle F02_4_1_Ranking::Ask(const QDateTime& start, const QDateTime& end, OnSuccess<SelectUserRank> ok,
                                   OnFailure fail)
{
    return KorvatoWebAPI::SelectVideoRank(start, end, uuid, ok, fail);
}

void F02_4_1_Ranking::FillOwnEntry(const SelectUserRankData& data)
{
    if (myData)
        ShowOwnEntry(*myData, data);
}

// bestScoreText is both caption and note here. It reads "Best Score" for a ranked user with a
// score, is empty at rank 0, and past rank 100 gives the points lacking.
void F02_4_1_Ranking::ShowOwnEntry(RankingParentData& entry, const SelectUserRankData& data)
{
    const UserRank& own = data.userRank;
    entry.usrName.setText(own.name);
    entry.timeOrScore.setText(Format::Count(own.total));
    entry.SetHeadPortraitURL(own.absUrl);
    entry.bestScoreText.setText(GameEntry::GetLocalText("Best Score"));
    if (own.total == 0) {
        entry.timeOrScore.setText(GameEntry::GetLocalText("No score"));
        entry.bestScoreText.setText({});
    }
    if (own.rank == 0) {
        entry.SetRanking(GameEntry::GetLocalText("No ranking"));
        entry.bestScoreText.setText({});
    } else if (own.rank <= 100) {
        entry.SetRanking(QString::number(own.rank));
    } else {
        entry.SetRanking(GameEntry::GetLocalText("No ranking"));
        // Written again because a total of 0 has cleared it above; it stands when the list has
        // fewer than 100 entries.
        entry.bestScoreText.setText(GameEntry::GetLocalText("Best Score"));
        // With 1,200 points at the hundredth entry and 950 of the user's own, the note says 250.
        if (data.userRankList.size() >= 100)
            entry.bestScoreText.setText(MissingNote(data.userRankList[99].total - own.total, "Score"));
    }
}

void F02_1SelectButtonCtrl::Start()
{
    Behaviour::Start();
    for (QQuickItem* const button : buttons) {
        if (!button)
            continue;
        // Copied into the handler, which runs long after this loop has ended. The object name
        // alone decides the period, and a button with another name does nothing.
        const QString name = button->objectName();
        OnClicked(button, this, [this, name] {
            const auto show = [&name](RankingPageBase* page) {
                if (!page)
                    return;
                if (name == "AllButton")
                    page->ShowAll();
                else if (name == "MonthButton")
                    page->ShowMonth();
            };
            // The same control serves either page; a pointer that is not set is passed over.
            show(f02_Ranking);
            show(f02_4_1_Ranking);
        });
    }
}
