#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"

/// One area of the home page: its title and up to six course cards, with a way to all of them when there are more.
class HomePageCourseModulesData : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, titleCN)
    UI_FIELD(TextState, titleEN)
    /// Holds the "GoToArea" button; shown only when the area has more courses than the block.
    UI_FIELD(ObjectState, UIButton)
    UI_FIELD(LoadState, cards)
    /// Where the cards go.
    REFERENCE(QQuickItem, content)
    /// The pool name of the card template.
    Q_PROPERTY(QString course MEMBER course)

public:
    static constexpr int Shown = 6;

    const HomePageListDataItem& homePageList() const { return _homePageList; }
    /// Shows the area and asks for its courses.
    void SethomePageList(const HomePageListDataItem& area);
    /// Gives the cards back to their pool; the block is about to go.
    void Recycle();

    QString course = QStringLiteral("CourseToShowItem");

private:
    void ShowCourses(QList<CourseToShowInfo> courses);

    HomePageListDataItem _homePageList;
};

/// The block of the user's favourite courses, or of the courses trained last: two cards at most, a button to all
/// of them when there are more, and a word of its own when there are none.
class B02_CollectionAndHistory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, tital)
    UI_FIELD(ButtonState, detailsButton)
    UI_FIELD(ObjectState, nullImage)
    UI_FIELD(TextState, nullText)
    REFERENCE(QQuickItem, content)
    Q_PROPERTY(QString course MEMBER course)

public:
    static constexpr int Shown = 2;

    void Fill(const QString& title, const QString& emptyText, QList<CourseToShowInfo> courses);
    void Recycle();

    QString course = QStringLiteral("CourseToShowItem1");
};
