/*
 * Shows one course in full: texts, preview player, sections, recommended courses, and a start
 * button that depends on the user's rights. Opening clears the page and requests the details and
 * the recommendations; becoming visible requests the rights, and the arrival of the details the
 * kind of button. The start button acts once both of these are known. The selected course and
 * section also live in data nodes shared with other pages, so the page keeps its own copies and
 * writes them back when it needs them. Listeners on the player and the sections last for one
 * opening.
 */
#include "CourseDetailsC04.h"

#include "CourseSecitionGroup.h"
#include "UIButtonStyle.h"
#include "UserIcons.h"
#include "account/membership/CourseRightsPops.h"
#include "account/membership/PaymentPop.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/ProfileRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/bluetooth/Pop_D02_3.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/text/TextSL.h"
#include "training/catalogue/ButtonJumpUtility.h"
#include "training/catalogue/CourseToShowItemUI.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

#include <cmath>

using namespace UIFormAssetNames;

namespace {

void NeverSleep()
{
    Screen::Instance().setNeverSleep(true);
}

/// "F0": to the nearest whole number.
QString WholeNumber(double value)
{
    // Halves go away from zero: 2.5 gives "3".
    return QString::number(std::round(value), 'f', 0);
}

void NetworkError()
{
    GameEntry::UIStack->ShowToastPopWidthLocalText("Network error. Please try again.");
}

} // namespace

std::optional<TKorvatoVideo> CourseDetailsC04::GetSelectedVideoInfo()
{
    return CourseVideoUtils::GetCurrentVideoInfo();
}

void CourseDetailsC04::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // The description is fitted again whenever its label changes size, as it does once the page is laid out.
    if (courseDetailsLabel) {
        connect(courseDetailsLabel, &QQuickItem::widthChanged, this, [this] { FitDescription(); });
        connect(courseDetailsLabel, &QQuickItem::heightChanged, this, [this] { FitDescription(); });
    }
    RetryDetails.OnClick(this, [this] {
        // Without a course there is nothing to ask for, so the failure shown by such an opening
        // stays.
        if (!_courseToShowInfo || DetailsState.status() != LoadState::Fail)
            return;
        DetailsState.setStatus(LoadState::Loading);
        RequestData();
        // What failed along with the details is asked for again, or the start would stay without the user's rights.
        if (!_authorityInfo)
            GetButtonAuthority();
        // The block is shown once a reply has brought courses, so hidden means that none have come
        // yet.
        if (!Recommended.active())
            CourseRecommend();
    });
}

void CourseDetailsC04::OnOpen(const OpenRequest& request)
{
    // Set before the base opens the form, as the change of visibility in there uses it up.
    _firstOpen = true;
    ClearUIInfo();
    AddListeners();
    const auto* const card = std::any_cast<CourseToShowInfo>(&request);
    // The course has to be known before the base shows the page, because GetButtonAuthority
    // returns at once without it.
    _courseToShowInfo = card ? std::optional(*card) : std::nullopt;
    if (_courseToShowInfo) {
        RequestData();
        CourseRecommend();
    } else {
        Log::Warning("CourseDetailsC04: opened without a course");
        DetailsState.setStatus(LoadState::Fail);
    }
    // The base makes the page visible, which asks for the rights.
    UIViewForm::OnOpen(request);
    NeverSleep();
    if (ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance())
        sdk->LeaveOutsideFlow();
}

void CourseDetailsC04::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    RemoveListeners();
    _courseToShowInfo.reset();
    // ClearUIInfo does not touch the kind of button or the rights, so they are dropped here.
    // Otherwise the start button of the next course could act on what was learnt for this one.
    _courseButtonType.reset();
    _authorityInfo.reset();
}

void CourseDetailsC04::OnReveal()
{
    UIViewForm::OnReveal();
    // Applied again on the way back, in case the page above used another orientation.
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
}

