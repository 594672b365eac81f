#include "CatchExample.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

#include <QJsonArray>
#include <QJsonDocument>

QString CatchExample::Write(const Grid& grid)
{
    QJsonArray rows;
    for (const auto& row : grid) {
        QJsonArray cells;
        for (const double cell : row)
            cells.append(cell);
        rows.append(cells);
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

CatchExample::Grid CatchExample::Read(const QString& json)
{
    Grid grid;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    for (const QJsonValue& row : document.array()) {
        std::vector<double> cells;
        for (const QJsonValue& cell : row.toArray())
            cells.push_back(cell.toDouble());
        grid.push_back(std::move(cells));
    }
    return grid;
}

void CatchExample::RoundTrip()
{
    Grid grid(Rows, std::vector<double>(Columns));
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            grid[row][column] = row * Columns + column;
    m_json = Write(grid);
    const Grid back = Read(m_json);
    m_rowsRead = back == grid ? int(back.size()) : 0;
    if (back != grid)
        Log::Error("CatchExample: the grid read back differs from the one written");
    emit changed();
}

void CatchExample::Update()
{
    if (Input::GetKeyDown(Qt::Key_Return))
        RoundTrip();
}
