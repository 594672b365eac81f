#include "HandCreate.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

void HandCreate::Start()
{
    StartCoroutine(Repeat());
}

Routine HandCreate::Repeat()
{
    for (;;) {
        co_await Seconds(Interval);
        Tick();
    }
}

void HandCreate::Tick()
{
    // An entry is gone once its object is deleted, which Destroy does after the frame; one merely hidden stays.
    std::erase_if(m_entries, [](const QPointer<QQuickItem>& entry) { return entry.isNull(); });
    if (count() <= MostKept) {
        if (Random::Range(0, 3) < 2)
            Create(hand, Random::Range(-0.5f, 0.5f), Random::Range(0.0f, 0.5f));
        else
            Create(foot, Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.0f));
    }
    emit countChanged();
}

void HandCreate::Create(QQmlComponent* layout, float x, float y)
{
    if (!layout || !RootTrans) {
        Log::Error("HandCreate: it needs its root and both templates");
        return;
    }
    QQuickItem* const made = Assets::Instantiate(layout, RootTrans);
    if (!made)
        return;
    const QPointF centre((0.5 + x) * RootTrans->width(), (0.5 - y) * RootTrans->height());
    made->setPosition(centre - QPointF(made->width(), made->height()) / 2);
    m_entries.emplace_back(made);
}
