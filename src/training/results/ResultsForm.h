#pragma once

#include "shell/forms/UIViewForm.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "shell/widgets/small/ToggleGroup.h"

class PlayReplayHeart;
class PlayReplayOver;
class ReplayView;

/// What the two results forms share: the upload of the run, the course texts, the pages with their toggles, and the
/// ring that moves on to the next video after a while unless the user does anything first.
class ResultsForm : public UIViewForm {
    Q_OBJECT
    QML_ANONYMOUS
    UI_FIELD(TextState, CourseNameText)
    UI_FIELD(TextState, ProcessText)
    UI_FIELD(ToggleState, OverToggle)
    UI_FIELD(ToggleState, HeartToggle)
    Q_PROPERTY(QQuickItem* overView MEMBER OverView)
    Q_PROPERTY(QQuickItem* heartView MEMBER HeartView)
    Q_PROPERTY(CircularProgressBar* autoNextCountDown MEMBER AutoNextCountDown)
    /// The side from which the page being shown slides in: 1 from the right, -1 from the left.
    OBSERVABLE(int, slideFrom, setSlideFrom, 1)

public:
    static constexpr int AutoNextSeconds = 15;

    /// Turns to that page; any page change first cancels the move to the next video.
    void ShowView(int index);
    /// The following and the preceding page, going round at either end.
    void ShowNextView();
    void ShowPreviousView();
    /// A toggle that turns on shows the page of the first toggle that is on.
    void OnChangeTitle(bool on);

    PlayReplayOver* Overview() const;
    PlayReplayHeart* Heart() const;
    ReplayView* Page(int index) const;

    std::vector<ToggleState*> Titles;
    std::vector<QPointer<QQuickItem>> Views;
    int CurrentViewIndex = 0;
    ToggleGroup toggleGroup;
    QPointer<QQuickItem> OverView;
    QPointer<QQuickItem> HeartView;
    QPointer<CircularProgressBar> AutoNextCountDown;

protected:
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

    /// Sends the play log, then the heart data, and fills the overview with what the upload answers.
    void Upload();
    /// Starts the pages with the overview and the heart page, whatever the last run showed.
    void BeginPages();
    void AddPage(ToggleState* title, QQuickItem* view);
    /// Groups the toggles and shows the first page.
    void ShowFirstPage();
    void ShowCourseTexts();
    void StartAutoNext();
    void HideAutoNext();
    /// What the ring does when it runs out.
    virtual void AutoNext() = 0;
    /// Whether a page that comes after the current one slides in from the left rather than the right.
    virtual bool SlidesReversed() const { return false; }
    /// Whether the toggle of the page being left is turned off before the new one is turned on.
    virtual bool TurnsOldToggleOff() const { return false; }

private:
    std::vector<QMetaObject::Connection> m_titleConnections;
};