void CourseDetailsC04::ClearUIInfo()
{
    // While this is empty, the start, play, share and introduction buttons do nothing, and no
    // section can be selected.
    CourseDetailsInfo.reset();
    m_videoIndex = 0;
    // The raw text goes too, or a resize of the label would fit the old course's description into
    // the cleared page.
    m_description.clear();
    CoverImage.setImage({});
    TeacherIcon.setImage({});
    for (TextState* text :
         {&CourseName, &Calories, &Difficulty, &CourseDuration, &CourseDetails, &TeacherName, &TeacherInfo})
        text->setText({});
    PayCourse.setActive(false);
    ShowPlayButton(false);
    DetailsState.setStatus(LoadState::Loading);
    if (secitionGroup)
        secitionGroup->CreateItem({});
    Learners.setActive(false);
    if (userIcons)
        userIcons->SetIcons({});
    if (uiButtonStyle) {
        uiButtonStyle->ButtonText.setText({});
        uiButtonStyle->setButtonBg({});
    }
    if (KorvatoObjectPool* const pool = KorvatoObjectPool::Instance(); pool && courseRecommendParent)
        pool->UnSpawnAllChild(RecommendTemplate, courseRecommendParent);
    Recommended.setActive(false);
    BrennoltExtension::ResetVerticalPosition(scrollRect);
}

void CourseDetailsC04::AddListeners()
{
    // Removing first keeps a repeated call from doubling the handlers: one press on play would
    // then run PlayVideo twice.
    RemoveListeners();
    m_buttonListeners.push_back(PlayBtn.OnClick(this, [this] { PlayVideo(); }));
    m_buttonListeners.push_back(PauseBtn.OnClick(this, [] { GameEntry::Video->PauseVideoX(); }));
    // The player outlives the page, so its events are registered under this page as owner, which
    // is how RemoveListeners takes them off again.
    VideoManager* const video = GameEntry::Video.get();
    video->OnPlayEvent.Add(this, [this] { ShowPlayButton(true); });
    video->OnPauseEvent.Add(this, [this] { ShowPlayButton(false); });
    video->OnPlayCompleteEvent.Add(this, [] {
        Log::Info("播放完成");
        NeverSleep();
    });
    if (secitionGroup) {
        secitionGroup->OnSelectCourseItemEvent.Add(this, [this](CourseSectionItem* row) { OnSelectItem(row); });
        secitionGroup->OnExplainClickEvent.Add(this, [this](CourseSectionItem* row) { OnExplain(row); });
        secitionGroup->OnRankClickEvent.Add(this, [this](CourseSectionItem* row) { OnRank(row); });
    }
}

void CourseDetailsC04::RemoveListeners()
{
    for (const QMetaObject::Connection& listener : m_buttonListeners)
        disconnect(listener);
    m_buttonListeners.clear();
    // The form is recycled rather than destroyed: its handlers go with this opening. The player belongs to the
    // scene, which may already be going.
    if (VideoManager* const video = GameEntry::Video.get()) {
        video->OnPlayEvent.Remove(this);
        video->OnPauseEvent.Remove(this);
        video->OnPlayCompleteEvent.Remove(this);
    }
    if (secitionGroup) {
        secitionGroup->OnSelectCourseItemEvent.Remove(this);
        secitionGroup->OnExplainClickEvent.Remove(this);
        secitionGroup->OnRankClickEvent.Remove(this);
    }
}

void CourseDetailsC04::ShowPlayButton(bool playing)
{
    PlayBtn.setActive(!playing);
    PauseBtn.setActive(playing);
}

// _courseToShowInfo must be set: OnOpen and the retry button test it before they call.
void CourseDetailsC04::RequestData()
{
    // The page has no use for the failure beyond showing it: it stays empty, and its start button inert.
    KorvatoWebAPI::GetCourseTransInfo(
        _courseToShowInfo->courseUuid,
        WhileOpen([this](const CourseDetailsResponseData& reply) { ReceiveData(reply); }),
        WhileOpen([this](const ResponseData&) { DetailsState.setStatus(LoadState::Fail); }));
}

void CourseDetailsC04::ReceiveData(const CourseDetailsResponseData& reply)
{
    // A page under another takes neither the data nodes nor the player from it: it does so when it shows again.
    const bool showing = Visible();
    // For a covered page the copies stored below are enough: on its return, InternalSetVisible
    // writes the data nodes from them and opens the video.
    if (showing) {
        VarCourseDetailsInfo::Set(reply.data);
        VarVideoIndex::Set(0);
    }
    m_videoIndex = 0;
    CourseDetailsInfo = reply;
    DetailsState.setStatus(LoadState::Success);
    SetInfo(reply.data.courseInfo);
    if (secitionGroup)
        secitionGroup->CreateItem(reply.data.videoList);
    Learners.setActive(!reply.data.userAvatarUrlList.isEmpty());
    if (userIcons)
        userIcons->SetIcons(reply.data.userAvatarUrlList);
    // The layouts follow their content by themselves.
    if (showing && !reply.data.videoList.isEmpty())
        GameEntry::Video->PlayVideo(reply.data.videoList.first().videoFileUrl, false);
    // Comes after CourseDetailsInfo is stored, as it returns at once without it and takes the
    // course's uuid from it.
    GetButtonType();
}

