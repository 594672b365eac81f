/*
 * Passes avatar addresses to a paged list and scrolls the row by one item at a time in an endless
 * coroutine. SetIcons shows them at once if the list is initialized, else parks them in m_waiting,
 * which Update polls. Show fills the list and restarts Rotate, which runs each scroll as a second
 * coroutine.
 */
#include "UserIcons.h"

#include "platform/engine/Tween.h"
#include "shell/widgets/lists/SmallLists.h"

void UserIcons::SetIcons(const QStringList& urls)
{
    // Before the list is ready, a later call replaces the waiting addresses.
    if (pagedList && pagedList->IsInitialized())
        Show(urls);
    else
        m_waiting = urls;
}

void UserIcons::Update()
{
    if (m_waiting && pagedList && pagedList->IsInitialized())
        Show(*std::exchange(m_waiting, std::nullopt));
}

void UserIcons::Show(const QStringList& urls)
{
    QVariantList items;
    for (const QString& url : urls)
        items << url;
    pagedList->SetItems(items);
    StartRoate();
}

void UserIcons::StartRoate()
{
    // A scroll left running would go on writing contentX over the new items.
    currentInd = 0;
    m_rotation.Stop();
    m_scroll.Stop();
    m_rotation = StartCoroutine(Rotate());
}

Routine UserIcons::Rotate()
{
    for (;;) {
        co_await Seconds(TurnSeconds);
        const int count = pagedList ? pagedList->ItemCount() : 0;
        QQuickItem* const list = pagedList ? pagedList->List() : nullptr;
        if (count <= StillCount || !list)
            continue;
        const double from = list->property("contentX").toDouble();
        const double to = ContentXOf(currentInd);
        m_scroll.Stop();
        m_scroll = StartCoroutine(Tween<double>(from, to, ScrollSeconds,
                                                [list = QPointer(list)](const double& x) {
                                                    if (list)
                                                        list->setProperty("contentX", x);
                                                },
                                                {.ease = QEasingCurve::InOutQuad}));
        // With 5 items the targets run 0, 1, 2, 3, 4, 0.
        currentInd = (currentInd + 1) % count;
    }
}

double UserIcons::ContentXOf(int index) const
{
    // The view finds the position by jumping there; contentX is then put back so that the scroll
    // starts where the row stood. Needs a list, which Rotate has checked.
    QQuickItem* const list = pagedList->List();
    const double before = list->property("contentX").toDouble();
    // ListView.Beginning is 0.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    const double at = list->property("contentX").toDouble();
    list->setProperty("contentX", before);
    return at;
}
