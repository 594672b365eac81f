#include "WebPageManager.h"

#include "backend/DeploymentSettings.h"
#include "platform/devices/WebView.h"
#include "platform/engine/Screen.h"

void WebPageManager::OnEnable()
{
    if (!m_webView)
        m_webView = new WebView(item());
    // In pixels of the window, which the stage's scale turns into units of the item.
    const qreal scale = Screen::Instance().Stage()->scale();
    const QSizeF window = Screen::Instance().Window().size();
    m_webView->SetFrame(
        {item()->mapFromScene({0, qreal(Hight)}), QSizeF(window.width(), window.height() - PosX) / scale});
    m_webView->Load(Deployment().DefaultPageUrl);
    m_webView->Show(false, 0.4f);
}

void WebPageManager::OnDisable()
{
    if (m_webView)
        m_webView->Hide(false, 0.4f);
}

void H5RectImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()
        && isSignalConnected(QMetaMethod::fromSignal(&H5RectImage::OnDimensionsChange)))
        emit OnDimensionsChange();
}
