#include "ButtonJumpUtility.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/CourseRecords.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIViewForm.h"

#include <QQuickItem>

void ButtonJumpUtility::GoToCourseDetial(const ButtonMessage& message, QPointer<UIViewForm> form)
{
    if (message.ButtonName != "CourseToShow")
        return;
    msgBtn = message;
    const CourseToShowInfo card =
        message.Button ? message.Button->property("courseRecord").value<CourseToShowInfo>() : CourseToShowInfo();
    if (form)
        form->PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseDetails), card);
    KorvatoWebAPI::GetCourseTransInfo(card.courseUuid, [](const CourseDetailsResponseData& reply) {
        CourseBPM::courseName = reply.data.courseInfo.courseName;
        CourseBPM::courseId = reply.data.courseInfo.uuid;
        CourseBPM::courseDifficulty = reply.data.courseInfo.courseDifficulty;
        CourseBPM::courseTime = reply.data.courseInfo.totalDuration;
        CourseBPM::CourseClick();
    });
}
