#pragma once

#include "backend/records/CourseRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "ui/ThemeColour.h"

/// The look of the course's start button for the kind of button that the backend asks for: its ground, caption and
/// caption colour.
class UIButtonStyle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, ButtonText)
    /// The ground: "type1" start, "type2" redeem, "type3" buy, "type4" membership; empty before the first kind.
    OBSERVABLE(QString, ButtonBg, setButtonBg)
    OBSERVABLE(QColor, textColor, setTextColor, ThemeColour("text"))

public:
    /// None leaves the button as it is.
    void SetButtonTypeStyle(const std::optional<CourseButtonType>& buttonType, const QString& sectionName);
    /// The caption in rich text: the first "|"-separated piece of the message, each further one on a line of its own
    /// in a smaller size, and for the start kind the section's name, cut to a width of 8. The server's text cannot add
    /// markup of its own.
    static QString Caption(const CourseButtonType& buttonType, const QString& sectionName);
};
