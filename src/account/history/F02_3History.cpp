/*
 * Fetches one year of training runs and shows the totals and a paged list of rows. Opening the
 * page clears what it showed and calls GetHistory, whose reply is kept in data and then handed to
 * the list through a routine that waits until the list is initialised. The list pulls its rows
 * from data by callback, so data must be set before PrepareList runs. Coming back to the page only
 * redraws the visible rows. A press on a row is resolved by MyDetails::PressedRun and opens that
 * run's result.
 */
#include "F02_3History.h"

#include "account/history/MyDetails.h"
#include "backend/KorvatoWebAPI.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

#include <QDateTime>

using namespace UIFormAssetNames;

// Works on its own copy, so the caller's list keeps its order. Runs made in the same second stay
// in the order they came in, because the sort is stable.
QList<LogListItem> F02_3History::SortByTime(QList<LogListItem> list)
{
    const auto when = [](const LogListItem& item) {
        return QDateTime::fromString(item.createdTime, "yyyy-MM-dd HH:mm:ss");
    };
    std::ranges::stable_sort(list, std::greater(), when);
    return list;
}

void F02_3History::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    if (selectButton)
        selectButton->selectButtonCount = [this](int count) { selectCount(count); };
    RetryHistory.OnClick(this, [this] { GetHistory(); });
}

void F02_3History::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // A form that serves another opening shows nothing of the last user's or run's history.
    data.reset();
    // The totals would otherwise show the earlier figures until the reply comes, and for good if
    // the request fails.
    for (TextState* total : {&time, &cumulative, &consume})
        total->setText("0");
    // A list that is not initialised yet is left alone here; PrepareListWhenStarted deals with it
    // once the reply is in.
    if (pagedList && pagedList->IsInitialized())
        pagedList->ResetList();
    GetHistory();
}

void F02_3History::OnReveal()
{
    UIViewForm::OnReveal();
    // Back from a run's result: the rows are drawn again, without asking the backend.
    if (pagedList && pagedList->IsInitialized()) {
        for (MyListItemViewsHolder* holder : pagedList->VisibleHolders())
            pagedList->UpdateViewsHolder(holder);
    }
}

void F02_3History::GetHistory()
{
    HistoryState.setStatus(LoadState::Loading);
    // The range is worked out anew for each request, so a retry ends at the moment of the retry.
    // From 29 February 2024 the year reaches back to 28 February 2023, since Qt falls back to the
    // month's last valid day.
    const QDateTime now = QDateTime::currentDateTime();
    KorvatoWebAPI::SelectUserPlayLog(
        now.addYears(-1), now, {}, WhileOpen([this](const SelectUserPlayLog& reply) {
            // The reply is copied because the list asks for its rows later, when the reply itself
            // may be gone.
            data = reply.data;
            time.setText(QString::number(reply.data.completeNum));
            cumulative.setText(QString::number(reply.data.cumulativeNum));
            consume.setText(QString::number(reply.data.totalCalorie));
            HistoryState.setStatus(reply.data.logList.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
            StartCoroutine(PrepareListWhenStarted());
        }),
        WhileOpen([this](const ResponseData&) { HistoryState.setStatus(LoadState::Fail); }));
}

Routine F02_3History::PrepareListWhenStarted()
{
    // Without a list the loop ends at once, and PrepareList then returns without doing anything.
    while (pagedList && !pagedList->IsInitialized())
        co_await NextFrame();
    PrepareList();
}

void F02_3History::PrepareList()
{
    if (!pagedList || !pagedList->IsInitialized())
        return;
    pagedList->ResetList();
    // The whole log at once: the list asks only this once.
    pagedList->StartFeach = [this](KorvatoPagedListAdapter::Completion done) {
        // The records live only for this call, so done has to take what it needs from the pointer
        // before it returns. Without data it is still answered, with no rows.
        QVariantList records;
        if (data) {
            for (const LogListItem& item : data->logList)
                records << QVariant::fromValue(item);
        }
        done(&records, true);
    };
}

void F02_3History::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "share") {
        const QDateTime now = QDateTime::currentDateTime();
        GameEntry::SharePictureByUserHistoryData(now.addYears(-1), now);
        return;
    }
    // Any press that does not lead to a row holding a run gives nullopt and opens nothing.
    if (const std::optional<LogListItem> run = MyDetails::PressedRun(message))
        PushAndOpen(UIView_F02_4_DataSettlement, *run);
}
