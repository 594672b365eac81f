#pragma once

#include "platform/engine/Behaviour.h"

#include "platform/devices/WebView.h"

/// Shows the deployment's default page in a web view below an offset, while its object is active.
class WebPageManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hight MEMBER Hight)
    Q_PROPERTY(int posX MEMBER PosX)

public:
    int Hight = 0; ///< Pixels from the top.
    int PosX = 0;  ///< Pixels that the view is shorter than the screen.

    WebView* webView() const { return m_webView; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<WebView> m_webView; ///< One for the life of the object, shown again at each enabling.
};

/// An image that says when its rectangle changes size.
class H5RectImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

signals:
    void OnDimensionsChange();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};
