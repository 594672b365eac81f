/*
 * Runs the calorie page from a total handed over on opening. OnOpen shows that total and asks for
 * a matching food picture, and the picture's callback starts Init, which loads the chart of the
 * last year, the label chips and the runs of the last seven days. The chosen label lives in uuid:
 * chips write it, and requests for runs read it. Chart and runs each keep their last request as a
 * closure for the retry button and number their requests, so an answer that is no longer the
 * latest is dropped.
 */
#include "F02_ConsumeDetails.h"

#include "account/history/MyDetails.h"
#include "account/mypage/MypageF01.h"
#include "account/tools/ChartRows.h"
#include "account/tools/ChartTooltip.h"
#include "account/tools/Food.h"
#include "backend/KorvatoWebAPI.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "ui/text/Format.h"

#include <QRegularExpression>

using namespace UIFormAssetNames;

// The page is the QObject parent and also owns the chip through a unique_ptr. Its members are
// destroyed before its QObject base, so the chip leaves the parent's children before those are
// deleted.
SelectChildComponent::SelectChildComponent(F02_ConsumeDetails* page, const CourseLabelTargetListData& label)
    : QObject(page)
    , f02_Consume(page)
    , courseLabel(label)
{
    tableText.setText(label.codeName);
    const QDateTime now = QDateTime::currentDateTime();
    // Fixed when the chip is made: each later choice of this chip asks the chart for the same
    // year.
    period = {now.addYears(-1), now};
    // Only switching on is acted on; ChipChosen switches the other chips off itself.
    btn.OnValueChanged(this, [this](bool on) {
        if (on && f02_Consume)
            f02_Consume->ChipChosen(this);
    });
}

// "12,345" loses its comma and gives 12345. "12.5" gives 0, because the point is not among the
// grouping signs and toInt refuses it.
int F02_ConsumeDetails::CenterCalories(const QString& text)
{
    // The my page groups the thousands; the digits are what counts.
    static const QRegularExpression grouping(R"([,\s\x{00A0}\x{202F}'])");
    QString digits = text.trimmed();
    digits.remove(grouping);
    bool ok = false;
    // toInt also refuses an empty text and a number beyond the range of int, so both end as 0.
    const int calories = digits.toInt(&ok);
    return ok ? calories : 0;
}

QList<LogListItem> F02_ConsumeDetails::SortTimeAndK(QList<LogListItem> rows, int position)
{
    if (position != ByPlayTime && position != ByCalories)
        return rows;
    const auto key = [position](const LogListItem& row) {
        return position == ByPlayTime ? row.playTime : MyDetails::Calories(row);
    };
    // Sorted upward and then each moved to the top in turn: the greatest ends at the top, and of equal ones the later.
    std::ranges::stable_sort(rows, {}, key);
    // With the runs A 300, B 100 and C 300, the stable sort gives B, A, C and the reversal C, A,
    // B. Sorting downward with a stable sort would leave A above C instead.
    std::ranges::reverse(rows);
    return rows;
}

QQmlListProperty<SelectChildComponent> F02_ConsumeDetails::ChipList()
{
    // The list property keeps a pointer to the list it is given, so the list must be a member that
    // outlives this call; it is refreshed at each read.
    m_shownChips = Chips();
    return {this, &m_shownChips};
}

QList<SelectChildComponent*> F02_ConsumeDetails::Chips() const
{
    QList<SelectChildComponent*> chips;
    // "All" does not exist until the first label list has arrived, so before that the result is
    // empty.
    if (m_all)
        chips << m_all.get();
    for (const auto& chip : m_chips)
        chips << chip.get();
    return chips;
}

QVariantList F02_ConsumeDetails::Rows() const
{
    QVariantList rows;
    for (const LogListItem& row : m_rows)
        rows << QVariant::fromValue(row);
    return rows;
}

void F02_ConsumeDetails::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Set before the connection below, so that the starting value does not run Order.
    sliderTK.setValue(ByPlayTime);
    connect(&sliderTK, &ValueState::valueChanged, this, [this] { Order(); });
    // Each request replaces the one kept, so the kept one runs from a copy.
    RetryChart.OnClick(this, [this] {
        if (const std::function<void()> again = m_chartRequest)
            again();
        // One chip or none means that no label has been shown yet, so the retry asks for the
        // labels as well as the chart.
        if (Chips().size() <= 1)
            LoadChips();
    });
    RetryRows.OnClick(this, [this] {
        if (const std::function<void()> again = m_rowsRequest)
            again();
    });
}

