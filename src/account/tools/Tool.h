#pragma once

#include "backend/records/StatisticsRecords.h"

#include <QImage>
#include <QLocale>

#include <functional>

class Routine;

/// Helpers of the statistics pages, and a few that the start-up and account pages share with them.
namespace Brennolt::Tool {

// Periods. A week key is a year followed by a week number; weeks run from Monday, and week 1 holds 1 January. A text
// that does not have its format throws.

QDateTime GetWeekStartTime(const QString& weekKey);
QDateTime GetWeekEndTime(const QString& weekKey);
QDateTime ServerDataToDataTime(const QString& text, const QString& format);
/// The week's label, such as "12-26/01-01".
QString ServerDataToDataTime_Week(const QString& weekKey);
int DateTimeToDays(const QDateTime& time);
int WeekOfYear(const QDateTime& time, const QLocale& culture);

// Chart rows.

using Rows = QList<RowsItem>;

/// One row for each week ("all"), "year", "month" or "day" from start to end, with the server's rows in their places.
Rows CreateRowsData(const Rows& serverRows, const QDateTime& start, const QDateTime& end, const QString& kind,
                    const QString& labelFormat);
Rows CreateNullRows_Week(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Year(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Month(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Day(const QDateTime& start, const QDateTime& end);
Rows ReplaceRows(Rows rows, const Rows& serverRows, const QDateTime& start, const QString& labelFormat);
/// How many periods the row lies after the start; -1 for a label format that names no period.
int CalculationIndex(const RowsItem& serverRow, const QDateTime& start, const QString& labelFormat);
/// The rows with their labels and calories alone.
Rows ChangeChartData(const Rows& rows);

// Calories as food.

struct Food {
    QString key;
    QString displayKey; ///< The dictionary key of its name.
    int quantity = 0;
};

Food Calories2Food(int calories);
/// Also loads the food's picture, which arrives later or not at all.
Food Calories2FoodSprite(int calories, std::function<void(const QImage&)> onPicture);
QString GetFoodTextureAsset(const QString& foodKey);

// Files. They throw when they cannot be written, and then stay as they were.

using Table = QList<std::pair<QString, QString>>;

/// Adds a worksheet to the workbook, which is made if there is none.
void CreateExcel(const QString& path, const QString& sheetName);
/// Writes the keys down the worksheet's first column and the values down its second.
void WriteExcel(const QString& path, const QString& sheetName, const Table& table);
void DictionaryToCSV(const Table& table, const QString& path);

// The rest.

/// A load that fails calls nothing.
void LoadAssest(const QString& assetName,
                std::function<void(const QString& assetName, const QVariant& asset, float duration)> onLoaded);
QImage Texture2DToSprite(const QVariant& texture);
QString EmptyStringToZeroNumber(const QString& text);
void JumpToLoginPage(bool clearLogin);
/// Opens the store page of the newest version.
void AppUpdateVer();
void IOS();
/// Calls the action and waits, over and over.
Routine LoopTransfer(float interval, std::function<void()> action);

} // namespace Brennolt::Tool
