#pragma once

#include "UIFormLogic.h"
#include "platform/engine/Observable.h"
#include "platform/engine/Screen.h"
#include "platform/framework/Framework.h"

/// The form manager. All forms lie in one group, "UI", the newest on top. Opening and closing take effect before the
/// call returns; a closed form is kept for the next opening of its asset.
class UIComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    /// "UICanvas", and under it "UI Group - UI", which holds the forms.
    OBSERVABLE(QQuickItem*, canvas, setCanvas)
    OBSERVABLE(QQuickItem*, group, setGroup)
    Q_PROPERTY(QSizeF horizontalResolution MEMBER _HorizontalResolution)
    Q_PROPERTY(QSizeF verticalResolution MEMBER _VerticalResolution)

public:
    /// Whether the key has a working layout; logs why when it has not.
    bool CanOpenUIForm(const QString& assetName) const;
    /// The serial id of the opening; 0, with a log line, when the form cannot be opened.
    int OpenUIForm(const QString& assetName, const OpenRequest& request = {});
    /// Makes the form's instance ahead of its opening, hidden, so that the opening costs no more than a reopening:
    /// for a page that must appear without a hitch. Nothing when one is kept already or the layout cannot be made.
    void PrepareUIForm(const QString& assetName);
    /// A form that is not open is left alone.
    void CloseUIForm(UIFormLogic* form, const OpenRequest& request = {});
    void CloseUIForm(int serialId) { CloseUIForm(GetUIForm(serialId)); }
    /// Brings an open form to the top.
    void RefocusUIForm(UIFormLogic* form, const OpenRequest& request = {});

    bool HasUIForm(const QString& assetName) const { return GetUIForm(assetName) != nullptr; }
    /// The topmost open form of the asset.
    UIFormLogic* GetUIForm(const QString& assetName) const;
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* CurrentUIForm() const { return m_open.empty() ? nullptr : m_open.back(); }
    /// Bottom to top.
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const { return m_open; }

    void HorizontalScreen();
    void VerticalScreen();
    void RotateScreen(ScreenOrientation orientation);
    QSizeF GetCurrentCanvasScalerReferenceResolution() const;
    void SetAutoRotate(bool landscape, bool portrait);
    void SetAutoRotate(bool landscapeLeft, bool landscapeRight, bool portrait, bool portraitUpsideDown);
    QQuickItem* GetUICanvas() const { return item(); }

    QSizeF _HorizontalResolution;
    QSizeF _VerticalResolution;

protected:
    void Awake() override;
    void Update() override;
    void Shutdown() override;

private:
    UIFormLogic* TakeSpare(const QString& assetName);
    UIFormLogic* Create(const QString& assetName);
    void Refresh();
    bool RefreshOneStep();

    // The forms belong to the group's item, which lives as long as this component.
    std::vector<UIFormLogic*> m_open;
    std::vector<UIFormLogic*> m_closed;
    std::vector<UIFormLogic*> m_spare;
    int m_lastSerialId = 0;
    int m_opening = 0;
    bool m_shuttingDown = false;
};
