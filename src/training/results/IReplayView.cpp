#include "IReplayView.h"

#include "platform/engine/SceneObjects.h"

namespace {

void LayOut(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems())
        LayOut(child);
    // Qt Quick's layouts offer this to lay themselves out before the frame.
    if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(item, "forceLayout");
}

} // namespace

void ReplayView::ResetLayout()
{
    if (item())
        LayOut(item());
}

ReplayView* ReplayViewOf(QQuickItem* page)
{
    return page ? GetComponent<ReplayView>(page) : nullptr;
}
