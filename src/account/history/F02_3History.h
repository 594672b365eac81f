#pragma once

#include "backend/records/StatisticsRecords.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"

/// The period buttons over the history. The history always covers the last year, so a tap on one changes nothing.
class F02_3SelectButtonCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> Btns READ BtnsList CONSTANT)

public:
    QQmlListProperty<QQuickItem> BtnsList() { return {this, &Btns}; }
    void BtnClick(int) {}

    QList<QQuickItem*> Btns;
    /// Never raised.
    std::function<void(int)> selectButtonCount;
};

/// The user's training of the last year: runs done, minutes trained and calories, and a row for each run, newest
/// first, which opens the run's result.
class F02_3History : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, time)
    UI_FIELD(TextState, cumulative)
    UI_FIELD(TextState, consume)
    UI_FIELD(LoadState, HistoryState)
    UI_FIELD(ButtonState, RetryHistory)
    Q_PROPERTY(F02_3SelectButtonCtrl* selectButton MEMBER selectButton)
    Q_PROPERTY(KorvatoPagedListAdapter* pagedList MEMBER pagedList)

public:
    /// Newest first by the time each run was made.
    static QList<LogListItem> SortByTime(QList<LogListItem> list);

    F02_3SelectButtonCtrl* selectButton = nullptr;
    KorvatoPagedListAdapter* pagedList = nullptr;
    std::optional<SelectUserPlayLogData> data;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void GetHistory();
    void PrepareList();
    /// Prepares the list once it has started: a reply can come before the list has made its store.
    Routine PrepareListWhenStarted();
    void selectCount(int) {}
};
