#pragma once

#include "platform/engine/Behaviour.h"

/// On Return, writes a grid of 10 by 2 numbers as JSON and reads it back.
class CatchExample : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString json READ json NOTIFY changed)
    Q_PROPERTY(int rowsRead READ rowsRead NOTIFY changed)

public:
    static constexpr int Rows = 10;
    static constexpr int Columns = 2;
    using Grid = std::vector<std::vector<double>>;

    /// The grid's JSON text, and the grid read back from it.
    static QString Write(const Grid& grid);
    static Grid Read(const QString& json);

    QString json() const { return m_json; }
    int rowsRead() const { return m_rowsRead; }

    /// What Return does.
    void RoundTrip();

signals:
    void changed();

protected:
    void Update() override;

private:
    QString m_json;
    int m_rowsRead = 0;
};
