#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The combo label: "X" and the excellents in a row, opaque for 3 s after each change, then fading out in about 1 s.
/// The layout shows its picture and `comboNumber` in the picture's colour at `alpha`.
class ComboCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QString, comboNumber, setComboNumber)
    OBSERVABLE(float, alpha, setAlpha, 1)
    Q_PROPERTY(int comboValue READ comboValue WRITE setComboValue NOTIFY comboNumberChanged)

public:
    static constexpr float DisplayTime = 3;

    using Behaviour::Behaviour;

    int comboValue() const { return m_comboValue; }
    /// Shows the number, opaque, and restarts the display time.
    void setComboValue(int value);

    void ShowCombo();
    void TimingStart();
    void TimingOver();

    bool isTimingOver = false;
    float _time = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine Fade();

    int m_comboValue = 0;
    RoutineHandle m_fade;
};

} // namespace WallComing
