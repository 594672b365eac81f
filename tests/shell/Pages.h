#pragma once

#include "platform/framework/forms/UIComponent.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/forms/UIViewForm.h"
#include "tests/support/SteppedApp.h"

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

/// An app with the probe pages A, B and C, and probes in the places of the base page and the five roots.
class Pages : public SteppedApp {
protected:
    Pages();

    void AddPage(const QString& key, const QString& content = "ProbeForm {}");
    static ProbeForm* Open(const QString& key);
    static ProbeForm* Form(const QString& key);
    /// The steps noted since the last call.
    static QString Steps() { return std::exchange(ProbeForm::trace, {}).join(' '); }
    /// The open forms from the bottom up, hidden ones in brackets: "(A) B".
    static QString OpenForms();
    void LoadGame();
};
