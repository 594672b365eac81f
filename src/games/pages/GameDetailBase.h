#pragma once

#include "shell/forms/UIViewForm.h"
#include "shell/widgets/small/ToggleGroup.h"

#include <QQmlComponent>

class CourseSectionItem;

/// What the two game detail pages share: the cover, the name, the texts of their layout, the one section row and the
/// start button.
class GameDetailBase : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of detail pages")
    UI_FIELD(ImageState, CoverImage)
    UI_FIELD(TextState, CourseName)
    UI_FIELD(ButtonState, startPlay)
    /// What the page shows of the game, as ShowFacts sets it.
    UI_FIELD(TextState, CaloriesText)
    UI_FIELD(TextState, DifficultyText)
    UI_FIELD(TextState, DurationText)
    Q_PROPERTY(QQmlComponent* gameLink MEMBER gameLink)
    Q_PROPERTY(QQuickItem* gameLinkInsParent MEMBER gameLinkInsParent)
    // Texts of the layout, read and never written here.
    Q_PROPERTY(QString calories MEMBER Calories NOTIFY layoutTextsChanged)
    Q_PROPERTY(QString difficulty MEMBER Difficulty NOTIFY layoutTextsChanged)
    /// A number of minutes.
    Q_PROPERTY(QString courseDuration MEMBER CourseDuration NOTIFY layoutTextsChanged)
    Q_PROPERTY(QString courseDetails MEMBER CourseDetails NOTIFY layoutTextsChanged)

public:
    CourseSectionItem* GameLink() const;

    QPointer<QQmlComponent> gameLink;
    QPointer<QQuickItem> gameLinkInsParent;
    ToggleGroup toggleGroup;
    QString Calories, Difficulty, CourseDuration, CourseDetails;

signals:
    void layoutTextsChanged();

protected:
    /// The section row with its duration ("minutes'seconds"), in place of any before; the duration in seconds.
    int SetGameLink(const QString& duration);
    /// The calories and the difficulty that the page shows, and the length, which is that of the level row, so that
    /// the page says one length of the game.
    void ShowFacts(const QString& calories, const QString& difficulty, int seconds);
    void DestroyGameLink();
    /// The detail view's analytics, from the layout's texts.
    void SendDetailView();
    /// Back from a game or its start: the page is portrait.
    static void ToPortrait();

    QPointer<QQuickItem> _gamelink;

    /// Wires the start button once, at initialisation.
    void BindStart();

private:
    virtual void StartPlay() = 0;

    bool m_startBound = false;
};
