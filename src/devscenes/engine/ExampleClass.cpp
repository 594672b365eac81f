#include "ExampleClass.h"

ExampleClass::ExampleClass(QObject* parent)
    : Behaviour(parent)
{
    stringToEdit.setCharacterLimit(CharacterLimit);
    stringToEdit.setText("Hello World");
}

void ExampleClass::Open(int type)
{
    if (type < 0 || type >= int(Keyboards::All().size()))
        return;
    m_keyboardShown = Keyboards::Open(m_field, KeyboardType(type));
    m_opened = Keyboards::Of(KeyboardType(type)).caption;
    emit openedChanged();
}
