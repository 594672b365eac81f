/*
 * Hands a picture's address to the one installed setter, or to the item's `source` while none is
 * installed.
 */
#include "WebImage.h"

#include <QQuickItem>
#include <QUrl>

namespace {

WebImage::Setter& Installed()
{
    // Built on first use, so it exists even for a call during static initialisation.
    static WebImage::Setter setter;
    return setter;
}

} // namespace

void WebImage::Install(Setter setter)
{
    Installed() = std::move(setter);
}

void WebImage::SetWebImage(QQuickItem* image, const QString& url)
{
    if (!image || url.trimmed().isEmpty())
        return;
    if (Installed())
        Installed()(image, url);
    else
        image->setProperty("source", QUrl(url));
}
