#pragma once

#include "platform/engine/Behaviour.h"
#include "shell/widgets/Reference.h"

/// A panel that each click shows or hides, fading its content in and out.
class ShowHidePanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// What fades, and is hidden once it has faded out.
    REFERENCE(QQuickItem, content)
    Q_PROPERTY(bool IsShow READ isShow NOTIFY isShowChanged)

public:
    static constexpr float Duration = 0.4f;

    bool isShow() const { return IsShow; }
    /// Shows the panel when it is hidden and hides it when it shows.
    Q_INVOKABLE void click();
    void Show();
    void Hide();

    bool IsShow = true;

signals:
    void isShowChanged();

protected:
    /// The item that fades; the behaviour's own item without a content.
    virtual QQuickItem* Target() const { return content ? content.get() : item(); }

private:
    void FadeTo(float opacity, bool hideAtEnd);
    static Routine Fade(QPointer<QQuickItem> target, float to, bool hideAtEnd);

    RoutineHandle m_fade;
};

/// The controls over a video, which each click shows or hides, fading the whole panel.
class VideoControlPanel : public ShowHidePanel {
    Q_OBJECT
    QML_ELEMENT

protected:
    QQuickItem* Target() const override { return item(); }
};
