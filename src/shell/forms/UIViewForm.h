#pragma once

#include "UIViewChildForm.h"
#include "platform/framework/forms/PageState.h"

#include <QQmlListProperty>

class SafeAreaFitter;
class UIView;

/// The base of every page. It gets the clicks of all buttons while it is visible, goes back on the back button,
/// hands its life cycle on to its child forms, and reports page views and clicks once the user has consented.
/// An override of a life-cycle step calls this class's step first.
class UIViewForm : public UIFormLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UIViewChildForm> childForms READ childForms CONSTANT)

public:
    /// The camera's ground behind the pages, and the one behind the camera's picture: Theme's.
    static QColor bgBlue();
    static QColor bgBlack();

    QQmlListProperty<UIViewChildForm> childForms() { return {this, &_childForm}; }

    /// Opens a follow-up page, under which this one waits, hidden.
    void PushAndOpen(const QString& formAssetName, const OpenRequest& request = {});
    /// Closes this page and shows the one that waits under it; not while a game runs or back is switched off.
    virtual void Back();

    void SetCameraBackGroundColor(const QColor& color, bool returnToBlueColorOnExit);
    void SetCameraBackGroundColor(float r, float g, float b, float a, bool returnToBlueColorOnExit);
    static void SetCameraColor(const QColor& color);
    void SendBuryingBMP();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnRecycle() override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnPause() override;
    void OnResume() override;
    void OnCover() override;
    void OnReveal() override;
    void OnRefocus(const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnDepthChanged(int groupDepth, int depthInGroup) override;
    void InternalSetVisible(bool visible) override;
    void Awake() override;

    virtual void OnButtonMessage(const ButtonMessage& message);
    virtual void OnButtonBackClickMessage(const ButtonMessage& message);
    virtual void OnButtonClickMessage(const ButtonMessage& message);
    virtual void OnStartShowUI() {}
    virtual void OnFinishedShowUI() {}
    virtual void OnStartHideUI() {}
    virtual void OnFinishedHideUI() {}

    void SafeArea();

    ::UIView* UIView = nullptr;

private:
    void ToChildren(auto step, const auto&... arguments);

    QList<UIViewChildForm*> _childForm;
    SafeAreaFitter* _safeArea = nullptr;
    bool returnToBlueColorOnExit = false;
};
