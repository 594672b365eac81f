#include "TextBehaviours.h"

#include <QQuickItem>

InputFieldSubmit::InputFieldSubmit()
{
    set_onSubmit(new StringEvent);
    onSubmit->setParent(this);
}

void InputFieldSubmit::Awake()
{
    if (!inputField)
        inputField = item() ? item()->property("field").value<InputState*>() : nullptr;
    if (!inputField)
        return;
    m_multiLine = true;
    emit multiLineChanged();
    // Whole texts reach the field, so each added character is checked where it stands. While the behaviour is
    // disabled, nothing is checked.
    inputField->AddValidator([self = QPointer(this)](QChar added) {
        if (!self || !self->IsActive() || self->m_validating)
            return true;
        return !self->CheckForEnter(self->inputField->text(), int(self->inputField->text().size()), added).isNull();
    });
}

QChar InputFieldSubmit::CheckForEnter(const QString& text, int, QChar addedChar)
{
    if (addedChar != QChar(10) || !onSubmit)
        return addedChar;
    m_validating = true;
    Guard([&] { emit onSubmit->invoked(text); });
    m_validating = false;
    return QChar();
}
