#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>

class Routine;

/// Helpers of the account pages, a few of which the start-up shares. The periods lie in backend/records/Periods.h, the
/// chart rows in ChartRows.h and the calories as food in Food.h.
namespace Brennolt::Tool {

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
