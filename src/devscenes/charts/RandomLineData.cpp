#include "RandomLineData.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

void RandomLineData::Start()
{
    QList<QString> labels;
    QList<qreal> values;
    for (int entry = 0; entry < Count; ++entry) {
        labels << QString::number(entry);
        values << Random::Range(Lowest, Highest + 1);
    }
    setLabels(labels);
    setValues(values);
}

void TestGrad::Start()
{
    if (!m_chart) {
        Log::Warning("TestGrad has no chart to listen to");
        return;
    }
    // The chart's tap, which this demo takes and leaves alone.
    if (!connect(m_chart, SIGNAL(tapped(int, QString)), this, SLOT(OnClick(int, QString)), Qt::UniqueConnection))
        Log::Warning("TestGrad's chart sends no taps");
}
