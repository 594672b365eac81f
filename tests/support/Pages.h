#pragma once

#include "SteppedRun.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/forms/UIViewForm.h"

/// Notes its life-cycle steps as "A.open". A button named "A>B" makes page A open page B.
class ProbeForm : public UIViewForm {
    Q_OBJECT

public:
    static inline QStringList trace;
    static inline std::function<void(ProbeForm&)> onOpen;
    bool ignoresBack = false;

protected:
    void OnInit(const OpenRequest& request) override { UIViewForm::OnInit(request), Note("init"); }
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnCover() override { UIViewForm::OnCover(), Note("cover"); }
    void OnReveal() override { UIViewForm::OnReveal(), Note("reveal"); }
    void OnRecycle() override { UIViewForm::OnRecycle(), Note("recycle"); }
    void OnStartShowUI() override { Note("show"); }
    void OnFinishedHideUI() override { Note("hide"); }
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnButtonBackClickMessage(const ButtonMessage& message) override;

private:
    QString ShortName() const { return Name().remove("(Clone)"); }
    void Note(const QString& step) const { trace << ShortName() + '.' + step; }
};

namespace Probes {
ProbeForm* Open(const QString& key);
ProbeForm* Form(const QString& key);
QString OpenForms();
} // namespace Probes

/// A run with the probe pages A, B and C, and probes in the places of the base page and the five roots.
template <std::derived_from<SteppedRun> Run>
class Pages : public Run {
protected:
    Pages()
    {
        using namespace UIFormAssetNames;
        ProbeForm::trace.clear();
        ProbeForm::onOpen = {};
        qmlRegisterType<ProbeForm>("Korvato.Test", 1, 0, "ProbeForm");
        for (const QString& key :
             QStringList{"A", "B", "C", FirstPage, View_Login, View_HomePage, UIView_G01_HomePage,
                         GetAssetBundleName(View_FitnessHome), GetAssetBundleNameMy(UIView_F01_Data)})
            AddPage(key);
        this->AddLayout(AssetKind::Scene, "Mole", "Item { z: -5 }");
    }

    void AddPage(const QString& key, const QString& content = "ProbeForm {}")
    {
        this->AddLayout(AssetKind::Form, key, "Page { " + content + " }");
    }
    static ProbeForm* Open(const QString& key) { return Probes::Open(key); }
    static ProbeForm* Form(const QString& key) { return Probes::Form(key); }
    /// The steps noted since the last call.
    static QString Steps() { return std::exchange(ProbeForm::trace, {}).join(' '); }
    /// The open forms from the bottom up, hidden ones in brackets: "(A) B".
    static QString OpenForms() { return Probes::OpenForms(); }
    void LoadGame()
    {
        SceneManager::Instance().LoadScene("Mole", LoadSceneMode::Additive);
        this->Frames();
    }
};
