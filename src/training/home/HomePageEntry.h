#pragma once

#include "PictureCarousel.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <QQmlComponent>

struct CourseToShowListInfo;
struct JHomePageList;
struct OnCollectEvent;

/// The root page of the Home tab: the banners, a block for each area of the home page, and the user's favourite and
/// last trained courses. A pull down reloads it all.
class HomePageEntry : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* courseModules MEMBER courseModules)
    Q_PROPERTY(QQmlComponent* favoriteHistoryModules MEMBER favoriteHistoryModules)
    Q_PROPERTY(QQmlComponent* myTotal MEMBER myTotal)
    /// The pool name of the cards in the favourite and history blocks.
    Q_PROPERTY(QString favoriteHistory MEMBER favoriteHistory)
    REFERENCE(PictureCarousel, pictureCarousel)
    REFERENCE(QQuickItem, instantiateParent)
    REFERENCE(QQuickItem, scroll)
    REFERENCE(DownRefresh, downRefresh)
    UI_FIELD(ButtonState, BtdBtn)
    /// The list of areas; a failure offers to try again.
    UI_FIELD(LoadState, areas)
    UI_FIELD(ButtonState, RetryHome)
    /// The favourite and history rows.
    UI_FIELD(LoadState, rows)
    /// Whether the body springs back after a pull; not while the rows load.
    OBSERVABLE(bool, elastic, setElastic, true)

public:
    /// The picture type of the home page's banners.
    static constexpr int BannerType = 6;
    /// The newcomer questionnaire has been offered in this run.
    static inline bool ShowPop = false;

    /// Jumps by the banner's jump type.
    void JudgmentType(RotationDatas* banner);
    void RefreshHomePage();
    void RefreshFavoriteAndHistory();

    QQmlComponent* courseModules = nullptr;
    QQmlComponent* favoriteHistoryModules = nullptr;
    QQmlComponent* myTotal = nullptr;
    QString favoriteHistory = QStringLiteral("CourseToShowItem1");
    std::vector<QPointer<QQuickItem>> objects;
    std::vector<QPointer<QQuickItem>> FavoriteAndHistoryParents;
    bool _canJumpAvtive = true;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void Init();
    void InsPictureCarousel();
    void InsCourseModules();
    void OnAreas(const JHomePageList& reply);
    void ToastRefreshFailed();
    void InsFavoriteAndHistory();
    void AssignFavoriteAndHistory(const QString& title, const QString& emptyText, const CourseToShowListInfo& reply,
                                  void (HomePageEntry::*more)());
    void FinishFavoriteAndHistory(bool failed);
    void RemoveFavoriteAndHistory();
    void FavoritesButton();
    void HistorysButton();
    void ShowNewcomer();
    void BtdEvent();
    void CollectEvent(const OnCollectEvent& event);
    QQuickItem* AddBlock(QQmlComponent* layout);
    static void DestroyBlock(QQuickItem* block);
    Routine SettleAsHome();

    /// Count the loads of the areas and of the favourite and history rows: only the latest of each is shown.
    int m_build = 0;
    int m_rows = 0;
    RoutineHandle m_settle;
};
