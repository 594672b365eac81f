#pragma once

#include "platform/engine/Behaviour.h"

#include <any>

/// What the opener hands a form; read it with std::any_cast<T>(&request), which gives none for anything else.
using OpenRequest = std::any;

/// The rules of a form, declared anywhere inside its layout. The form manager drives it:
///
///     initialised, once
///     opened, resumed, revealed      at each opening
///     covered, revealed              as other forms open and close above it
///     covered, paused, closed        at each closing, which also ends the routines in its layout
///     recycled                       a frame later; the instance then serves the next opening
class UIFormLogic : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Names one opening; 0 while the form is closed.
    int SerialId() const { return m_serialId; }
    const QString& AssetName() const { return m_assetName; }
    /// The name of the form's object.
    QString Name() const { return item()->objectName(); }

    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    void SetVisible(bool visible);

    /// A callback that does nothing once this opening of the form has ended.
    auto WhileOpen(auto callback)
    {
        return OnlyWhile([self = QPointer(this), id = m_serialId] { return self && id != 0 && self->m_serialId == id; },
                         std::move(callback));
    }

protected:
    friend class UIComponent;
    virtual void OnInit(const OpenRequest&) {}
    virtual void OnRecycle() {}
    virtual void OnOpen(const OpenRequest& request);
    virtual void OnClose(bool isShutdown, const OpenRequest& request);
    virtual void OnPause() { SetVisible(false); }
    /// Leaves the visibility alone: a page that pushed itself while it opened stays hidden.
    virtual void OnResume() {}
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const OpenRequest&) {}
    virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
    virtual void OnDepthChanged(int /*groupDepth*/, int /*depthInGroup*/) {}
    virtual void InternalSetVisible(bool visible) { item()->setVisible(visible); }

    void componentComplete() override;

private:
    QString m_assetName;
    int m_serialId = 0;
    int m_depth = 0;
    bool m_initialised = false;
    bool m_available = false;
    bool m_visible = false;
    bool m_paused = true;
    bool m_covered = true;
};
