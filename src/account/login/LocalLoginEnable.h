#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

/// The developers' switch on the login page: once the number field holds the developer code, the area drop-down's
/// picture takes touches, so that the drop-down opens. It never locks it again.
class LocalLoginEnable : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputState* inputField MEMBER inputField)
    Q_PROPERTY(DropdownState* dropdown MEMBER dropdown)
    Q_PROPERTY(ControlState* dropdownImage MEMBER dropdownImage)

public:
    /// The code of this build (KORVATO_DEVELOPER_CODE, eight digits), empty when the build sets none.
    static QString BuildCode();
    /// Whether the text is the code. An empty code is no code, and matches nothing, the empty text included.
    static bool Matches(const QString& text, const QString& code);

    QPointer<InputState> inputField;
    QPointer<DropdownState> dropdown;
    QPointer<ControlState> dropdownImage;
    /// What the field must hold.
    QString code = BuildCode();

protected:
    void Update() override;
};
