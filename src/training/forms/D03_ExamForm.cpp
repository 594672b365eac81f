/*
 * Runs motion-sensing training on an exam's own video and ends by sending a clip and the score to
 * the server. The overrides make D03_Form take video and course from ThirdPartySdkManager. When
 * the run ends, D03_Form calls OpenViewD06, which uploads the clip; SaveExam then saves the score
 * and swaps in the settlement page. A failure of either request ends in ExamFailed.
 */
#include "D03_ExamForm.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/ExamRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/results/D06_OpenData.h"

#include <QFile>

using namespace Korvato;

namespace {

/// A clip that the exam can upload: the first good one, else the first of the run; none without a file.
QString ExamClip(const ReplayResultsList& replays)
{
    // split is local, but the path is returned by value and outlives it.
    const D06_OpenData split(replays);
    if (!split.GoodReplay.empty())
        return split.GoodReplay.front().RecordVideoPath;
    return split.AllVideo.empty() ? QString() : split.AllVideo.front()->RecordVideoPath;
}

} // namespace

void D03_ExamForm::OnInit(const OpenRequest& request)
{
    D03_Form::OnInit(request);
    // Nothing pauses an exam or leads away from it.
    PauseButton.setActive(false);
    TopRightActive.setActive(false);
}

QString D03_ExamForm::VideoUuid() const
{
    // D03_Form::OnOpen asks for both the reference poses and the video by this uuid, so the two
    // belong together.
    return ThirdPartySdkManager::Instance()->videoUuid;
}

// An exam trains its own course, which it was handed with the video to take.
std::optional<CourseDetailsInfo> D03_ExamForm::TrainedCourse() const
{
    const ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    return sdk->courseDetails ? std::optional(*sdk->courseDetails) : std::nullopt;
}

int D03_ExamForm::TrainedIndex() const
{
    const ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    if (!sdk->courseDetails)
        return -1;
    const auto& videos = sdk->courseDetails->videoList;
    // A uuid that is not in the course's list gives -1, as a missing course does; TrainedVideo
    // then returns none.
    const auto found = std::ranges::find(videos, sdk->videoUuid, &TKorvatoVideo::uuid);
    return found == videos.end() ? -1 : int(found - videos.begin());
}

std::optional<TKorvatoVideo> D03_ExamForm::TrainedVideo() const
{
    const std::optional<CourseDetailsInfo> course = TrainedCourse();
    const int index = TrainedIndex();
    // The index was found in the list of which course holds a copy, so it fits this one too.
    return course && index >= 0 ? std::optional(course->videoList[index]) : std::nullopt;
}

void D03_ExamForm::OpenViewD06(const ReplayResultsList& replays)
{
    // ForgetClips is not called here, unlike in the base version, so the clips stay with
    // ReplayComp and are deleted on close. That is why the clip is read whole before the upload
    // starts.
    ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    GameEntry::UIStack->ShowLoadingPop(GameEntry::GetLocalText("Loading..."));
    QFile file(ExamClip(replays));
    QByteArray clip;
    // A clip that cannot be read counts as none.
    if (!file.fileName().isEmpty() && file.open(QFile::ReadOnly))
        clip = file.readAll();
    if (clip.isEmpty()) {
        // Cleared so that the uuid of an earlier clip is not saved with this score.
        sdk->exam_video_oss_uuid.clear();
        SaveExam();
        return;
    }
    KorvatoWebAPI::UploadVideo(GameEntry::UserData->GetUserInfo().userInfo.uuid, clip,
                               WhileOpen([this, sdk](const UploadVideoResponeData& reply) {
                                   // Set before SaveExam, which reads it from there; the score is
                                   // therefore saved only after the upload has succeeded.
                                   sdk->exam_video_oss_uuid = reply.fileUuId;
                                   SaveExam();
                               }),
                               WhileOpen([this](const ResponseData&) { ExamFailed(); }));
}

void D03_ExamForm::SaveExam()
{
    ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    KorvatoWebAPI::SaveExam(Score(), sdk->stageUuid, sdk->examKey, sdk->exam_video_oss_uuid,
                            WhileOpen([this, sdk](const GetExamResult& reply) {
                                GameEntry::UIStack->HideLoadingPop();
                                // The settlement page casts the request to this very pointer type;
                                // another type would leave it without a result.
                                sdk->getExamData = std::make_shared<GetExamResult>(reply);
                                Replace(UIFormAssetNames::View_SettlementPage, sdk->getExamData);
                            }),
                            WhileOpen([this](const ResponseData&) { ExamFailed(); }));
}

void D03_ExamForm::ExamFailed()
{
    // OpenViewD06 put the pop-up up, and it is still there whichever of the two requests failed.
    GameEntry::UIStack->HideLoadingPop();
    GameEntry::UIStack->ShowToastPopWidthLocalText("网络错误");
    Back();
}
