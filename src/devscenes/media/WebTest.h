#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

#include "platform/devices/WebView.h"

/// Makes a web view that covers the whole screen and shows it with a fade of 0.4 s. Its page's link, or back, hides
/// it again; the panel's button shows it once more.
class WebTest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, showAgain)
    /// Whether the view shows, or why it cannot.
    UI_FIELD(TextState, viewState)

public:
    static constexpr float FadeSeconds = 0.4f;
    static inline const QString CloseScheme = QStringLiteral("korvato");

    WebView* webView() const { return m_view; }
    void Close();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void ShowState();
    static QString Page();

    QPointer<QQuickItem> m_carrier;
    QPointer<WebView> m_view;
};