void F02_ConsumeDetails::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null for a request of another type instead of throwing.
    // That case, like a panel already destroyed, leaves the text empty and the total 0.
    const QPointer<HistoricalData>* const panel = std::any_cast<QPointer<HistoricalData>>(&request);
    const QString shown = panel && *panel ? (*panel)->centerNumber.text() : QString();
    const int calories = CenterCalories(shown);
    grandTotal.total.setText(GameEntry::GetLocalText("Calories in total"));
    // Written as the my page writes it.
    grandTotal.center.setText(Format::Count(calories));
    grandTotal.rightUp.setText(GameEntry::GetLocalText("kcal"));
    grandTotal.centerDown.setText({});
    grandTotal.foodImg.setImage({});
    // What an earlier opening showed goes with it.
    m_initialised = false;
    m_rows.clear();
    emit rowsChanged();
    m_chartLabels.clear();
    m_chartValues.clear();
    timeDic.clear();
    rowsItems.clear();
    emit chartChanged();
    ChartState.setStatus(LoadState::None);
    const Brennolt::Tool::Food food = Brennolt::Tool::Calories2FoodSprite(
        calories, WhileOpen([this, calories](const QImage& picture) {
            grandTotal.foodImg.setImage(picture);
            const Brennolt::Tool::Food eaten = Brennolt::Tool::Calories2Food(calories);
            grandTotal.centerDown.setText(GameEntry::GetLocalText("Equivalent to") + " "
                                          + QString::number(eaten.quantity) + " "
                                          + GameEntry::GetLocalText(eaten.displayKey));
            // The first load hangs on this callback; until it has run, LastSevenDays does nothing.
            Init();
        }));
    Q_UNUSED(food);
}

void F02_ConsumeDetails::OnReveal()
{
    // On coming back to the page the runs return to the last seven days, while the chart stays as
    // it was. During the first opening the guard in LastSevenDays holds this back until Init has
    // run.
    UIViewForm::OnReveal();
    LastSevenDays();
}

void F02_ConsumeDetails::Init()
{
    // OnOpen clears the flag, so the loading happens once for each opening however often the
    // picture's callback comes. uuid is not cleared there, so a label chosen earlier still narrows
    // the first chart and runs.
    if (m_initialised)
        return;
    m_initialised = true;
    const QDateTime now = QDateTime::currentDateTime();
    ShowRowsData(now.addYears(-1), now, "day", uuid);
    LoadChips();
    LastSevenDays();
}

void F02_ConsumeDetails::ShowRowsData(const QDateTime& start, const QDateTime& end, const QString& kind,
                                      const QString& labelId)
{
    // The arguments are captured by value, so a retry asks for the same period and label even if
    // another chip has changed uuid since.
    m_chartRequest = [this, start, end, kind, labelId] { ShowRowsData(start, end, kind, labelId); };
    const int asked = ++m_chartAsked;
    ChartState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetRowsData(
        start, end, kind, labelId, WhileOpen([this, start, end, asked](const QList<RowsItem>& rows) {
            // If chip A asks as number 4 and chip B as number 5, a late answer for A finds 4
            // against 5 and leaves B's chart alone.
            if (asked != m_chartAsked)
                return;
            timeDic.clear();
            // The periods come from the backend's own rows, keyed by their createdTime.
            // ChartTapped looks them up by the chart's label, so the two texts must have the same
            // form, yyyy-MM-dd.
            for (const RowsItem& row : rows)
                timeDic.insert(row.createdTime, {row.startTime, row.endTime});
            rowsItems = rows;
            m_chartLabels.clear();
            m_chartValues.clear();
            for (const RowsItem& row : Brennolt::Tool::CreateRowsData(rows, start, end, "day", "yyyy-MM-dd")) {
                m_chartLabels << row.createdTime;
                m_chartValues << row.totalCalorie;
            }
            ChartState.setStatus(LoadState::Success);
            emit chartChanged();
        }),
        WhileOpen([this, asked](const ResponseData&) {
            if (asked == m_chartAsked)
                ChartState.setStatus(LoadState::Fail);
        }));
}

void F02_ConsumeDetails::LoadChips()
{
    // A failure here uses the chart's state, since the chart's retry button is also the one that
    // loads the labels again.
    KorvatoWebAPI::GetCourseLabelTargetList(
        WhileOpen([this](const CourseLabelTargetList& reply) { CreateChartField(reply.data); }),
        WhileOpen([this](const ResponseData&) { ChartState.setStatus(LoadState::Fail); }));
}

