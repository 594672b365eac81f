#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>
#include <QVector3D>

class UIFormLogic;

/// The base of the course-rights pop-ups: a message in two parts, and the page from which they open others.
class DetailPopBase : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _msgText)

public:
    void SetMsg(const QString& msg, UIFormLogic* uIForm);
    /// The first '|'-separated piece in black, each further one after an empty line at the size given. The pieces are
    /// the server's text, and are escaped: they cannot add markup of their own.
    static QString SynthesisMsg(const QString& synthesisMsg, int twoLineTextSize);

protected:
    QPointer<UIFormLogic> _uIForm;
};

/// "UIPopup_MemberNumber": a course of limited plays. Explains the limit and offers smart training, membership and,
/// when allowed, starting anyway.
class MemberNumberPop : public DetailPopBase {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, _whatSmartBtn)
    UI_FIELD(ButtonState, _goToBuyMemberBtn)
    UI_FIELD(ButtonState, _startPlayBtn)

public:
    static inline const QString PopupName = "UIPopup_MemberNumber";
    void StartPlayBtnInteractable(bool interactable) { _startPlayBtn.setInteractable(interactable); }

protected:
    void Start() override;

private:
    void PushFromForm(const QString& formAssetName, const std::any& request = {});
};

/// "UIPopup_MemberNumber_Call": asks for the phone-state permission that casting needs.
class MemberNumberPop_Call : public DetailPopBase {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, _confirmBtn)
    UI_FIELD(ButtonState, _CancelBtn)
    UI_FIELD(TextState, title)

public:
    static inline const QString PopupName = "UIPopup_MemberNumber_Call";

protected:
    void Start() override;
};

/// "UIPopup_RedemptionCode": the course needs a redeem code; its opener sets the buttons.
class RedemptionCodePop : public DetailPopBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PopupName = "UIPopup_RedemptionCode";
};

/// "UIPopup_BuyMember": members only; its opener sets the buttons and may say what is for members, which is the
/// course unless it says otherwise.
class BuyMemberPop : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Message)

public:
    static inline const QString PopupName = "UIPopup_BuyMember";
    /// The dictionary key of the message.
    void SetMessageKey(const QString& key);

protected:
    void Awake() override;
};

/// Turns its item by a fixed step every frame, whatever the frame time.
class LoadingImageRotate : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D RotatePositon MEMBER RotatePositon)
    Q_PROPERTY(float rotateSpeed MEMBER rotateSpeed)

public:
    QVector3D RotatePositon{0, 0, -6};
    float rotateSpeed = 1;

protected:
    void Update() override;
};