void CourseDetailsC04::SetInfo(const TKorvatoCourse& course)
{
    CourseName.setText(course.courseName);
    // Divided as doubles and then rounded: a total of 1999 shows as 2, where whole-number division
    // would give 1.
    Calories.setText(WholeNumber(double(course.totalCalorie) / 1000));
    Difficulty.setText(course.courseDifficulty);
    CourseDuration.setText(WholeNumber(double(course.totalDuration)));
    // Kept uncut, because a change of the label's size fits it afresh; a text already shortened
    // could not grow back.
    m_description = course.courseDesc;
    FitDescription();
    // The preview shows the course's picture until the video has a frame.
    BrennoltExtension::SetWebImage(&CoverImage, course.coverFileUrl);
    PayCourse.setActive(course.IsPayCourse());
    BrennoltExtension::SetWebImage(&TeacherIcon, course.teacherFileUrl);
    TeacherName.setText(course.teacherName);
    TeacherInfo.setText(course.teacherDesc);
    // Has to follow the texts above: the report reads the name, the duration and the difficulty
    // back from their labels.
    BMPCourseDetailview();
}

void CourseDetailsC04::FitDescription()
{
    const QString seeMore = GameEntry::GetLocalText("see more");
    // A label without a width cannot be fitted. It gets the full text until widthChanged brings a
    // real width and runs this again.
    if (!courseDetailsLabel || courseDetailsLabel->width() <= 0 || m_description.isEmpty())
        CourseDetails.setText(m_description);
    else
        CourseDetails.setText(TextSL::Fit(m_description, LabelLayout::Of(courseDetailsLabel), seeMore));
}

void CourseDetailsC04::BMPCourseDetailview()
{
    CourseBPM::entranceFirst = "0";
    CourseBPM::entranceSecond = "0";
    CourseBPM::courseName = CourseName.text();
    CourseBPM::courseId = _courseToShowInfo ? _courseToShowInfo->courseUuid : QString();
    // Taken from the rounded label: 12.4 shows as 12 and is reported as 720. A label that is no
    // number counts as 0.
    CourseBPM::courseTime = CourseDuration.text().toFloat() * 60;
    CourseBPM::courseEquipment = "1";
    CourseBPM::courseDifficulty = Difficulty.text();
    CourseBPM::coursePosition = "1";
    CourseBPM::recommendPurpose = "1";
    // A course without labels is reported with the word "null", not with an empty text.
    CourseBPM::courseType = _courseToShowInfo && !_courseToShowInfo->courseShowLabels.isEmpty()
                              ? _courseToShowInfo->courseShowLabels.first()
                              : QString("null");
    CourseBPM::CourseDetailview();
}

void CourseDetailsC04::CourseRecommend()
{
    // There is no failure handler: a failed request leaves the block hidden, as ClearUIInfo set
    // it, and the rest of the page is not affected.
    KorvatoWebAPI::GetCourseListByCourseLabeslUuid(
        2, 1, 1, _courseToShowInfo->courseShowLabelUuids,
        WhileOpen([this](const CourseToShowListInfo& reply) { AddCourseShowUI(reply); }));
}

void CourseDetailsC04::AddCourseShowUI(const CourseToShowListInfo& list)
{
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    if (!pool || !courseRecommendParent)
        return;
    // A retry can bring a second reply, so the earlier cards go back to the pool first and none
    // shows twice.
    pool->UnSpawnAllChild(RecommendTemplate, courseRecommendParent);
    for (const CourseToShowInfo& course : list.data) {
        QQuickItem* const object = pool->Spawn(RecommendTemplate, courseRecommendParent);
        if (CourseToShowItemUI* const card = object ? GetComponent<CourseToShowItemUI>(object) : nullptr)
            card->SetCourseToShowInfo(course);
    }
    Recommended.setActive(!list.data.isEmpty());
}

