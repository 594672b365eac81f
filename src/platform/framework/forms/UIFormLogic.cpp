#include "UIFormLogic.h"

#include "UIView.h"

void UIFormLogic::componentComplete()
{
    // A page frame keeps its children in an inner item, but a form's object is the whole page.
    for (QQuickItem* ancestor = item(); ancestor; ancestor = ancestor->parentItem()) {
        if (qobject_cast<UIView*>(ancestor)) {
            setParent(ancestor);
            break;
        }
    }
    Behaviour::componentComplete();
}

void UIFormLogic::SetVisible(bool visible)
{
    if (m_available && std::exchange(m_visible, visible) != visible)
        InternalSetVisible(visible);
}

void UIFormLogic::OnOpen(const OpenRequest&)
{
    m_available = m_serialId != 0;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool, const OpenRequest&)
{
    SetVisible(false);
    m_available = false;
}
