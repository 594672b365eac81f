#pragma once

#include "backend/records/CatalogueRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "shell/forms/UIViewForm.h"

#include <QDateTime>
#include <QQmlListProperty>

class F02_ConsumeDetails;

/// The total of the calorie page: all calories burned since the user joined, and what food they come to.
class GrandTotal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the calorie page")
    UI_FIELD(TextState, total)
    UI_FIELD(TextState, center)
    UI_FIELD(TextState, rightUp)
    UI_FIELD(TextState, centerDown)
    UI_FIELD(ImageState, foodImg)

public:
    using QObject::QObject;
};

/// The period that a row of the chart covers.
struct StartTimeAndEndTime {
    QDateTime startTime;
    QDateTime endTime;
};

/// A chip of a course label over the calorie chart; choosing it shows the chart and the runs of that label.
class SelectChildComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calorie page")
    UI_FIELD(TextState, tableText)
    UI_FIELD(ToggleState, btn)

public:
    SelectChildComponent(F02_ConsumeDetails* page, const CourseLabelTargetListData& label);

    F02_ConsumeDetails* f02_Consume = nullptr;
    CourseLabelTargetListData courseLabel;
    StartTimeAndEndTime period;
};

/// Calories: the total with its food, a chart of the calories of each day of the last year, chips that narrow it to
/// a course label, and the runs of the last 7 days, or of a tapped day, ordered by play time or by calories.
class F02_ConsumeDetails : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// 0 orders the runs by play time, 1 by calories, the most at the top.
    UI_FIELD(ValueState, sliderTK)
    UI_FIELD(LoadState, ChartState)
    UI_FIELD(ButtonState, RetryChart)
    UI_FIELD(LoadState, RowsState)
    UI_FIELD(ButtonState, RetryRows)
    /// What the rows show, in the words of the empty list.
    UI_FIELD(TextState, RowsPeriod)
    Q_PROPERTY(GrandTotal* grandTotal READ GrandTotalPanel CONSTANT)
    Q_PROPERTY(QQmlListProperty<SelectChildComponent> chips READ ChipList NOTIFY chipsChanged)
    /// The runs shown, as LogListItem records in their order from the top.
    Q_PROPERTY(QVariantList myDetailss READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QString> chartLabels READ ChartLabels NOTIFY chartChanged)
    Q_PROPERTY(QList<qreal> chartValues READ ChartValues NOTIFY chartChanged)

public:
    enum Ordering { ByPlayTime = 0, ByCalories = 1 };

    /// The total that the my page shows, as a number; a text that is no whole number counts as 0.
    static int CenterCalories(const QString& text);
    /// The runs ordered by the key, the greatest at the top and the later of equal ones above; positions other than
    /// 0 and 1 leave them as they are.
    static QList<LogListItem> SortTimeAndK(QList<LogListItem> rows, int position);

    GrandTotal* GrandTotalPanel() { return &grandTotal; }
    QList<SelectChildComponent*> Chips() const;
    QQmlListProperty<SelectChildComponent> ChipList();
    QVariantList Rows() const;
    QList<QString> ChartLabels() const { return m_chartLabels; }
    QList<qreal> ChartValues() const { return m_chartValues; }

    /// A tap on the chart's entry, -1 beside every entry.
    Q_INVOKABLE void ChartTapped(int index);
    void ChipChosen(SelectChildComponent* chip);

    GrandTotal grandTotal{this};
    QList<RowsItem> rowsItems;
    QMap<QString, StartTimeAndEndTime> timeDic;
    QString uuid;
    bool isFrestCreate = true;

signals:
    void chipsChanged();
    void rowsChanged();
    void chartChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void Init();
    void ShowRowsData(const QDateTime& start, const QDateTime& end, const QString& kind, const QString& labelId);
    void LoadChips();
    void CreateChartField(const QList<CourseLabelTargetListData>& labels);
    void GetUserPlayLog(const QDateTime& start, const QDateTime& end, const QString& labelId);
    void LastSevenDays();
    void Order();

    std::unique_ptr<SelectChildComponent> m_all;
    std::vector<std::unique_ptr<SelectChildComponent>> m_chips;
    /// What the chips' list shows: "All", then the labels.
    QList<SelectChildComponent*> m_shownChips;
    QList<LogListItem> m_rows;
    QList<QString> m_chartLabels;
    QList<qreal> m_chartValues;
    /// The last chart and rows asked for, for trying again.
    std::function<void()> m_chartRequest, m_rowsRequest;
    /// Counts the requests, so that only the latest answer of each kind is shown.
    int m_chartAsked = 0, m_rowsAsked = 0;
    bool m_initialised = false;
};
