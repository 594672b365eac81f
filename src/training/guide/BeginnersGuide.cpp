/*
 * Plays the steps of a beginner's guide one after another and controls the bar that offers to skip
 * them. Start asks for the list, OnGuideList turns its entries into processClass, and AutoPlay
 * starts one step at a time; a step's overAction leads through OnStepOver to the next one or to
 * StopProcess. ProcessIndex already points past the running step while that step plays, and the
 * tests for the last step rely on this. StopProcess raises m_stopped, after which late replies and
 * step ends change nothing. The bar calls NextStep and StopProcess, and is itself told when the
 * last step starts.
 */
#include "BeginnersGuide.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/CourseRecords.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIStack.h"

namespace {

void SetActive(BeginnersGuideParentClass* step, bool active)
{
    if (step && step->item())
        step->item()->setVisible(active);
}

} // namespace

// The stack's own escape handling is off while the guide is enabled, since Update takes the back
// key to end the guide; OnDisable turns it on again.
void BeginnersGuide::OnEnable()
{
    retry = 3;
    GetCourseTransInfo();
    Screen::Instance().setNeverSleep(true);
    if (GameEntry::UIStack)
        GameEntry::UIStack->EscapeAction = false;
}

void BeginnersGuide::OnDisable()
{
    if (GameEntry::UIStack)
        GameEntry::UIStack->EscapeAction = true;
}

// retry counts requests, not repeats: starting from 3, the first two failures leave 2 and 1 and
// ask again, the third leaves 0 and gives up. That makes three requests at most.
void BeginnersGuide::GetCourseTransInfo()
{
    KorvatoWebAPI::GetCourseTransInfo(GuideCourseUuid, WhileAlive([](const CourseDetailsResponseData& reply) {
                                          VarCourseDetailsInfo::Set(reply.data);
                                          VarVideoIndex::Set(0);
                                      }),
                                      WhileAlive([this](const ResponseData&) {
                                          if (--retry > 0)
                                              GetCourseTransInfo();
                                      }));
}

// Hides every step object before asking for the list, so nothing shows until Play activates a
// step. The closing page gets its way to end the guide here, provided that lastPage really is a
// BeginnersGuideOverPage.
void BeginnersGuide::Start()
{
    processClass.clear();
    ProcessIndex = 0;
    if (auto* const page = qobject_cast<BeginnersGuideOverPage*>(lastPage.data()))
        page->stopGuide = [this] { StopProcess(); };
    for (BeginnersGuideParentClass* step : StepObjects())
        SetActive(step, false);
    KorvatoWebAPI::GuideList(WhileAlive([this](const GuideList& reply) { OnGuideList(reply); }),
                             WhileAlive([this](const ResponseData& failure) { OnGuideListFailed(failure); }),
                             StepTypes);
}

void BeginnersGuide::OnGuideList(const GuideList& reply)
{
    // A list that comes after the guide was left changes nothing.
    if (m_stopped)
        return;
    guideList = reply;
    // Steps keep the order of the reply. The second field later becomes the object's videoUrl, but
    // for type "3" it carries a course's uuid. An unknown type is logged and left out, so it does
    // not count towards the number of steps.
    for (const GuideListData& entry : reply.data) {
        if (entry.guideType == "2")
            processClass.push_back({entry.associatedItemName, entry.associatedItemPlayUrl, playVideo, {}});
        else if (entry.guideType == "3")
            processClass.push_back({entry.associatedItemName, entry.associatedItemUuid, playCourse, {}});
        else if (entry.guideType == "4")
            processClass.push_back({entry.associatedItemName, entry.associatedItemPlayUrl, calibration, {}});
        else if (entry.guideType == "5")
            processClass.push_back({entry.associatedItemName, {}, rotorPhone, {}});
        else if (entry.guideType == "6")
            processClass.push_back({entry.associatedItemName, {}, lastPage, {}});
        else
            Log::Error("新手引導：無法識別的類型，添加錯誤");
    }
    // Only the pages that show now are hidden, and only they come back; a list with nothing to play ends the
    // guide at once and leaves them as they are.
    if (processClass.empty()) {
        // With no steps Play reports the end at once, and OnStepOver passes it on to StopProcess.
        AutoPlay();
        return;
    }
    uis.clear();
    for (UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms()) {
        if (form->Visible()) {
            uis.emplace_back(form);
            form->SetVisible(false);
        }
    }
    AutoPlay();
}

