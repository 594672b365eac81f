/*
 * Shows or hides the listed interface items together, skipping null entries, and offers the
 * instance through a static pointer.
 */
#include "UiCtrl.h"

namespace WallComing {

void UiCtrl::Awake()
{
    ins = this;
}

void UiCtrl::OnDestroy()
{
    if (ins == this)
        ins = nullptr;
}

void UiCtrl::HideAll()
{
    SetAll(false);
}

void UiCtrl::ShowAll()
{
    SetAll(true);
}

void UiCtrl::SetAll(bool shown)
{
    for (QQuickItem* const ui : uis)
        if (ui)
            ui->setVisible(shown);
}

} // namespace WallComing
