/*
 * Compares the number field with the code on every update until the two match, then enables the
 * picture.
 */
#include "LocalLoginEnable.h"

QString LocalLoginEnable::BuildCode()
{
    return QStringLiteral(KORVATO_DEVELOPER_CODE);
}

bool LocalLoginEnable::Matches(const QString& text, const QString& code)
{
    return !code.isEmpty() && text == code;
}

void LocalLoginEnable::Update()
{
    // Once the picture is interactable, later updates end here without comparing the text.
    if (!inputField || !dropdown || !dropdownImage || dropdownImage->interactable())
        return;
    if (Matches(inputField->text(), code))
        dropdownImage->setInteractable(true);
}
