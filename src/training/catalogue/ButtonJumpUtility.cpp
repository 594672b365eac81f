/*
 * Opens the course details for a pressed course card, then fetches the course's duration to
 * complete the click's analytics record.
 */
#include "ButtonJumpUtility.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/CourseRecords.h"
#include "platform/engine/SceneObjects.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIViewForm.h"

#include <QQuickItem>

void ButtonJumpUtility::GoToCourseDetial(const ButtonMessage& message, QPointer<UIViewForm> form)
{
    if (message.ButtonName != "CourseToShow")
        return;
    // The message may carry no button, and a button may have no card component; both end here.
    const CourseToShowItemUI* const card = message.Button ? GetComponent<CourseToShowItemUI>(message.Button) : nullptr;
    if (!card || !card->CourseToShowInfo())
        return;
    msgBtn = message;
    // Copied, because the card may show another course by the time the reply arrives.
    const CourseToShowInfo record = *card->CourseToShowInfo();
    if (form)
        form->PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseDetails), record);
    // The click is told of the card that was pressed, even when another press comes before the reply.
    KorvatoWebAPI::GetCourseTransInfo(record.courseUuid, [record](const CourseDetailsResponseData& reply) {
        CourseToShowItemUI::FillCourseBPM(record, reply.data.courseInfo.totalDuration);
        CourseBPM::CourseClick();
    });
}