void BeginnersGuide::OnGuideListFailed(const ResponseData& failure)
{
    Log::Error(failure.msg);
    // The bar's Update reads this flag and then stays shown instead of sliding away.
    setListFailed(true);
    // Nothing to go on to: the bar stays with its skip alone.
    if (beginnersGuideUpTitle)
        beginnersGuideUpTitle->nextStep.setActive(false);
}

// The index moves on after Play has used it. With three steps, ProcessIndex is 1 while step 0 runs
// and 3 while step 2, the last, runs.
void BeginnersGuide::AutoPlay()
{
    Play([this](bool last) { OnStepOver(last); });
    ++ProcessIndex;
}

void BeginnersGuide::Play(const std::function<void(bool)>& over)
{
    const int count = int(processClass.size());
    if (ProcessIndex >= count) {
        Log::Warning("播放课程超出数组范围");
        Log::Info("停止播放");
        over(true);
        return;
    }
    Log::Info(QString("播放流程: %1Count:%2").arg(ProcessIndex).arg(count - 1));
    const ProcessClass& step = processClass[size_t(ProcessIndex)];
    BeginnersGuideParentClass* const obj = step.obj;
    if (!obj) {
        Log::Error("The guide has no object for the step " + step.remark);
        return;
    }
    // Here the index has not moved on yet, so the last step is count - 1. The step object and the
    // bar are both told, and the bar hides for good.
    if (ProcessIndex == count - 1) {
        Log::Error("调用最后一个流程结束");
        if (obj->isLastStart)
            obj->isLastStart();
        if (beginnersGuideUpTitle && beginnersGuideUpTitle->isLastStart)
            beginnersGuideUpTitle->isLastStart();
    }
    Log::Info("开始此流程");
    SetActive(obj, true);
    SetCurrent(obj);
    // The address and overAction have to be in place before startAction runs, because a step may
    // read the one and call the other straight away.
    obj->videoUrl = step.videoUrl;
    // Each start has its own end, called once: a step that ends twice, or one that was left, moves nothing on.
    auto ended = std::make_shared<bool>(false);
    obj->overAction = [this, obj = QPointer(obj), ended, over] {
        if (*ended || m_stopped)
            return;
        *ended = true;
        Log::Info("播放完毕，调用下一个流程");
        SetActive(obj, false);
        // By the time a step ends AutoPlay has advanced the index, so equality with the size marks
        // the last step: 3 == 3 for the third of three.
        over(ProcessIndex == int(processClass.size()));
    };
    if (obj->startAction)
        obj->startAction();
}

void BeginnersGuide::OnStepOver(bool last)
{
    if (!last) {
        AutoPlay();
        return;
    }
    Log::Info("最后一个播放完毕");
    ProcessIndex = 0;
    StopProcess();
}

// Returns true when the step it has just started is the last. With three steps, a press during the
// second starts index 2, the index becomes 3, and 3 > 2 tells the bar to remove its next button.
bool BeginnersGuide::NextStep()
{
    CloseSteps();
    AutoPlay();
    return ProcessIndex > int(processClass.size()) - 1;
}

void BeginnersGuide::CloseSteps()
{
    for (BeginnersGuideParentClass* step : StepObjects()) {
        // The old start's end no longer counts.
        step->overAction = {};
        SetActive(step, false);
    }
    SetCurrent(nullptr);
}

void BeginnersGuide::StopProcess()
{
    if (m_stopped)
        return;
    // Raised before anything else, so that a second call returns at once and a step's end arriving
    // during the shutdown is ignored.
    m_stopped = true;
    Log::Info("StopProcess");
    CloseSteps();
    ProcessIndex = 0;
    GameEntry::UI->VerticalScreen();
    Screen::Instance().setNeverSleep(true);
    // The replies are only logged: the guide ends on the device whether or not the server accepts
    // the update.
    KorvatoWebAPI::UpdateGuide(
        [](const ResponseData&) { Log::Info("流程结束，通知后端成功"); },
        [](const ResponseData& failure) { Log::Info("流程结束，通知后端失败：" + failure.msg); });
    // exchange empties the list as it is read, so the pages are brought back once. A page
    // destroyed in the meantime is a null pointer and is skipped.
    for (const QPointer<UIFormLogic>& form : std::exchange(uis, {})) {
        if (form)
            form->SetVisible(true);
    }
    if (pop)
        pop->Hide();
}

