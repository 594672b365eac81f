#pragma once

#include "TrainingForm.h"

/// Cinema mode: the course video full screen, without the camera, with calories and the belt's heart rate. At the end
/// of the video the play log, with no scores, and the heart summary go to the results page.
class D03_1_Form : public TrainingForm {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnApplicationFocus(bool focused) override;
    void GotoLast() override;
    void GotoNext() override;
    void OnPlayCompleted() override;
    bool TimesBeforeStarting() const override { return false; }

private:
    Routine ResumeAfterPage();

    float index = 0;
};
