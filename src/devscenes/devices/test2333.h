#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// The payment bridge's test panel: `btn` hands the order typed into `input` to the payment plug-in, and `input2`
/// shows the plug-in's result text, or why the order could not be handed over. QML names its types with a capital.
class test2333 : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(Test2333)
    UI_FIELD(ButtonState, btn)
    UI_FIELD(InputState, input)
    UI_FIELD(InputState, input2)

protected:
    void Start() override;

private:
    void Pay();
};
