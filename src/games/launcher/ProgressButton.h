#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QtQml/qqmlregistration.h>

/// A button pressed by keeping a body pointer on it: it fills while a pointer stays inside its rectangle and fires
/// once full. Leaving it for one frame empties it; a pointer that stays starts a new fill in the next frame.
class ProgressButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float stayTime MEMBER stayTime)
    /// The share filled, from 0 to 1, for the ring the layout draws.
    OBSERVABLE(float, fillAmount, setFillAmount, 0)
    OBSERVABLE(bool, progressShown, setProgressShown, false)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnPointerExit();

    float stayTime = 3;
    float timer = 0;
    bool mouseStay = false;

signals:
    void OnFullOfProgress();

protected:
    void Update() override;

private:
    bool PointerInside() const;
};
