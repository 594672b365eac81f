#pragma once

#include "ResultsForm.h"

/// The results after cinema and AR training: the overview and the heart rate, without the camera.
class D06_1 : public ResultsForm {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Which training the results follow; the training form hands it over as the open data.
    enum class CourseType { Smart = 0, Normal = 1, AR = 2 };
    Q_ENUM(CourseType)

    CourseType _courseType = CourseType::Normal;

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void AutoNext() override;
    bool SlidesReversed() const override { return true; }
    bool TurnsOldToggleOff() const override { return true; }

private:
    void NextCourse();
    void ReplayCourse();
};
