#include "EditorTest.h"

void EditorTest::OnEnable()
{
    if (m_go)
        m_go->setVisible(true);
}

void EditorTest::OnDisable()
{
    if (m_go)
        m_go->setVisible(false);
}