void CourseDetailsC04::GetButtonType()
{
    if (!CourseDetailsInfo)
        return;
    // A kind of button already held stays in use while the new one is on its way, so a refresh
    // need not put the start button back to waiting.
    ShowRightsState();
    KorvatoWebAPI::GetCourseButtonType(CourseDetailsInfo->data.courseInfo.uuid,
                                       WhileOpen([this](const CourseButtonType& reply) {
                                           _courseButtonType = reply;
                                           if (uiButtonStyle)
                                               uiButtonStyle->SetButtonTypeStyle(reply, SelectedSectionName());
                                           ShowRightsState();
                                       }),
                                       WhileOpen([this](const ResponseData&) {
                                           // Shared with the request for the rights: either
                                           // failure sets the mark, and GetButtonAuthority is
                                           // where it is cleared.
                                           m_rightsFailed = true;
                                           ShowRightsState();
                                           NetworkError();
                                       }));
}

void CourseDetailsC04::GetButtonAuthority()
{
    if (!_courseToShowInfo)
        return;
    // Until the new answer is in, a press acts on no rights rather than on old ones.
    _authorityInfo.reset();
    m_rightsFailed = false;
    ShowRightsState();
    KorvatoWebAPI::GetUserCourseAuthorityInfo(_courseToShowInfo->courseUuid,
                                              WhileOpen([this](const CourseAuthorityInfo& reply) {
                                                  _authorityInfo = reply.data;
                                                  ShowRightsState();
                                              }),
                                              WhileOpen([this](const ResponseData&) {
                                                  m_rightsFailed = true;
                                                  ShowRightsState();
                                                  NetworkError();
                                              }));
}

void CourseDetailsC04::ShowRightsState()
{
    // Having both answers outranks a failure, so a failed refresh of the button leaves the older
    // kind usable. With the rights in and the kind still pending, the state is Loading; if that
    // request then fails, it becomes Fail.
    RightsState.setStatus(_authorityInfo && _courseButtonType ? LoadState::Success
                          : m_rightsFailed                    ? LoadState::Fail
                                                              : LoadState::Loading);
}

// The player stops on hiding and on showing alike: a page going under another ends its video, and
// a page coming up begins with a stopped player.
void CourseDetailsC04::InternalSetVisible(bool visible)
{
    // A failing player must not keep the page from showing.
    Guard([] { GameEntry::Video->Stop(); });
    UIViewForm::InternalSetVisible(visible);
    if (!visible)
        return;
    // The rights are asked for on each showing, the kind of button here on a return alone: on the
    // first showing, ReceiveData asks for it when the details arrive.
    GetButtonAuthority();
    if (std::exchange(_firstOpen, false))
        return;
    // Back from a page above: a recommended course's details may have taken the data nodes, and a purchase may have
    // changed the button.
    RestoreDataNodes();
    // The data nodes have to hold this course again before the button's text and the video are
    // taken from the selection.
    GetButtonType();
    if (CourseDetailsInfo && !CourseDetailsInfo->data.videoList.isEmpty())
        OpenSelectedVideo(false);
}

void CourseDetailsC04::RestoreDataNodes()
{
    if (!CourseDetailsInfo)
        return;
    VarCourseDetailsInfo::Set(CourseDetailsInfo->data);
    // m_videoIndex is the page's own memory of the selection: if the section at index 2 was chosen
    // and another page wrote 0, this puts 2 back.
    VarVideoIndex::Set(m_videoIndex);
}

void CourseDetailsC04::OpenSelectedVideo(bool autoPlay)
{
    if (const std::optional<TKorvatoVideo> video = GetSelectedVideoInfo())
        GameEntry::Video->PlayVideo(video->videoFileUrl, autoPlay);
}

void CourseDetailsC04::PlayVideo()
{
    if (!CourseDetailsInfo)
        return;
    // The selected section is open already, standing, whenever the page shows: it plays from its start.
    if (GameEntry::Video->GetMediaPlayer()->IsOpen()) {
        // The page's play button goes back to the start, while the "PlayVideo" message handled
        // further down plays without resetting the time.
        GameEntry::Video->setTime(0);
        GameEntry::Video->PlayVideo();
    } else {
        OpenSelectedVideo(true);
    }
    NeverSleep();
}

QString CourseDetailsC04::SelectedSectionName() const
{
    const std::optional<TKorvatoVideo> video = GetSelectedVideoInfo();
    return video ? video->videoName : QString();
}

