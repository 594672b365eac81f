/*
 * Finds the items that a user could see by their object names, and works out where and whether a
 * click would reach them. Searches walk the item tree from the window's content item and leave out
 * hidden branches. For a click, ScrollIntoView brings the item into the view, TargetPoint gives
 * the middle of its visible part, and Obstacle checks that the click would land there. The finder
 * keeps no state, so each call reflects the tree as it is at that moment.
 */
#include "ItemFinder.h"

#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIView.h"

namespace {

QQuickItem* Root()
{
    return Screen::Instance().Window().contentItem();
}

// A UIView is judged by shown() and not by its opacity, so one that is fading in already counts
// and one on its way out no longer does.
bool Shows(const QQuickItem* item)
{
    const auto* const view = qobject_cast<const UIView*>(item);
    return item->isVisible() && (view ? view->shown() : item->opacity() > 0);
}

// Lists a parent before its children, and skips all that lies under an item that does not show. A
// web page is listed itself, but its inner items are not.
void CollectShowing(const QQuickItem* parent, QList<QQuickItem*>& found)
{
    if (ItemFinder::IsWebPage(parent))
        return;
    for (QQuickItem* child : parent->childItems()) {
        if (Shows(child))
            CollectShowing(found.emplace_back(child), found);
    }
}

QList<QQuickItem*> ShowingIn(const QQuickItem* parent)
{
    QList<QQuickItem*> found;
    CollectShowing(parent, found);
    return found;
}

/// The item's own box. Not its bounding rectangle: a text field's is that of its text, which an empty field lacks.
QRectF OwnRect(const QQuickItem* item)
{
    return QRectF(QPointF(), item->size());
}

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(OwnRect(item));
}

// The part of the item left after the window and each clipping ancestor have cut it; empty if
// nothing is. In a window 800 high, an item from y = 780 to 840 keeps 780 to 800, and its target
// is at 790.
QRectF UnclippedRect(const QQuickItem* item)
{
    QRectF rect = SceneRect(item) & SceneRect(Root());
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            rect &= SceneRect(ancestor);
    }
    return rect;
}

/// Going from front to back, the first item at the point that is the target or takes clicks.
const QQuickItem* FirstHit(const QQuickItem* item, QPointF point, const QQuickItem* target)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    // Not being inside does not end the search: children may stick out of an item that does not
    // clip.
    const bool inside = item->contains(item->mapFromScene(point));
    // Tested before the children, so a target counts as hit even where its own label or icon lies
    // at the point.
    if (inside && item == target)
        return item;
    if (!inside && item->clip())
        return nullptr;
    if (ItemFinder::IsWebPage(item))
        return inside ? item : nullptr;

    QList<QQuickItem*> children = item->childItems();
    // The sort is stable, so among siblings with the same z the later one stays behind the earlier
    // in the list and, after the reversal, is tried first, as it is drawn on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children | std::views::reverse) {
        if (const QQuickItem* hit = FirstHit(child, point, target))
            return hit;
    }
    // A text says that it takes clicks, for the sake of its links, but lets the others through.
    return inside && item->acceptedMouseButtons() & Qt::LeftButton && !item->inherits("QQuickText") ? item : nullptr;
}

/// Scrolls along one axis so that the stretch from `start` to `end`, in the flickable's own coordinates, is centred.
void Centre(QQuickItem* flickable, qreal start, qreal end, qreal extent, const QByteArray& axis, const char* length)
{
    const qreal origin = flickable->property("origin" + axis).toReal();
    const qreal room = flickable->property(length).toReal() - extent;
    // Nothing moves if the content fits or the stretch is already fully in view.
    if (room <= 0 || (start >= 0 && end <= extent))
        return;
    // With a view of 400, content of 1000 at position 0 and a stretch from 700 to 740, the new
    // position is (1440 - 400) / 2 = 520, within the limits 0 and 600. The stretch then lies from
    // 180 to 220.
    const qreal wanted = flickable->property("content" + axis).toReal() + (start + end - extent) / 2;
    flickable->setProperty("content" + axis, std::clamp(wanted, origin, origin + room));
}

} // namespace

bool ItemFinder::IsWebPage(const QQuickItem* item)
{
    return item->inherits("QQuickWebEngineView");
}

QString ItemFinder::NameOf(const QQuickItem* item)
{
    // Copies carry this mark in their names; scripts use the name without it.
    return item->objectName().remove("(Clone)");
}

QList<QQuickItem*> ItemFinder::Named()
{
    QList<QQuickItem*> items = ShowingIn(Root());
    items.removeIf([](const QQuickItem* item) { return item->objectName().isEmpty(); });
    return items;
}

// Sorted by upper left corner, from top to bottom and then left to right, so that an index in a
// script follows the layout and not the order of the tree.
QList<QQuickItem*> ItemFinder::Named(const QString& name)
{
    QList<QQuickItem*> items = Named();
    items.removeIf([&name](const QQuickItem* item) { return NameOf(item) != name; });
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QPoint corner = SceneRect(item).topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
    return items;
}

QString ItemFinder::TextOf(const QQuickItem* item)
{
    // An item with a text property of its own answers with it even if it is empty. Others, such as
    // a button made of parts, give the first non-empty text inside them.
    if (const QVariant text = item->property("text"); text.isValid())
        return text.toString();
    for (const QQuickItem* inner : ShowingIn(item)) {
        if (const QString text = inner->property("text").toString(); !text.isEmpty())
            return text;
    }
    return {};
}

void ItemFinder::ScrollIntoView(const QQuickItem* item)
{
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        // Mapped anew for each flickable, from the inside out, since scrolling an inner one has
        // moved the item within the outer ones.
        const QRectF rect = item->mapRectToItem(ancestor, OwnRect(item));
        Centre(ancestor, rect.left(), rect.right(), ancestor->width(), "X", "contentWidth");
        Centre(ancestor, rect.top(), rect.bottom(), ancestor->height(), "Y", "contentHeight");
    }
}

QPoint ItemFinder::TargetPoint(const QQuickItem* item)
{
    return UnclippedRect(item).center().toPoint();
}

// An empty result means that a click at TargetPoint reaches the item. The order matters: FirstHit
// passes over disabled items, and an empty rectangle has no useful middle.
QString ItemFinder::Obstacle(const QQuickItem* item)
{
    if (!item->isEnabled())
        return "it is disabled";
    if (UnclippedRect(item).isEmpty())
        return "it is out of view";
    const QQuickItem* hit = FirstHit(Root(), TargetPoint(item), item);
    if (hit == item)
        return {};
    // Goes up to the nearest ancestor with a name, as the item that takes the click is often an
    // unnamed part. If none has one, the message just says "covered".
    while (hit && hit->objectName().isEmpty())
        hit = hit->parentItem();
    return "it is covered" + (hit ? " by " + NameOf(hit) : QString());
}

bool ItemFinder::ViewsAreAtRest()
{
    return std::ranges::none_of(Root()->findChildren<UIView*>(), [](const UIView* view) {
        // A visible view rests when its progress has reached the end it is heading for, 1 if shown
        // and 0 if not.
        return view->isVisible() && view->progress() != (view->shown() ? 1 : 0);
    });
}
