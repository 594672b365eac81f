/*
 * Turns a run into the texts of one row and finds the run again from a pressed button. Records
 * reach the row as a QVariant through SetRecord, either directly or from the list by way of
 * F02_3_PagedHistorical, and setLogListItem stores and shows them.
 */
#include "MyDetails.h"

#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "ui/text/Format.h"

#include <cmath>

void MyDetails::SetRecord(const QVariant& record)
{
    if (record.metaType() == QMetaType::fromType<LogListItem>())
        setLogListItem(record.value<LogListItem>());
}

void MyDetails::setLogListItem(const LogListItem& item)
{
    m_logListItem = item;
    emit logListItemChanged();
    // The server writes local times; a text in any other form is shown as it came.
    const QDateTime created = QDateTime::fromString(item.createdTime, "yyyy-MM-dd HH:mm:ss");
    Data.setText(created.isValid() ? Format::DateTime(created) : item.createdTime);
    K.setText(QString::number(Calories(item)));
    Time.setText(QString::number(item.playTime));
    Total.setText(item.videoName);
    const bool smart = item.playStyle == "1";
    smartModeParent.setActive(smart);
    smartMode.setText(smart ? GameEntry::GetLocalText("SmartMode") : QString());
}

void MyDetails::DestorySelf()
{
    // Deletion is deferred to the event loop, so a handler of the row itself can ask for it and
    // still finish.
    if (QQuickItem* const row = item())
        row->deleteLater();
}

int MyDetails::Calories(const LogListItem& item)
{
    bool ok = false;
    // The fraction is cut off: " 12.7 " gives 12, and "abc" or "nan" gives 0. Clamping to a
    // billion either way keeps the cast within the range of int.
    const double calories = item.calorieVideo.trimmed().toDouble(&ok);
    return ok && std::isfinite(calories) ? int(std::clamp(calories, -1e9, 1e9)) : 0;
}

void F02_3_PagedHistorical::SetData(const QVariant& model, int)
{
    if (myDetails)
        myDetails->SetRecord(model);
}

std::optional<LogListItem> MyDetails::PressedRun(const ButtonMessage& message)
{
    if (message.ButtonName != "HistoricalData")
        return std::nullopt;
    // The button may sit at any depth inside the row, so the search climbs from it to the nearest
    // ancestor that has a MyDetails.
    for (QQuickItem* item = message.Button; item; item = item->parentItem()) {
        if (const MyDetails* const row = GetComponent<MyDetails>(item))
            return row->logListItem();
    }
    return std::nullopt;
}