void CourseDetailsC04::OnSelectItem(CourseSectionItem* row)
{
    // With three sections, the indexes 0 to 2 pass, so m_videoIndex stays inside the current list.
    if (!row || !CourseDetailsInfo || row->Index < 0 || row->Index >= CourseDetailsInfo->data.videoList.size())
        return;
    m_videoIndex = row->Index;
    // The selection is this page's course.
    RestoreDataNodes();
    GameEntry::Video->Stop();
    // Opened without playing: choosing a section leaves the start to the play button.
    GameEntry::Video->PlayVideo(row->Info.videoFileUrl, false);
    // The kind of button may not have come yet. It is passed as it stands, and GetButtonType
    // styles the button again when the answer arrives.
    if (uiButtonStyle)
        uiButtonStyle->SetButtonTypeStyle(_courseButtonType, SelectedSectionName());
    KorvatoWebAPI::RecordClickVideo(CourseDetailsInfo->data.courseInfo.uuid, row->Info.uuid);
    NeverSleep();
    CourseBPM::courseBarName = row->Name.text();
    CourseBPM::courseBarTime = float(DurationSeconds(row->Info.duration));
}

void CourseDetailsC04::OnRank(CourseSectionItem* row)
{
    // Unlike the teaching clips, the leaderboard opens without a check for membership.
    if (row)
        PushAndOpen(UIView_F02_4_1_ScoreLeaderboard, row->Info.uuid);
}

void CourseDetailsC04::OnExplain(CourseSectionItem* row)
{
    if (!row)
        return;
    // Members get the clip page with the whole section record; others get the membership pop-up
    // with this message in place of its own.
    if (GameEntry::UserData->GetUserInfo().userMemberRelation.IsMember())
        PushAndOpen(GetAssetBundleName(View_CourseResolve), row->Info);
    else
        ShowMemberPop("Teaching clips are for members.");
}

void CourseDetailsC04::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    const QString& name = message.ButtonName;
    // The first three buttons need no details of this course and so stand before the test for
    // CourseDetailsInfo. A new button that reads the details belongs after it.
    if (name == "CourseToShow") {
        ButtonJumpUtility::GoToCourseDetial(message, this);
    } else if (name == "BluetoothPop") {
        UIPopup::ShowPopup(Pop_D02_3::PopupName);
    } else if (name == "ScreencastHelp") {
        if (ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance())
            sdk->OpenCastPage();
    } else if (!CourseDetailsInfo) {
        // What follows needs the course: before its details arrive, a press does nothing.
        return;
    } else if (name == "PlayVideo") {
        GameEntry::Video->PlayVideo();
    } else if (name == "H5") {
        PushAndOpen(GetAssetBundleName(H5), H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString,
                                                                 GameEntry::GetLocalText("Course Introduction"),
                                                                 CourseDetailsInfo->data.courseInfo.courseDetail));
    } else if (name == "StartCourse") {
        OnStartCourseBtn();
        if (!GameEntry::UserData->GetUserInfo().userMemberRelation.IsMember())
            CourseBPM::CoursePopupshow();
    } else if (name == "share") {
        GameEntry::ShareCourse(CourseDetailsInfo->data.courseInfo.courseName, CourseDetailsInfo->data.courseInfo.uuid);
    }
}

void CourseDetailsC04::OnStartCourseBtn()
{
    // The button waits for the rights; after a failure, a press asks for them again.
    if (!_authorityInfo || !_courseButtonType) {
        // During Loading a press is dropped. GetButtonAuthority goes first because it clears
        // m_rightsFailed; the kind of button is asked for again if it is missing.
        if (RightsState.status() == LoadState::Fail) {
            GetButtonAuthority();
            if (!_courseButtonType)
                GetButtonType();
        }
        return;
    }
    // The kind of button decides first, and the type of the rights matters for Start alone: a
    // course that has to be bought leads to the payment whatever _authorityInfo says. A kind not
    // named here does nothing.
    const QString& type = _courseButtonType->type;
    if (type == CourseButtonType::BuyMembership) {
        ShowMemberPop();
    } else if (type == CourseButtonType::BuyCourse) {
        ShowPaymentPop();
    } else if (type == CourseButtonType::Redeem) {
        ShowRedemptionPop();
    } else if (type == CourseButtonType::Start) {
        switch (_authorityInfo->type) {
        case AuthorityInfo::Free:
        case AuthorityInfo::Entitled:
            // Training takes its course from the data nodes, which are this page's own by now.
            RestoreDataNodes();
            PushAndOpen(View_D01);
            break;
        // Trial and Denied open the same pop-up with the message from the rights; they differ in
        // whether its start button can be pressed.
        case AuthorityInfo::Trial: ShowMemberNumber(*_authorityInfo, true); break;
        case AuthorityInfo::Denied: ShowMemberNumber(*_authorityInfo, false); break;
        default: break;
        }
    }
}

