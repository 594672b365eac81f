#pragma once

#include "backend/records/StatisticsRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/ButtonMessage.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/lists/PagedListBase.h"

Q_DECLARE_METATYPE(LogListItem)

/// One training run of the history and of the calorie page: the video's name, when, how long and how many calories,
/// and whether it was trained in smart mode.
class MyDetails : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Total)
    UI_FIELD(TextState, Data)
    /// The play time in seconds, as digits.
    UI_FIELD(TextState, Time)
    UI_FIELD(TextState, K)
    UI_FIELD(TextState, smartMode)
    UI_FIELD(ObjectState, smartModeParent)
    UI_FIELD(ButtonState, btn)
    /// The row's run, as a LogListItem; setting it fills the row.
    Q_PROPERTY(QVariant logListItem READ Record WRITE SetRecord NOTIFY logListItemChanged)

public:
    QVariant Record() const { return m_logListItem ? QVariant::fromValue(*m_logListItem) : QVariant(); }
    /// Anything but a run leaves the row as it is.
    void SetRecord(const QVariant& record);

    const std::optional<LogListItem>& logListItem() const { return m_logListItem; }
    /// Stores the run and shows it.
    void setLogListItem(const LogListItem& item);
    void DestorySelf();

    /// A run's calories as a number; a missing or garbled figure counts as none.
    static int Calories(const LogListItem& item);
    /// The run of the row whose button sent the message, when it is a row's "HistoricalData" with a run.
    static std::optional<LogListItem> PressedRun(const ButtonMessage& message);

signals:
    void logListItemChanged();

private:
    std::optional<LogListItem> m_logListItem;
};

/// A row of the history's list, filled through its MyDetails.
class F02_3_PagedHistorical : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyDetails* myDetails MEMBER myDetails)

public:
    /// Ignores anything but a run.
    void SetData(const QVariant& model, int index) override;

    MyDetails* myDetails = nullptr;
};
