#pragma once

#include "PageState.h"
#include "UIView.h"

/// A pop-up: fetched by name, filled by its opener, shown, and disposed of once it has been hidden.
///
/// Its labels, images and buttons are known by position, and it has as many as its layout asks for:
/// `Heading { field: popup.label(0) }`. A pop-up with rules of its own carries a behaviour (GetComponent).
class UIPopup : public UIView {
    Q_OBJECT
    QML_ELEMENT
    /// While it shows, the back key does not reach the pages.
    OBSERVABLE(bool, modal, setModal, true)
    OBSERVABLE(bool, hideOnBack, setHideOnBack)
    /// Pop-ups of the queue show one after another; a repeat of the last one in it is dropped.
    OBSERVABLE(bool, queued, setQueued)
    /// Above 0: it hides by itself after so many seconds.
    OBSERVABLE(float, autoHideSeconds, setAutoHideSeconds)

public:
    explicit UIPopup(QQuickItem* parent = nullptr);

    /// A fresh, hidden copy of the template; none, with a log line, when there is no such template.
    static UIPopup* GetPopup(const QString& name);
    /// For a pop-up that needs no filling.
    static UIPopup* ShowPopup(const QString& name);

    std::vector<TextState*> Labels;
    std::vector<ImageState*> Images;
    std::vector<ButtonState*> Buttons;

    void SetLabelsTexts(const QStringList& texts);
    /// Adds each callback to the button at its position. Empty ones are passed over.
    void SetButtonsCallbacks(const std::vector<std::function<void()>>& callbacks);

    void Show();
    void Hide();

    Q_INVOKABLE TextState* label(int index);
    Q_INVOKABLE ImageState* image(int index);
    Q_INVOKABLE ButtonState* button(int index);
    Q_INVOKABLE void hide() { Hide(); }

private:
    friend class ViewLayer;
    void Appear();
    Routine HideLater();
    QStringList LabelTexts() const;

    bool m_requested = false;
    bool m_dismissed = false;
};
