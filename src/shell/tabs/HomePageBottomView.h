#pragma once

#include "shell/forms/UIViewForm.h"

/// The base page of the main scene: the tab bar, which switches the four root pages. Back never closes it.
class HomePageBottomView : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, HomeToggle)
    UI_FIELD(ToggleState, FitnessToggle)
    UI_FIELD(ToggleState, GameToggle)
    UI_FIELD(ToggleState, MyToggle)

public:
    void OnHomeToggleChange(bool on);
    void OnFitnessToggleChange(bool on);
    void OnGameToggleChange(bool on);
    void OnMyToggleChange(bool on);
    void PermissionCallbacks_PermissionDenied(const QString& permission);

protected:
    void OnInit(const OpenRequest& request) override;
    void Start() override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}

private:
    Routine StartUp();
};

/// The look of a tab: it cannot be chosen again while it is chosen, and its label shows whether it is.
class ButtonToggle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleState* toggle MEMBER Toggle)
    Q_PROPERTY(QColor selectColor MEMBER SelectColor)
    Q_PROPERTY(QColor notSelectColor MEMBER NotSelectColor)
    OBSERVABLE(QColor, labelColor, setLabelColor)

public:
    ToggleState* Toggle = nullptr;
    QColor SelectColor;
    QColor NotSelectColor;

    void OnToggleValueChange(bool on);

protected:
    void Awake() override;
    void Start() override { Update(); }
    void Update() override;
};

/// A row of four buttons that switch to the tab roots through the window stack.
class TapBase : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ButtonState* homeButton MEMBER HomeButton)
    Q_PROPERTY(ButtonState* fitnessButton MEMBER FitnessButton)
    Q_PROPERTY(ButtonState* gmmeButton MEMBER GmmeButton)
    Q_PROPERTY(ButtonState* myButton MEMBER MyButton)

public:
    ButtonState* HomeButton = nullptr;
    ButtonState* FitnessButton = nullptr;
    ButtonState* GmmeButton = nullptr;
    ButtonState* MyButton = nullptr;

protected:
    void Start() override;
};

/// A row whose "my" button opens the data page over the current pages; the other three do nothing.
class LowerColumn : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, homepage)
    UI_FIELD(ButtonState, fitness)
    UI_FIELD(ButtonState, game)
    UI_FIELD(ButtonState, my)

public:
    void Homepage() {}
    void Fitness() {}
    void Game() {}
    void My();

protected:
    void Start() override;
};
