#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// The rules of the pop-up "NewVer", which offers a newer version of the app. A mandatory update has no close button.
class PopUpdataVer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, updateButton)
    UI_FIELD(ButtonState, closeButton)
    Q_PROPERTY(bool IsMandatoryUpdate READ IsMandatoryUpdate WRITE SetIsMandatoryUpdate)

public:
    static inline const QString PopupName = "NewVer";

    /// Shows the pop-up with the backend's description of the version; update type 0 makes the update mandatory.
    static void Show(const QString& versionDescription, int updateType);

    bool IsMandatoryUpdate() const { return m_isMandatoryUpdate; }
    void SetIsMandatoryUpdate(bool mandatory);

protected:
    void Awake() override { SetIsMandatoryUpdate(m_isMandatoryUpdate); }
    void Start() override;

private:
    static void Close();

    bool m_isMandatoryUpdate = true;
};

/// A pop-up's two actions for the smart-training controls, which do nothing.
class SmartPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void GotoSmart() {}
    Q_INVOKABLE void WhatSmart() {}
};
