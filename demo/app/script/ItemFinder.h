#pragma once

#include <QQuickItem>

/// What a user could see and reach of the window's items.
namespace ItemFinder {

/// Whether the item shows a web page. Its insides are the browser's, built without the type information that the
/// sanitizers follow, and a script reaches them only through the page.
bool IsWebPage(const QQuickItem* item);

/// The name by which scripts know the item: a form's is the file name in its asset key.
QString NameOf(const QQuickItem* item);

/// The showing items that have a name, in the order of the item tree. An item counts as showing when scrolling would
/// bring it into view.
QList<QQuickItem*> Named();
/// Those of one name, from top to bottom and left to right.
QList<QQuickItem*> Named(const QString& name);

/// The item's own text, or else the first that shows inside it.
QString TextOf(const QQuickItem* item);

void ScrollIntoView(const QQuickItem* item);
/// In window coordinates: the middle of the part of the item that is not cut off.
QPoint TargetPoint(const QQuickItem* item);
/// Why a click would not reach the item; empty when it would.
QString Obstacle(const QQuickItem* item);

/// Whether no page or pop-up is fading in or out.
bool ViewsAreAtRest();

} // namespace ItemFinder