void CourseDetailsC04::ShowPaymentPop()
{
    UIPopup* const popup = UIPopup::GetPopup(PaymentPop::PopupName);
    PaymentPop* const pay = popup ? GetComponent<PaymentPop>(popup) : nullptr;
    if (!pay || !_courseToShowInfo)
        return;
    pay->SetBuyInfo(ProductTypes::Course, _courseToShowInfo->courseName, _courseToShowInfo->courseUuid, true, false,
                    false);
    popup->Show();
    pay->uiViewForm = this;
    // Whatever the payment's result, the pop-up goes: the rights and the button are asked for again, so that a
    // course just bought starts.
    connect(popup, &QObject::destroyed, this, WhileOpen([this] {
                if (_courseToShowInfo) {
                    // This drops the old rights at once, so a press made right after the payment
                    // waits for the new answer.
                    GetButtonAuthority();
                    GetButtonType();
                }
            }));
}

void CourseDetailsC04::ShowMemberPop(const QString& messageKey)
{
    UIPopup* const popup = UIPopup::GetPopup(BuyMemberPop::PopupName);
    if (!popup)
        return;
    // Without a key the pop-up keeps the message it came with.
    if (BuyMemberPop* const pop = GetComponent<BuyMemberPop>(popup); pop && !messageKey.isEmpty())
        pop->SetMessageKey(messageKey);
    // The template's first button is the one that does nothing, its second the one that leads to the membership.
    popup->SetButtonsCallbacks({{}, [self = QPointer(this)] {
                                    // The guarded pointer is null if this page was destroyed while
                                    // the pop-up was open; the press then does nothing.
                                    if (self)
                                        self->PushAndOpen(UIView_E01_Member);
                                }});
    popup->Show();
}

void CourseDetailsC04::ShowRedemptionPop()
{
    UIPopup* const popup = UIPopup::GetPopup(RedemptionCodePop::PopupName);
    if (!popup)
        return;
    // Copied now, so that the address built at the press names the course for which the pop-up was
    // opened, even if the page has changed since.
    const QString courseUuid = CourseDetailsInfo ? CourseDetailsInfo->data.courseInfo.uuid : QString();
    // The callbacks go by position: the first button has no action, the second opens the coupon
    // page, the third a web page for this course.
    popup->SetButtonsCallbacks({
        {},
        [self = QPointer(this)] {
            if (self)
                self->PushAndOpen(UIView_E03_1_Coupon);
        },
        [self = QPointer(this), courseUuid] {
            if (!self)
                return;
            // Encoded so that the uuid stays a single parameter: "a&b" goes out as "a%26b", while
            // a bare "&" would begin another.
            const QString address = GameEntry::UserData->GetH5_ZoneCourseActivities()
                                  + "?courseUuid=" + QString::fromUtf8(QUrl::toPercentEncoding(courseUuid));
            self->PushAndOpen(GetAssetBundleName(H5),
                              H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL,
                                                   GameEntry::GetLocalText("ZoneActivitiesH5Title"), address, true));
        },
    });
    popup->Show();
}

void CourseDetailsC04::ShowMemberNumber(const AuthorityInfo& authority, bool canStart)
{
    UIPopup* const popup = UIPopup::GetPopup(MemberNumberPop::PopupName);
    MemberNumberPop* const pop = popup ? GetComponent<MemberNumberPop>(popup) : nullptr;
    if (!pop)
        return;
    // The pop-up may lead straight to the mode choice, which trains what the data nodes hold.
    RestoreDataNodes();
    pop->SetMsg(authority.msg, this);
    // With canStart false the pop-up still appears to give its message, but its start button
    // cannot be pressed.
    pop->StartPlayBtnInteractable(canStart);
    popup->Show();
}
