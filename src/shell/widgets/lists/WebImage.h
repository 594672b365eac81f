#pragma once

#include <QString>

#include <functional>

class QQuickItem;

/// How a list row puts a remote picture into one of its image items. The image cache installs its way; until then
/// the item loads the address itself, through its `source`.
namespace WebImage {
using Setter = std::function<void(QQuickItem* image, const QString& url)>;

void Install(Setter setter);
/// Nothing for no item, or an address that is empty or only white space.
void SetWebImage(QQuickItem* image, const QString& url);
} // namespace WebImage
