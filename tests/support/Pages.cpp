/*
 * Probe pages write each life-cycle step to a shared trace after the base class has handled it,
 * and the Probes functions open, find and list pages through GameEntry::UI.
 */
#include "Pages.h"

void ProbeForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* const text = std::any_cast<QString>(&request);
    Note(text ? "open:" + *text : "open");
    if (onOpen)
        onOpen(*this);
}

void ProbeForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    Note(isShutdown ? "shutdown" : "close");
}

void ProbeForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    Note("click");
    // On page A, "A>B" opens B; other names are only noted.
    if (message.ButtonName.startsWith(ShortName() + '>'))
        PushAndOpen(message.ButtonName.section('>', 1));
}

void ProbeForm::OnButtonBackClickMessage(const ButtonMessage& message)
{
    // A page that ignores back never passes the message on to the base class.
    if (!ignoresBack)
        UIViewForm::OnButtonBackClickMessage(message);
}

ProbeForm* Probes::Open(const QString& key)
{
    return qobject_cast<ProbeForm*>(GameEntry::UI->GetUIForm(GameEntry::UI->OpenUIForm(key)));
}

ProbeForm* Probes::Form(const QString& key)
{
    return qobject_cast<ProbeForm*>(GameEntry::UI->GetUIForm(key));
}

QString Probes::OpenForms()
{
    QStringList names;
    for (const UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        names << QString(form->item()->isVisible() ? "%1" : "(%1)").arg(form->Name().remove("(Clone)"));
    return names.join(' ');
}
