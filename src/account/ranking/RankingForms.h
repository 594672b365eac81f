#pragma once

#include "backend/api/ApiBasics.h"
#include "backend/records/StatisticsRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/lists/PagedListBase.h"
#include "shell/widgets/small/ButtonWidgets.h"

#include <QDateTime>
#include <QQmlListProperty>

Q_DECLARE_METATYPE(UserRankListItem)

/// One entry of a leaderboard: place or medal, avatar, name, minutes or score, and on the user's own entry what is
/// missing to enter the top 100.
class RankingParentData : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, bestScoreText)
    UI_FIELD(TextState, _ranking)
    UI_FIELD(ObjectState, rankingBG)
    UI_FIELD(ImageState, headPortrait)
    UI_FIELD(ObjectState, mIcon)
    UI_FIELD(TextState, usrName)
    UI_FIELD(TextState, timeOrScore)
    UI_FIELD(TextState, outTop100)
    UI_FIELD(ButtonState, participationButton)
    UI_FIELD(ObjectState, topOne)
    UI_FIELD(ObjectState, topTow)
    UI_FIELD(ObjectState, topThree)
    UI_FIELD(TextState, DateTime)

public:
    /// No medal and no note until an entry is shown.
    explicit RankingParentData(QObject* parent = nullptr);

    /// Shows the place: "1" to "3" as their medal, any other as text.
    void SetRanking(const QString& rank);
    /// Loads the avatar; only the latest one asked for is shown, since rows are reused while the list scrolls.
    void SetHeadPortraitURL(const QString& url);
    const QString& HeadPortraitURL() const { return _headPortraitURL; }

    int interialT2dID = 0;

private:
    QString _headPortraitURL;
};

/// A row of a leaderboard, on the entry widget of its object.
class F02_1PagedRankingItem : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(RankingParentData, rankingParentData)

public:
    void SetData(const QVariant& model, int index) override;

    /// Ticks of 100 ns since 0001-01-01 00:00, as "MM.dd HH:mm"; computed without floating point.
    static QString TicksText(qint64 ticks);
};

/// What both leaderboards share: the list of the top entries for all time or the last month, the user's own entry,
/// one rank request at a time, the "Smart" pop-up of the own entry and sharing the time ranking.
class RankingPageBase : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the two leaderboards")
    REFERENCE(RankingParentData, myData)
    REFERENCE(ButtonChangeColor, tabs)
    UI_FIELD(LoadState, ListState)
    UI_FIELD(ButtonState, RetryList)
    Q_PROPERTY(KorvatoPagedListAdapter* pagedListAdapter MEMBER pagedListAdapter)

public:
    static inline const QString SmartPopupName = QStringLiteral("Smart");

    void ShowAll();
    void ShowMonth();
    void ClearData();

    KorvatoPagedListAdapter* pagedListAdapter = nullptr;
    bool isALL = false;
    bool isMonth = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

    virtual RequestHandle Ask(const QDateTime& start, const QDateTime& end, OnSuccess<SelectUserRank> ok,
                              OnFailure fail) = 0;
    virtual void FillOwnEntry(const SelectUserRankData& data) = 0;

private:
    void Show(bool month);
    void Fetch(bool month, KorvatoPagedListAdapter::Completion done);

    RequestHandle m_pending;
    bool m_month = false;
    /// Counts the fetches, so that the end of an aborted one changes nothing.
    int m_fetch = 0;
};

/// The users' ranking by training time (or by score), from the my page.
class F02_Ranking : public RankingPageBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageType pageType MEMBER pageType)

public:
    enum PageType { PlayTime = 0, Score = 1 };
    Q_ENUM(PageType)

    QString GetRankingType() const { return pageType == Score ? QStringLiteral("score") : QStringLiteral("playTime"); }
    /// The user's entry of a reply, on the entry widget.
    static void ShowOwnEntry(RankingParentData& entry, const SelectUserRankData& data);

    PageType pageType = PlayTime;

protected:
    RequestHandle Ask(const QDateTime& start, const QDateTime& end, OnSuccess<SelectUserRank> ok,
                      OnFailure fail) override;
    void FillOwnEntry(const SelectUserRankData& data) override;
};

/// The best scores of one course video, from course details and from a run's result.
class F02_4_1_Ranking : public RankingPageBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static void ShowOwnEntry(RankingParentData& entry, const SelectUserRankData& data);

    QString uuid;

protected:
    void OnOpen(const OpenRequest& request) override;
    RequestHandle Ask(const QDateTime& start, const QDateTime& end, OnSuccess<SelectUserRank> ok,
                      OnFailure fail) override;
    void FillOwnEntry(const SelectUserRankData& data) override;
};

/// The two period buttons of a leaderboard: "AllButton" shows all time, "MonthButton" the last month.
class F02_1SelectButtonCtrl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttons READ buttonList)
    REFERENCE(F02_Ranking, f02_Ranking)
    // In lower case, as QML names its properties.
    REFERENCE(F02_4_1_Ranking, f02_4_1_Ranking)

public:
    QQmlListProperty<QQuickItem> buttonList() { return {this, &buttons}; }
    QList<QQuickItem*> buttons;

protected:
    void Start() override;
};
