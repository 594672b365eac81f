#pragma once

#include "backend/api/CourseApi.h"
#include "backend/records/CourseRecords.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"
#include "shell/forms/UIViewForm.h"
#include "training/heart/HearCalculation.h"
#include "training/widgets/TrainingWidgets.h"

#include <optional>

/// What the training pages share: the course video with its resolution choice, the course's texts, the calories and
/// the heart rate with its needle, the pause panel, the buttons around the video and the play log of a finished run.
/// The course and the video come from the two course data nodes.
class TrainingForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A training page declares its own form")
    UI_FIELD(ObjectState, PauseUI)
    UI_FIELD(TextState, DataCal)
    UI_FIELD(TextState, DataHeartRate)
    /// The intensity needle's turn in degrees: 125 at rest, -125 at the maximum heart rate.
    UI_FIELD(ValueState, DataExerciseIntensity)
    UI_FIELD(TextState, CourseNameText)
    UI_FIELD(TextState, CurrentCourseVideoText)
    UI_FIELD(ObjectState, ResolveButton)
    /// Whether the course has a video before and after this one; a move to none only says so.
    UI_FIELD(ObjectState, LastVideoAvailable)
    UI_FIELD(ObjectState, NextVideoAvailable)
    UI_FIELD(DropdownState, ResolutionDropDown)
    UI_FIELD(ButtonState, PauseButton)
    UI_FIELD(ObjectState, TopRightActive)
    /// The figures, the score and the coming pose; concise mode leaves only the video and the user's picture.
    UI_FIELD(ObjectState, Details)
    Q_PROPERTY(HearCalculation* hearCalculation MEMBER m_hearCalculation)
    // Typed as objects: the fields carry their classes' names, which moc cannot tell apart.
    Q_PROPERTY(QObject* fitnessVideo READ fitnessVideo WRITE setFitnessVideo)

public:
    enum class ED03State : int { Play = 0, Pause = 1 };

    static constexpr float NeedleRest = 125;

    ED03State CourseState() const { return _courseState; }
    Q_INVOKABLE virtual void PlayCourse();
    Q_INVOKABLE virtual void PauseCourse();

    HearCalculation* Heart() const { return m_hearCalculation; }
    QObject* fitnessVideo() const { return FitnessVideo; }
    void setFitnessVideo(QObject* bar) { FitnessVideo = qobject_cast<::FitnessVideo*>(bar); }

    /// Whole seconds of a time span "h:m:s"; 0 for anything else.
    static int DurationSeconds(const QString& duration);

    QPointer<::FitnessVideo> FitnessVideo;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    /// The settings over the page may have changed the concise mode.
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void InternalSetVisible(bool visible) override;

    /// Asks for the video's addresses and plays the remembered resolution. A reply after the form closed is dropped.
    void LoadVideo(const QString& videoUuid, KorvatoWebAPI::VideoURLsType type);
    /// The course's name, the video's place in it, its teaching clips and the zeroed figures.
    void ShowCourseTexts();
    /// The course and the video that the page trains, and the video's place in the course.
    virtual std::optional<CourseDetailsInfo> TrainedCourse() const;
    virtual std::optional<TKorvatoVideo> TrainedVideo() const;
    virtual int TrainedIndex() const;
    /// The calories and heart rate of a frame while the page plays.
    void AccountFrame(float elapsed);
    /// The play log of the finished video, scores aside, and the heart summary, into their data nodes.
    TKorvatoUserVideoPlayLog PlayLog(const QString& playStyle) const;
    void StoreHeartSummary() const;
    /// Once an opening, when playback first starts; the end when the page closes.
    void StartAnalytics();
    void EndAnalytics();
    virtual bool SendsAnalytics() const { return true; }
    /// Whether the start's timer begins before the start is reported, or after.
    virtual bool TimesBeforeStarting() const { return true; }
    /// Previous and next video in this page's mode.
    virtual void GotoLast() = 0;
    virtual void GotoNext() = 0;
    virtual void OnPlayStarted();
    virtual void OnPlayCompleted() = 0;
    virtual void OnShownOrHidden(bool visible);
    /// Closes this page for another, through the form manager; nothing happens when that page cannot open.
    void Replace(const QString& asset, const OpenRequest& request);

    ED03State _courseState = ED03State::Play;
    int _videoDuration = 0;
    QPointer<HearCalculation> m_hearCalculation;

private:
    void OnResolutionChosen(int index);
    /// The teaching clips of the video, for members; others get the membership's pop-up.
    void OpenResolve();
    /// Another page that this one opened over itself, which ends with the run.
    void CloseSettings();

    bool m_analyticsStarted = false;
    /// This opening's addresses are in; until then a resolution choice has nothing to switch.
    bool m_urlsReady = false;

protected:
    /// The address request failed: no video is coming.
    bool m_noVideo = false;
};