void F02_ConsumeDetails::CreateChartField(const QList<CourseLabelTargetListData>& labels)
{
    // The old chips go once the layout has let go of them.
    std::vector<std::unique_ptr<SelectChildComponent>> old = std::move(m_chips);
    m_chips.clear();
    // "All" is made once and survives each reload of the labels; only the label chips are
    // replaced.
    if (isFrestCreate) {
        CourseLabelTargetListData all;
        all.codeName = GameEntry::GetLocalText("All");
        all.sort = 1;
        m_all = std::make_unique<SelectChildComponent>(this, all);
        isFrestCreate = false;
    }
    for (const CourseLabelTargetListData& label : labels)
        m_chips.push_back(std::make_unique<SelectChildComponent>(this, label));
    // The chip of the label chosen before stays chosen; otherwise "All".
    SelectChildComponent* chosen = m_all.get();
    for (const auto& chip : m_chips) {
        if (!uuid.isEmpty() && chip->courseLabel.uuid == uuid)
            chosen = chip.get();
    }
    // The label chosen before may be absent from the new list. Clearing uuid then keeps the next
    // request for runs in step with the chip shown as chosen.
    if (chosen == m_all.get())
        uuid.clear();
    // Set without notice, because a notice would run ChipChosen and load the chart and the runs
    // again.
    for (SelectChildComponent* chip : Chips())
        chip->btn.SetIsOnWithoutNotify(chip == chosen);
    // Announced while the old chips still exist, so that the view can read the new list before
    // they go. Each is then released from its unique_ptr, which would otherwise delete it as soon
    // as this method ends.
    emit chipsChanged();
    for (std::unique_ptr<SelectChildComponent>& chip : old)
        chip.release()->deleteLater();
}

void F02_ConsumeDetails::ChipChosen(SelectChildComponent* chip)
{
    for (SelectChildComponent* other : Chips()) {
        if (other != chip)
            other->btn.SetIsOnWithoutNotify(false);
    }
    ShowRowsData(chip->period.startTime, chip->period.endTime, "day", chip->courseLabel.uuid);
    // Must come before LastSevenDays, which takes the label from uuid; the chart request above
    // gets it from the chip directly.
    uuid = chip->courseLabel.uuid;
    LastSevenDays();
}

void F02_ConsumeDetails::ChartTapped(int index)
{
    // An index of -1 is outside the labels, for which value() returns an empty string rather than
    // failing, and the check below ignores an empty label.
    ChartTooltip tooltip{.xValues = {double(index)}};
    tooltip.format = [this](int entry) { return m_chartLabels.value(entry); };
    const QString label = tooltip.KorvatoGetFormatterContentIndexString();
    // Only a day with calories has a period; a tap on any other changes nothing.
    if (const auto day = timeDic.constFind(label); !label.isEmpty() && day != timeDic.cend()) {
        RowsPeriod.setText(Format::Date(day->startTime.date()));
        GetUserPlayLog(day->startTime, day->endTime, uuid);
    }
}

void F02_ConsumeDetails::LastSevenDays()
{
    // OnReveal can come before Init has loaded anything for this opening.
    if (!m_initialised)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    RowsPeriod.setText(GameEntry::GetLocalText("The last 7 days"));
    GetUserPlayLog(now.addDays(-7), now, uuid);
}

void F02_ConsumeDetails::GetUserPlayLog(const QDateTime& start, const QDateTime& end, const QString& labelId)
{
    m_rowsRequest = [this, start, end, labelId] { GetUserPlayLog(start, end, labelId); };
    // Counted apart from the chart's requests, so a new chart does not make a pending answer for
    // the runs stale.
    const int asked = ++m_rowsAsked;
    RowsState.setStatus(LoadState::Loading);
    KorvatoWebAPI::SelectUserPlayLog(start, end, labelId, WhileOpen([this, asked](const SelectUserPlayLog& reply) {
                                         if (asked != m_rowsAsked)
                                             return;
                                         // An empty log empties the list too, so that no other day's or label's runs
                                         // stay.
                                         m_rows = SortTimeAndK(reply.data.logList, int(sliderTK.value()));
                                         // An empty log is a success with a state of its own, and
                                         // RowsPeriod then names the period that had no runs.
                                         RowsState.setStatus(m_rows.isEmpty() ? LoadState::SuccessNotData
                                                                              : LoadState::Success);
                                         emit rowsChanged();
                                     }),
                                     WhileOpen([this, asked](const ResponseData&) {
                                         if (asked == m_rowsAsked)
                                             RowsState.setStatus(LoadState::Fail);
                                     }));
}

void F02_ConsumeDetails::Order()
{
    // Works on the runs already held, without a new request. Runs with equal keys are placed by
    // their present order in the list.
    m_rows = SortTimeAndK(m_rows, int(sliderTK.value()));
    emit rowsChanged();
}

void F02_ConsumeDetails::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // A message that is not a press on a run yields nothing and opens no page; otherwise the whole
    // record travels as the request of the page opened.
    if (const std::optional<LogListItem> run = MyDetails::PressedRun(message))
        PushAndOpen(UIView_F02_4_DataSettlement, *run);
}