void BeginnersGuide::Update()
{
    if (Input::GetKeyDown(Input::BackKey))
        StopProcess();
}

void BeginnersGuide::SetCurrent(BeginnersGuideParentClass* step)
{
    if (m_current == step)
        return;
    m_current = step;
    emit currentChanged();
}

// Gives the step objects that are set, each from its own field and independent of the list, so an
// object used by several steps is still hidden just once.
std::vector<BeginnersGuideParentClass*> BeginnersGuide::StepObjects() const
{
    std::vector<BeginnersGuideParentClass*> steps;
    for (BeginnersGuideParentClass* step :
         {rotorPhone.data(), calibration.data(), lastPage.data(), playVideo.data(), playCourse.data()}) {
        if (step)
            steps.push_back(step);
    }
    return steps;
}

void BeginnersGuideUpTitle::Awake()
{
    Log::Error("初始化最后一个流程");
    // Installed in Awake for Play to call when the last step starts. Once isLast is set, Update
    // returns early and cannot slide the bar in again.
    isLastStart = [this] {
        Log::Error("接收最后一个流程结束");
        isLast = true;
        Hide();
    };
    Screen::Instance().setNeverSleep(true);
}

void BeginnersGuideUpTitle::Start()
{
    if (_PermissionSpecification) {
        // A refused permission moves the guide on, since the step that asked for it cannot
        // continue.
        connect(_PermissionSpecification, &PermissionSpecification::isRefused, this, [this](bool refused) {
            if (refused)
                SkipStep();
        });
    }
    isLast = false;
    jumpButton.OnClick(this, [this] {
        if (beginnersGuide)
            beginnersGuide->StopProcess();
    });
    // The press is only noted here; the next Update turns it into a new showing time.
    nextStep.OnClick(this, [this] {
        // The bar stays a while for the next press.
        m_pressed = true;
        if (!beginnersGuide)
            return;
        const bool none = beginnersGuide->NextStep();
        Log::Info(QString("Next:%1").arg(none ? "True" : "False"));
        if (none)
            nextStep.setActive(false);
    });
}

// Permission results can arrive after the guide has ended, and must not start another step then.
void BeginnersGuideUpTitle::SkipStep()
{
    if (beginnersGuide && !beginnersGuide->Stopped())
        beginnersGuide->NextStep();
}

void BeginnersGuideUpTitle::OnApplicationFocus(bool focused)
{
    if (!focused || !_PermissionSpecification)
        return;
    // Applies when the user returns to the app with the permission still not granted. The flag is
    // cleared before skipping, so one return skips one step and later focus changes skip none.
    if (_PermissionSpecification->isBackAPP && !_PermissionSpecification->CheckPermission01()) {
        _PermissionSpecification->isBackAPP = false;
        SkipStep();
    }
}

// The order of the checks is their priority: the last step, then a failed list, then a fresh
// press, then the countdown. A press restarts the full TouchShowSeconds even if time is left.
void BeginnersGuideUpTitle::Update()
{
    if (isLast)
        return;
    if (beginnersGuide && beginnersGuide->listFailed()) {
        Show();
        return;
    }
    if (std::exchange(m_pressed, false)) {
        HideTime = TouchShowSeconds;
        Show();
    } else if (HideTime > 0) {
        // Clamped at 0: with 0.01 left and a frame of 0.016 the bar still shows in this frame and
        // hides in the next.
        HideTime = std::max(0.f, HideTime - Time::Delta());
        Show();
    } else {
        Hide();
    }
}

// Update calls this in frame after frame, so the flag is what lets the slide run through instead
// of restarting each time. The slide begins at the current share, so a bar caught halfway out
// turns round without a jump.
void BeginnersGuideUpTitle::Show()
{
    if (isShow)
        return;
    isShow = true;
    isHide = false;
    m_slide.Stop();
    m_slide = StartCoroutine(Tween<float>(shownShare(), 1, 0.85f, [this](const float& share) { setShownShare(share); },
                                          {.ease = QEasingCurve::OutBounce}));
}

void BeginnersGuideUpTitle::Hide()
{
    if (isHide)
        return;
    isHide = true;
    isShow = false;
    // The slide in progress has to stop first, or two tweens would write the shown share against
    // each other.
    m_slide.Stop();
    m_slide =
        StartCoroutine(Tween<float>(shownShare(), 0, 0.55f, [this](const float& share) { setShownShare(share); }));
}
