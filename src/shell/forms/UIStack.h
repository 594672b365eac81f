#pragma once

#include "platform/framework/forms/UIFormLogic.h"
#include "shell/GameEntry.h"

class UIPopup;

/// Navigation between pages. A page that opens a follow-up stays open, hidden on this stack, until the follow-up goes
/// back. It also shows the toast and the loading pop-up, and quits on a second back press at a root page.
///
/// Where the page to open has no layout, nothing is hidden or closed.
class UIStack : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Values of `index`.
    enum { NoExitWarning = 0, ExitWarningShowing = 1, RootJustRevealed = 2 };

    int index = NoExitWarning;
    /// Whether the back key is watched.
    bool EscapeAction = true;

    void Push(UIFormLogic* form, bool visible);
    /// Takes the top form off the stack. Forms that were closed meanwhile are passed over.
    UIFormLogic* Pop(bool visible);
    /// Closes the form, unless a game runs or back is switched off, and in every case shows the top of the stack.
    UIFormLogic* Pop(UIFormLogic* closeUI);
    UIFormLogic* Pop(int serialId);
    UIFormLogic* GamePop(UIFormLogic* closeUI);
    UIFormLogic* Peek();
    void ClearStack() { PanelInfos.clear(); }

    void CloseAndOpen(UIFormLogic* closeUI, const QString& openForm, const OpenRequest& request = {});
    void PushAndOpen(UIFormLogic* pushForm, const QString& openForm, const OpenRequest& request = {});
    /// Stacks every showing page but the base page. Returns the new form's serial id, or 0.
    int PushAndOpen(const QString& openForm, const OpenRequest& request = {});
    /// Closes what lies above that tab root; if it is not open, closes everything and opens it.
    void OpenTab(const QString& openForm, const OpenRequest& request = {});

    void ShowToastPop(const QString& message);
    void ShowToastPopWidthLocalText(const QString& key);
    // There is one loading pop-up at a time: while it exists, asking for another does nothing.
    void ShowLoadingPop(const QString& title);
    void ShowCalibrationLoading(const QString& title);
    void ShowCourseLoading(const QString& title);
    void HideLoadingPop();
    /// A line under the showing loading pop-up's title, such as why it is taking long; an empty one takes it away.
    void SetLoadingNote(const QString& note);

    /// A back press that counts: the first warns, a second within three seconds quits.
    void QuitApp();

protected:
    void Update() override;

private:
    void ShowLoading(const QString& title, const QString& content, bool showTitle, const QColor& ground);
    Routine EndExitWarning();

    /// By serial id, because the instance of a closed form may since have been opened as another page.
    std::vector<int> PanelInfos;
    QPointer<UIPopup> loadingPop;
};
