#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>
#include <QQmlListProperty>

namespace WallComing {

/// A button whose press is also an event, for code that joins in at run time.
class EventButton : public ButtonState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")

public:
    EventButton(QObject* owner, const char* name);

    Event<> onClick;
};

/// The wall scene's in-game menu: hidden while the game plays, shown by any press for four seconds, then faded out
/// again. Its exit pauses the game and opens the score page; the game flow adds its own exit handling to `exitBtn`.
class MenuCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(WallComing::EventButton, exitBtn)
    UI_FIELD(ButtonState, heratBtn)
    UI_FIELD(ButtonState, tvBtn)
    UI_FIELD(ButtonState, helpBtn)
    UI_FIELD(ButtonState, settingBtn)
    Q_PROPERTY(QQmlListProperty<QQuickItem> bgs READ bgsList)
    Q_PROPERTY(QQuickItem* calibrationCanvas MEMBER CalibrationCanvas)
    Q_PROPERTY(bool bgAction READ bgAction WRITE setBgAction NOTIFY bgActionChanged)

public:
    static constexpr float ShownSeconds = 4;
    static constexpr float FadeSeconds = 0.5f;

    using Behaviour::Behaviour;

    bool bgAction() const { return m_bgAction; }
    /// Restarts the count and fades the menu in or out.
    void setBgAction(bool shown);
    /// Shows the menu for the full time again.
    void StartCowndown();
    /// Hides the menu now.
    void CowndownOver();

    QList<QQuickItem*> BGs;
    QPointer<QQuickItem> CalibrationCanvas;
    bool timeOver = true;
    float time = ShownSeconds;

signals:
    void bgActionChanged();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQmlListProperty<QQuickItem> bgsList() { return {this, &BGs}; }
    void ShowMenu();
    void Exit();
    void Fade(float alpha);
    /// The buttons answer only once the menu can be seen, so that a press on a faded one only shows it.
    void SetButtonsInteractable(bool interactable);

    bool m_bgAction = false;
    bool m_pressed = false;
    RoutineHandle m_fade;
};

} // namespace WallComing
