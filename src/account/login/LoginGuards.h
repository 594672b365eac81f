#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QMap>

// Small rules of the two login pages. Each is declared in the page's layout and given the page's fields.

/// Enables the next button once the user has agreed and typed a whole number, and fits the number field to the area.
class CheckToggle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxNumber READ maxNumber WRITE setMaxNumber)
    Q_PROPERTY(ToggleState* toggle MEMBER toggle)
    Q_PROPERTY(InputState* input MEMBER input)
    Q_PROPERTY(ButtonState* button MEMBER button)
    Q_PROPERTY(DropdownState* phoneArea MEMBER phoneArea)
    Q_PROPERTY(TextState* phoneNumberText MEMBER phoneNumberText)

public:
    int maxNumber() const { return _maxNumber; }
    /// Also the number field's limit.
    void setMaxNumber(int maxNumber);

    ToggleState* toggle = nullptr;
    InputState* input = nullptr;
    ButtonState* button = nullptr;
    DropdownState* phoneArea = nullptr;
    TextState* phoneNumberText = nullptr;

    /// The length of a mobile number by area code.
    QMap<QString, int> phone2Number;

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckButton();
    void AreaChanged();

    int _maxNumber = 1;
    bool _maxNumberSet = false;
};

/// Tells the user to agree first when they touch the disabled button: a button laid over it shows the tip.
class LoginTip : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ButtonState* loginBtn MEMBER loginBtn)
    Q_PROPERTY(ButtonState* triggerTipBtn MEMBER triggerTipBtn)
    Q_PROPERTY(ToggleState* toggle MEMBER toggle)
    Q_PROPERTY(ObjectState* tip MEMBER tip)

public:
    ButtonState* loginBtn = nullptr;
    ButtonState* triggerTipBtn = nullptr;
    ToggleState* toggle = nullptr;
    ObjectState* tip = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

/// Enables the button once the code field holds a whole code.
class CheckInput : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputState* inputField MEMBER inputField)
    Q_PROPERTY(ButtonState* button MEMBER button)

public:
    static constexpr int MaxNumber = 4;

    InputState* inputField = nullptr;
    ButtonState* button = nullptr;

protected:
    void Awake() override;
};

/// Runs its action as soon as the field is full, so that a whole code submits itself.
class A05_IsMaxInput : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputState* input MEMBER input)

public:
    InputState* input = nullptr;
    std::function<void()> maxInputAction;

protected:
    void Awake() override;
};

/// The wait before another code may be asked for. It is kept for the whole run, across pages and scenes, and counts
/// down while an object that carries this behaviour is active.
class VerificationCodeCountdown : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float WaitTime = 60;
    /// Seconds left.
    static inline float time = 0;
    static inline bool IsStartCountdown = false;

    static void StartCountdown();
    /// The time left is kept.
    static void StopCountdown() { IsStartCountdown = false; }

protected:
    void Update() override;
};
