#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"

struct OnCollectEvent;

/// The card of one course, in every list of courses: cover, name, teacher, labels, the pay badge, a custom label and
/// the favourite mark. Every card of a course follows a favourite change made on any of them.
class CourseToShowItemUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, _courseImage)
    UI_FIELD(TextState, _coursetName)
    UI_FIELD(TextState, _teacherNickName)
    UI_FIELD(TextState, _courseLables)
    UI_FIELD(ObjectState, _pay)
    UI_FIELD(ToggleState, _collect)
    UI_FIELD(ObjectState, _customLabelObject)
    UI_FIELD(TextState, _customLabelText)

public:
    static inline const QString DOT = QStringLiteral("·");
    static inline const QString PAY = QStringLiteral("1");

    /// The shown record; none before the first one.
    const std::optional<::CourseToShowInfo>& CourseToShowInfo() const { return _courseInfo; }
    void SetCourseToShowInfo(const ::CourseToShowInfo& record);

    /// Fills the course's analytics holder from a card's record and the course's details.
    static void FillCourseBPM(const ::CourseToShowInfo& record, float totalDurationMinutes);

protected:
    void Start() override;

private:
    void ShowInfo();
    void OnCollect(bool on);
    void CollectEvent(const OnCollectEvent& event);

    std::optional<::CourseToShowInfo> _courseInfo;
    QMetaObject::Connection _collectListener;
    /// The favourite changes that the backend has accepted in this run, by course. A card made or reused later for
    /// one of these courses shows the change, whatever its list's record still says.
    static inline QHash<QString, bool> s_collected;
};

/// A row of a paged list whose record is a course card's.
class PagedCourseToShowItem : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const QVariant& model, int index) override;
};

/// A simpler home card: favourite mark, custom label and pay badge, each set by value.
class HomePageCourseData : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, totalPage)
    UI_FIELD(TextState, teach)
    UI_FIELD(TextState, label)
    UI_FIELD(TextState, CustomLabel)
    UI_FIELD(ObjectState, CustomLabelParent)
    UI_FIELD(TextState, total)
    UI_FIELD(ImageState, paid)
    UI_FIELD(ImageState, favorite)
    Q_PROPERTY(QImage favoriteTrue MEMBER favoriteTrue)
    Q_PROPERTY(QImage favoriteFalse MEMBER favoriteFalse)

public:
    QImage favoriteTrue, favoriteFalse;

    bool isLike() const { return m_isLike; }
    void setIsLike(bool like);
    const QString& isCustomLabel() const { return m_isCustomLabel; }
    void setIsCustomLabel(const QString& text);
    const QString& isPaid() const { return m_isPaid; }
    void setIsPaid(const QString& paidFlag);

    void DestorySelf();

private:
    bool m_isLike = false;
    QString m_isCustomLabel, m_isPaid;
};

Q_DECLARE_METATYPE(CourseToShowInfo)
