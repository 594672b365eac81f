/*
 * Assigns training functions to static hooks of other classes, which can then reach course
 * details, the maximum heart rate and the course analytics through a pointer.
 */
#include "TrainingHooks.h"

#include "account/login/LoginCtrl.h"
#include "account/mypage/MypageF01.h"
#include "account/results/AnalysisForms.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "training/catalogue/ButtonJumpUtility.h"
#include "training/heart/HearCalculation.h"

void InstallTrainingHooks()
{
    NetworkAnomaliesForm::OpenLesson = &ButtonJumpUtility::GoToCourseDetial;
    MypageF01::GoToCourseDetial = &ButtonJumpUtility::GoToCourseDetial;
    F02_4_2_ExerciseIntensityAnalysis::MaxHeartRate = &Korvato::EngineUtils::MaxHeartRate;
    // Only static analytics fields are written, so a later timeout overwrites the reason, result
    // and seconds of an earlier one.
    CircularProgressBar::CalibrationTimedOut = [](float seconds) {
        CourseBPM::failReason = "规定时间内没有按界面提示做相同姿势，无法进入体感模式进行训练";
        CourseBPM::ifSuccess = false;
        CourseBPM::calibrateTime = seconds;
    };
}
