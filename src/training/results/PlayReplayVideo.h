#pragma once

#include "D06_OpenData.h"
#include "IReplayView.h"
#include "platform/framework/forms/PageState.h"

/// The page of one clip: its accuracy and its place in the video, and the clip itself on the scene's course player
/// while the page is in view.
class PlayReplayVideo : public ReplayView {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, AccuracyText)
    UI_FIELD(TextState, StartTimeText)
    UI_FIELD(TextState, EndTimeText)

public:
    explicit PlayReplayVideo(QObject* parent = nullptr);

    /// The data is a ReplayData.
    void SetData(UIViewForm* owner, const std::any& data) override;
    void Show() override;
    void Hide() override;
    void Reset() override;

    const ReplayData& Data() const { return m_data; }

    /// A stamp as hours, minutes and seconds, with seven digits of the second when it has a fraction.
    static QString TimeSpanString(const QString& stamp);

private:
    ReplayData m_data;
};
