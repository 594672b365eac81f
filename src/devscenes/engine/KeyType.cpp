#include "KeyType.h"

void KeyType::Start()
{
    Keyboards::SetType(m_inputField, m_type);
}

void KeyType::Next()
{
    m_type = Keyboards::Next(m_type);
    Keyboards::SetType(m_inputField, m_type);
    emit typeChanged();
}
