#pragma once

#include "D03_Form.h"

/// An exam of the partner's exercise standard: motion-sensing training of the video that the partner's page handed
/// over, which cannot be paused. Its end stores no play log: it uploads a clip of the run and saves the exam's score,
/// and the exam's result page follows.
class D03_ExamForm : public D03_Form {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An exam is not paused.
    void PauseCourse() override {}
    void OpenViewD06(const Korvato::ReplayResultsList& replays) override;

protected:
    void OnInit(const OpenRequest& request) override;
    std::optional<CourseDetailsInfo> TrainedCourse() const override;
    std::optional<TKorvatoVideo> TrainedVideo() const override;
    int TrainedIndex() const override;
    bool SendsAnalytics() const override { return false; }
    QString VideoUuid() const override;
    void StorePlayLog(float, float, float) override {}

private:
    void SaveExam();
    void ExamFailed();
};
