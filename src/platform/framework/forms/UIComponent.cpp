/*
 * Moves form instances between three lists: open, in stacking order with the top one last; closed,
 * waiting for the next Update; and spare, ready for reuse. Opening, closing and refocusing change
 * the open list first, and then Refresh brings each form's depth, pause and cover state in line
 * with it, one callback at a time. Those values are stored before the callback that reports them,
 * because a callback may open or close forms itself.
 */
#include "UIComponent.h"

#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"

#include <QFileInfo>

void UIComponent::Awake()
{
    VerticalScreen();
}

bool UIComponent::CanOpenUIForm(const QString& assetName) const
{
    // Refusing during shutdown keeps a form that is being closed from opening another, which would
    // give the loop in Shutdown more to close.
    return !m_shuttingDown && Assets::Instance().Layout(AssetKind::Form, assetName);
}

int UIComponent::OpenUIForm(const QString& assetName, const OpenRequest& request)
{
    if (!CanOpenUIForm(assetName))
        return 0;
    UIFormLogic* const spare = TakeSpare(assetName);
    UIFormLogic* const form = spare ? spare : Create(assetName);
    if (!form)
        return 0;

    // Ids start at 1, as 0 stands for failure. The copy is needed because a form that closes
    // itself in a callback has its own id set back to 0.
    const int serialId = form->m_serialId = ++m_lastSerialId;
    m_open.push_back(form);
    SetAsLastSibling(form->item());

    // The form may open others, or close itself, before it is done: nobody is covered or revealed until then.
    ++m_opening;
    if (!std::exchange(form->m_initialised, true))
        Guard([&] { form->OnInit(request); });
    // A form that closed itself in OnInit no longer carries this id and must not be opened.
    if (form->m_serialId == serialId)
        Guard([&] { form->OnOpen(request); });
    // Openings nest, hence a count: a form opened from another's OnOpen raises it to 2, and only
    // the outermost call brings it to 0 and lets Refresh work.
    --m_opening;
    Refresh();
    return serialId;
}

void UIComponent::PrepareUIForm(const QString& assetName)
{
    const auto kept = [&](const std::vector<UIFormLogic*>& forms) {
        return std::ranges::find(forms, assetName, &UIFormLogic::AssetName) != forms.end();
    };
    // A closed form counts as kept, since the next Update makes it a spare.
    if (kept(m_spare) || kept(m_closed) || kept(m_open) || !CanOpenUIForm(assetName))
        return;
    UIFormLogic* const form = Create(assetName);
    if (!form)
        return;
    // As a closed form is: out of sight until it opens.
    Guard([form] { form->InternalSetVisible(false); });
    m_spare.push_back(form);
}

void UIComponent::CloseUIForm(UIFormLogic* form, const OpenRequest& request)
{
    // Taking the form out first makes a second close from one of the callbacks below return here.
    // A null form also ends here, as the list holds none.
    if (std::erase(m_open, form) == 0)
        return;
    // A form that already lies under another has been told so and gets no second OnCover.
    if (!std::exchange(form->m_covered, true))
        Guard([&] { form->OnCover(); });
    if (!std::exchange(form->m_paused, true))
        Guard([&] { form->OnPause(); });
    Guard([&] { form->OnClose(m_shuttingDown, request); });

    // An override that failed before it reached the base step must not leave the page on the screen.
    Guard([&] { form->UIFormLogic::OnClose(m_shuttingDown, request); });
    // The id lasts through OnClose, so overrides can still read it; from here on WhileOpen
    // callbacks do nothing. Depths in the list start at 1, so 0 makes the next opening report its
    // depth.
    form->m_serialId = form->m_depth = 0;
    for (Behaviour* behaviour : BehavioursIn(form->item()))
        behaviour->StopAllCoroutines();
    m_closed.push_back(form);
    Refresh();
}

void UIComponent::RefocusUIForm(UIFormLogic* form, const OpenRequest& request)
{
    if (std::erase(m_open, form) == 0)
        return;
    m_open.push_back(form);
    SetAsLastSibling(form->item());
    Refresh();
    Guard([&] { form->OnRefocus(request); });
}

