#pragma once

#include "platform/engine/Behaviour.h"

class UIPopup;

/// Shows the warning that another back press will quit. It outlives scenes; its pop-up does not.
class Quit : public Behaviour {
    Q_OBJECT

public:
    static constexpr float WarningSeconds = 3;

    static Quit* Instance();
    void QuitEvent();
    void HideExitApp();

private:
    Routine HideLater(QPointer<UIPopup> popup);

    static inline QPointer<Quit> instance;
    QPointer<UIPopup> ExitApp;
};
