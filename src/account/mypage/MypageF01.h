#pragma once

#include "backend/records/CatalogueRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/animation/CommonAnimationNew.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/lists/PagedListBase.h"

struct OnCollectEvent;

/// A course of the my page's lists, as the list keeps it.
struct MyCourseRecord {
    CourseToShowInfo course;
};
Q_DECLARE_METATYPE(MyCourseRecord)

/// The last figures that the my page received, for the run.
struct MyPageGlobalData {
    static inline std::optional<SelectUserSportsInformation> selectUserSportsInformation;
};

/// This week: the ranking, the ring of the weekly goal, today's calories and the days trained.
class FitnessRanking : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the my page")
    UI_FIELD(TextState, rightUP)
    UI_FIELD(TextState, centerPercentage)
    UI_FIELD(TextState, leftDownValue)
    UI_FIELD(TextState, rightDownValue)

public:
    using QObject::QObject;
};

/// The totals since the user joined; what the calorie page is opened with.
class HistoricalData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the my page")
    UI_FIELD(TextState, centerNumber)
    UI_FIELD(TextState, leftDownValue)
    UI_FIELD(TextState, centerDownValue)
    UI_FIELD(TextState, rightDownValue)

public:
    using QObject::QObject;
};

/// A row of the my page's course lists: the app's course card, with its favourite mark, made from its template in
/// `cardSlot`. Where the card's template is not there, the row shows cover, name, teacher and labels of its own.
/// Pressing it opens the course's details.
class F01_PagedCourseItem : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, cover)
    UI_FIELD(TextState, name)
    UI_FIELD(TextState, teacher)
    UI_FIELD(TextState, labels)
    UI_FIELD(ObjectState, paid)
    /// The card is shown in place of the row's own fields.
    UI_FIELD(ObjectState, CardShown)
    Q_PROPERTY(QQuickItem* coverImage MEMBER m_coverImage)
    Q_PROPERTY(QQuickItem* cardSlot MEMBER m_cardSlot)

public:
    void SetData(const QVariant& model, int index) override;

    std::optional<CourseToShowInfo> courseData;

private:
    /// The course card, made at the first filling.
    QQuickItem* Card();

    QQuickItem* m_coverImage = nullptr;
    QQuickItem* m_cardSlot = nullptr;
    QPointer<QQuickItem> m_card;
    bool m_cardTried = false;
};

/// The three course lists of the my page, one shown at a time: favourites, trained and bought courses, six a page.
class F01_1MyClass : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, FavoritesButton)
    UI_FIELD(ToggleState, HistoryButton)
    UI_FIELD(ToggleState, PaidButton)
    UI_FIELD(LoadState, CoursesState)
    UI_FIELD(ButtonState, RetryCourses)
    /// The empty list's notice, in the words of the tab shown.
    UI_FIELD(TextState, NullMessge)
    Q_PROPERTY(KorvatoPagedListAdapter* pagedListAdapter MEMBER pagedListAdapter)

public:
    enum class ButtonsAction { Favorites = 0, History = 1, Paid = 2 };
    static constexpr int PageSize = 6;

    /// The most recently made one.
    static inline QPointer<F01_1MyClass> Instance;

    void ShowCollectData() { Show(ButtonsAction::Favorites); }
    void ShowHistoryData() { Show(ButtonsAction::History); }
    void ShowPaidData() { Show(ButtonsAction::Paid); }
    void OnInit();
    void OnOpen();

    ButtonsAction btnsAction = ButtonsAction::Favorites;
    KorvatoPagedListAdapter* pagedListAdapter = nullptr;
    std::function<void()> loadOverAction;

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(ButtonsAction tab);
    void Fetch(KorvatoPagedListAdapter::Completion done);
    void CollectEvent(const OnCollectEvent& event);

    KorvatoPagedListAdapter::Completion m_owed;
    /// Counts the tabs shown, so that a page of the tab shown before changes nothing.
    int m_shown = 0;
    bool m_started = false;
};

/// The panel of the course lists, which a drag moves between an upper and a lower stop, and which a release slides to
/// one of them with its keyframe animation.
class StartDrage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The upper and the lower stop: the panel rests at their y, in its parent's coordinates.
    REFERENCE(QQuickItem, image)
    REFERENCE(QQuickItem, image1)
    /// Slides the panel; its first position track takes the keys of each slide.
    REFERENCE(CommonAnimationNew, animationNew)
    /// The next release slides down.
    Q_PROPERTY(bool IsDownDrag MEMBER IsDownDrag NOTIFY stopsChanged)
    /// From a release until the panel has come to its stop.
    OBSERVABLE(bool, sliding, setSliding, false)

public:
    /// The panel follows the pointer between the stops.
    Q_INVOKABLE qreal Dragged(qreal y) const;
    /// Slides the panel from where it is to the lower stop when IsDownDrag is set, else to the upper one; the next
    /// release slides it the other way.
    Q_INVOKABLE void Released();

    bool IsDownDrag = false;

signals:
    void stopsChanged();

protected:
    /// A slide cut short by hiding the page leaves the panel to rest at its stop.
    void OnDisable() override { setSliding(false); }
};

/// The root of the Me tab: the user, this week's figures with the ring of the weekly goal, the totals, the ways to
/// messages, settings, the profile, groups and the goal, and the course lists.
class MypageF01 : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Opens the details of a tapped course card, with the course's analytics; the layer of the course pages installs
    /// it.
    static inline std::function<void(const ButtonMessage& message, QPointer<UIViewForm> form)> GoToCourseDetial;

private:
    UI_FIELD(ImageState, myPhoto)
    /// Shown in place of a picture while the user has none.
    UI_FIELD(ObjectState, NoPhoto)
    UI_FIELD(TextState, myName)
    UI_FIELD(ValueState, ringChart)
    /// Shown when the figures could not be fetched, with a way to ask again.
    UI_FIELD(ObjectState, FiguresFailed)
    UI_FIELD(ButtonState, RetryFigures)
    UI_FIELD(ButtonState, mySetPageButton)
    UI_FIELD(ButtonState, fitnessRankingButton)
    UI_FIELD(ButtonState, consumebutton)
    UI_FIELD(ButtonState, HistoryDataButton)
    UI_FIELD(ButtonState, SystemNewsButton)
    UI_FIELD(ButtonState, SettingHome)
    UI_FIELD(ButtonState, SetGoalButton)
    UI_FIELD(ButtonState, MyGroups)
    Q_PROPERTY(FitnessRanking* fitnessRanking READ FitnessRankingPanel CONSTANT)
    Q_PROPERTY(HistoricalData* historicalData READ HistoricalDataPanel CONSTANT)
    Q_PROPERTY(QQuickItem* scrollArea MEMBER m_scrollArea)

public:
    /// The rank as a number from 1 to 100, otherwise the words for none.
    static QString RankingShow(int rank);
    /// The share of the weekly goal, from 0 (or below) to 100: days trained against the goal times calories against
    /// the goal.
    static float RingValue(int weekLoginNum, const QString& calorieDay, int targetWeek, int targetCalories);

    void Refresh();
    void SetDatas();
    void UpToTop();

    FitnessRanking* FitnessRankingPanel() { return &fitnessRanking; }
    HistoricalData* HistoricalDataPanel() { return &historicalData; }

    FitnessRanking fitnessRanking{this};
    HistoricalData historicalData{this};

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void InternalSetVisible(bool visible) override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    Routine SettleAsRootPage();

    QQuickItem* m_scrollArea = nullptr;
    RoutineHandle m_settle;
};