UIFormLogic* UIComponent::GetUIForm(const QString& assetName) const
{
    const auto found = std::ranges::find(m_open.rbegin(), m_open.rend(), assetName, &UIFormLogic::AssetName);
    return found == m_open.rend() ? nullptr : *found;
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const
{
    const auto found = std::ranges::find(m_open, serialId, &UIFormLogic::SerialId);
    return found == m_open.end() ? nullptr : *found;
}

void UIComponent::Update()
{
    // The list is emptied before the loop, so a form closed from OnRecycle waits for the next
    // Update.
    for (UIFormLogic* form : std::exchange(m_closed, {})) {
        Guard([form] { form->OnRecycle(); });
        m_spare.push_back(form);
    }

    const float realElapsed = ToSeconds(FrameLoop::Instance().RealFrameTime());
    // OnUpdate may change the open list, so the loop runs over a copy. A form closed on the way is
    // paused by then and is skipped; one opened on the way waits a frame.
    const std::vector<UIFormLogic*> forms = m_open;
    for (UIFormLogic* form : forms | std::views::reverse) {
        if (!form->m_paused)
            Guard([&] { form->OnUpdate(Time::Delta(), realElapsed); });
    }
}

void UIComponent::Shutdown()
{
    // This also stops Refresh, so the forms beneath are not revealed only to be closed in their
    // turn.
    m_shuttingDown = true;
    while (!m_open.empty())
        CloseUIForm(m_open.back());
}

UIFormLogic* UIComponent::TakeSpare(const QString& assetName)
{
    // A form closed since the last Update is not among the spares yet, so reopening its asset at
    // once makes a second instance.
    const auto found = std::ranges::find(m_spare, assetName, &UIFormLogic::AssetName);
    if (found == m_spare.end())
        return nullptr;
    UIFormLogic* const form = *found;
    m_spare.erase(found);
    return form;
}

UIFormLogic* UIComponent::Create(const QString& assetName)
{
    // "Forms/Login.qml" becomes "Login(Clone)".
    const QString name = QFileInfo(assetName).completeBaseName() + "(Clone)";
    QQuickItem* const item =
        Assets::Instance().Instantiate(AssetKind::Form, assetName, group(), {{"objectName", name}});
    auto* const form = GetComponent<UIFormLogic>(item);
    if (form) {
        form->m_assetName = assetName;
    } else if (item) {
        Log::Error(QString("The layout of \"%1\" declares no form").arg(assetName));
        Destroy(item);
    }
    return form;
}

void UIComponent::Refresh()
{
    // Any step may open or close forms, so the group is looked at anew after each.
    while (m_opening == 0 && !m_shuttingDown && RefreshOneStep()) {
    }
}

/// Takes the first step that a form still lacks. Forms are covered before the top one is revealed, since that one may
/// want what they let go of.
bool UIComponent::RefreshOneStep()
{
    const auto take = [](const auto& step) {
        Guard(step);
        return true;
    };
    // When B opens above A, the first pass covers A, and the next three give B its depth of 2,
    // resume it and reveal it. The fifth finds nothing to do and ends the loop in Refresh.
    for (int depth = 0; UIFormLogic* const form : m_open) {
        const bool isTop = form == m_open.back();
        if (++depth; std::exchange(form->m_depth, depth) != depth)
            return take([&] { form->OnDepthChanged(0, depth); });
        if (std::exchange(form->m_paused, false))
            return take([&] { form->OnResume(); });
        // The old cover flag equals isTop just when it is wrong: a covered form on top is to be
        // revealed, an uncovered one below is to be covered.
        if (std::exchange(form->m_covered, !isTop) == isTop)
            return take([&] { isTop ? form->OnReveal() : form->OnCover(); });
    }
    return false;
}

void UIComponent::HorizontalScreen()
{
    RotateScreen(ScreenOrientation::LandscapeLeft);
}

void UIComponent::VerticalScreen()
{
    Screen::Instance().SetOrientation(ScreenOrientation::Portrait);
    Screen::Instance().setReferenceResolution(_VerticalResolution);
}

void UIComponent::RotateScreen(ScreenOrientation orientation)
{
    Screen::Instance().SetOrientation(orientation);
    Screen::Instance().setReferenceResolution(_HorizontalResolution);
}

QSizeF UIComponent::GetCurrentCanvasScalerReferenceResolution() const
{
    return Screen::Instance().referenceResolution();
}

void UIComponent::SetAutoRotate(bool landscape, bool portrait)
{
    SetAutoRotate(landscape, landscape, portrait, portrait);
}

void UIComponent::SetAutoRotate(bool landscapeLeft, bool landscapeRight, bool portrait, bool portraitUpsideDown)
{
    Screen::Instance().SetAutoRotation({landscapeLeft, landscapeRight, portrait, portraitUpsideDown});
}
