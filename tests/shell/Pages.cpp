/*
 * Supplies probe pages that write their life-cycle steps into one shared trace, and the helpers
 * that open, find and list them. Trace and hook are static, so the constructor clears them before
 * it registers the type and adds the layouts that later Open calls rely on.
 */
#include "Pages.h"

void ProbeForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast yields null instead of throwing when the request holds no
    // QString, so page A notes "A.open" without a text and "A.open:x" with the text "x".
    const auto* const text = std::any_cast<QString>(&request);
    Note(text ? "open:" + *text : "open");
    // Runs after the note, so whatever the hook triggers follows this page's "open" in the trace.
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
    // On page A the name "A>B" passes the check and section 1 is "B". A name with another page's
    // prefix is noted as a click but opens nothing.
    if (message.ButtonName.startsWith(ShortName() + '>'))
        PushAndOpen(message.ButtonName.section('>', 1));
}

void ProbeForm::OnButtonBackClickMessage(const ButtonMessage& message)
{
    if (!ignoresBack)
        UIViewForm::OnButtonBackClickMessage(message);
}

Pages::Pages()
{
    using namespace UIFormAssetNames;
    ProbeForm::trace.clear();
    ProbeForm::onOpen = {};
    qmlRegisterType<ProbeForm>("Korvato.Test", 1, 0, "ProbeForm");
    for (const QString& key : QStringList{"A", "B", "C", FirstPage, View_Login, View_HomePage, UIView_G01_HomePage,
                                          GetAssetBundleName(View_FitnessHome), GetAssetBundleNameMy(UIView_F01_Data)})
        AddPage(key);
    AddLayout(AssetKind::Scene, "Mole", "Item { z: -5 }");
}

void Pages::AddPage(const QString& key, const QString& content)
{
    AddLayout(AssetKind::Form, key, "Page { " + content + " }");
}

ProbeForm* Pages::Open(const QString& key)
{
    // Null if the opened form is not a ProbeForm, so callers that use the result at once need a
    // key whose layout holds one.
    return qobject_cast<ProbeForm*>(GameEntry::UI->GetUIForm(GameEntry::UI->OpenUIForm(key)));
}

ProbeForm* Pages::Form(const QString& key)
{
    return qobject_cast<ProbeForm*>(GameEntry::UI->GetUIForm(key));
}

QString Pages::OpenForms()
{
    QStringList names;
    for (const UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        names << QString(form->item()->isVisible() ? "%1" : "(%1)").arg(form->Name().remove("(Clone)"));
    return names.join(' ');
}

void Pages::LoadGame()
{
    SceneManager::Instance().LoadScene("Mole", LoadSceneMode::Additive);
    Frames();
}
