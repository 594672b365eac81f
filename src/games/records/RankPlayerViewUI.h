#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// One row of a game's leaderboard: face icon, name, score and date. Declared in the row's layout; the summary panel
/// fills it.
class RankPlayerViewUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, NameText)
    UI_FIELD(TextState, ScoreText)
    UI_FIELD(TextState, DateText)
    UI_FIELD(ImageState, HeadPhotoImg)

public:
    using Behaviour::Behaviour;

    /// The signed-in user's own rows take the user's profile picture once it arrives; other players keep their
    /// icon. A null headPhoto leaves the photo empty.
    void Show(const QString& name, int score, const QImage& headPhoto, qint64 timeTicks);
    void Hide();

    QQuickItem* selfObj() const { return item(); }

private:
    int m_shown = 0; ///< Counts the rows shown, so that a late picture of an earlier one is dropped.
};
