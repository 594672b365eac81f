#pragma once

#include "platform/framework/forms/ButtonMessage.h"
#include "platform/framework/forms/UIFormLogic.h"

/// A part of a page that wants the page's life-cycle steps. The layout lists it in the form's `childForms`.
class UIViewChildForm : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnClose(bool /*isShutdown*/, const OpenRequest&) {}
    virtual void OnCover() {}
    virtual void OnDepthChanged(int /*groupDepth*/, int /*depthInGroup*/) {}
    virtual void OnInit(const OpenRequest&) {}
    virtual void OnOpen(const OpenRequest&) {}
    virtual void OnPause() {}
    virtual void OnRecycle() {}
    virtual void OnRefocus(const OpenRequest&) {}
    virtual void OnResume() {}
    virtual void OnReveal() {}
    virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
    virtual void InternalSetVisible(bool /*visible*/) {}
    virtual void OnButtonClickMessage(const ButtonMessage&) {}
};
