/*
 * Turns a link's page and its JSON parameters into navigation: a handler's JumpPage opens a tab or
 * pushes a form. Those for courses and videos ask the backend first, in nested callbacks, so their
 * page opens after JumpPage has returned, or not at all. Data for the new page travels as a push
 * argument, in the Var data nodes or in ThirdPartySdkManager. Para throws on malformed parameters,
 * and of the handlers that use it only the course detail one catches that itself.
 */
#include "DeepLinkPageHandlers.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/CourseRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/catalogue/FitnessC01Form.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace UIFormAssetNames;

namespace {

/// The link's parameter object; a text of another shape ends the jump.
QJsonObject Para(const QString& paraJson)
{
    // Text that does not parse gives a null document and ends up in the same throw as an array
    // such as [1]. An empty object {} passes, and its members then read as empty strings.
    const QJsonDocument document = QJsonDocument::fromJson(paraJson.toUtf8());
    if (!document.isObject())
        throw Error("The link's parameters are no object");
    return document.object();
}

QString Member(const QJsonObject& para, const char* name)
{
    // A missing member and one that is not a string both give an empty string: a courseUuid of 5
    // without quotes reads as "".
    return para.value(name).toString();
}

bool CoursePassed(const CourseDetailsResponseData& reply)
{
    // A course without videos counts as not found, since its pages would have nothing to start.
    return !reply.data.courseInfo.uuid.isEmpty() && !reply.data.videoList.isEmpty();
}

/// Checks that the course exists, then goes on with its details.
void CourseCheck(const QString& courseUuid, std::function<void(const CourseDetailsResponseData&)> passed,
                 std::function<void(const CourseDetailsResponseData&)> failed = {})
{
    // Without a `failed` callback, a course that does not pass ends the jump silently.
    KorvatoWebAPI::GetCourseTransInfo(
        courseUuid, [passed = std::move(passed), failed = std::move(failed)](const CourseDetailsResponseData& reply) {
            if (CoursePassed(reply))
                passed(reply);
            else if (failed)
                failed(reply);
        });
}

QQuickItem* WebHostInGroup()
{
    // Looks in the UI group alone; the H5 handler also accepts a host on the canvas.
    return FindChild(GameEntry::UI->group(), "WebHostView");
}

} // namespace

void DeepLinkPageHandler_B02_HomePage::JumpPage(const QString&)
{
    GameEntry::UIStack->OpenTab(View_HomePage);
}

void DeepLinkPageHandler_B02_1_CourseArae::JumpPage(const QString& paraJson)
{
    // The text is still parsed, so malformed parameters throw here as they do for other links.
    Para(paraJson); // A course area has no page of its own.
}

void DeepLinkPageHandler_C03_AllCourse::JumpPage(const QString&)
{
    // The area name is set before the push so that it is in place when the form opens.
    VarAreaName::Set(GameEntry::GetLocalText("Course list"));
    GameEntry::UIStack->PushAndOpen(GetAssetBundleName(View_CourseList));
}

void DeepLinkPageHandler_C04_CourseDetail::JumpPage(const QString& paraJson)
{
    QJsonObject para;
    try {
        para = Para(paraJson);
    } catch (const Error&) {
        // A malformed link is logged and dropped here instead of throwing to the caller.
        GameEntry::LogError("Deeplink Para Error:DeepLinkParaDataBase_CourseDetail param:" + paraJson);
        return;
    }
    const QString courseUuid = Member(para, "courseUuid");
    // Two requests are needed: the first only proves that the course exists, and the second brings
    // the list record that the details form is opened with. An empty second reply opens nothing.
    CourseCheck(courseUuid, [courseUuid](const CourseDetailsResponseData&) {
        KorvatoWebAPI::GetCourseToShowInfoFormCourseUuid(courseUuid, [](const CourseToShowListInfo& reply) {
            if (!reply.data.isEmpty())
                GameEntry::UIStack->PushAndOpen(GetAssetBundleName(View_CourseDetails), reply.data.front());
        });
    });
}

void DeepLinkPageHandler_D00_1_WhatIsSmart::JumpPage(const QString&)
{
    GameEntry::UIStack->PushAndOpen(GetAssetBundleName(H5),
                                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL,
                                                         GameEntry::GetLocalText("WhatIsSmartTraining"),
                                                         GameEntry::UserData->GetH5_WhatIsSmartTraining(), true));
}

void DeepLinkPageHandler_D01_4_1::JumpPage(const QString& paraJson)
{
    const QJsonObject para = Para(paraJson);
    const QString courseUuid = Member(para, "courseUuid");
    const QString stageUuid = Member(para, "stageUuid");
    const QString videoUuid = Member(para, "videoUuid");
    CourseCheck(
        courseUuid,
        [courseUuid, stageUuid, videoUuid](const CourseDetailsResponseData& reply) {
            // The host is looked up when the reply arrives, not when the link does, because it may
            // have closed in between.
            QQuickItem* const host = WebHostInGroup();
            if (!host)
                return; // Not from the partner's page: the exam does not start.
            ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
            // The details are copied into shared ownership, as the reply is only a reference lent
            // to this callback.
            sdk->courseDetails = std::make_shared<CourseDetailsInfo>(reply.data);
            sdk->Source = true;
            sdk->stageUuid = stageUuid;
            sdk->videoUuid = videoUuid;
            sdk->courseUuid = courseUuid;
            // The web host is hidden, not destroyed, and only after the session's fields are
            // filled in.
            host->setVisible(false);
            GameEntry::UIStack->PushAndOpen(View_D01_4_1);
        },
        [](const CourseDetailsResponseData& reply) {
            // Also reached for a course that is known but has no videos.
            Log::Error("课程不存在:" + QString::number(reply.data.videoList.size()));
        });
}

namespace {

void ShowCourse(const QString& courseUuid)
{
    KorvatoWebAPI::GetCourseToShowInfoFormCourseUuid(courseUuid, [](const CourseToShowListInfo& reply) {
        if (!reply.data.isEmpty())
            GameEntry::UIStack->PushAndOpen(GetAssetBundleName(View_CourseDetails), reply.data.front());
    });
}

/// A video of a course, started as a link asks: only when the user may start it as the course details would let
/// them. Otherwise the course's details open, whose start button says why and offers the membership or the course.
void StartVideo(const QString& paraJson, const QString& form, bool playsPlainVideo)
{
    const QJsonObject para = Para(paraJson);
    const QString courseUuid = Member(para, "courseUuid");
    const QString videoUuid = Member(para, "videoUuid");
    // Without both ids there is neither a video to start nor a course to fall back on with
    // certainty, so nothing opens.
    if (courseUuid.isEmpty() || videoUuid.isEmpty())
        return;
    // Three replies must agree in turn: the course holds the video, its button says Start, and the
    // user's rights are Free or Entitled. The callbacks capture by value because this function has
    // returned by the time they run.
    CourseCheck(courseUuid, [=](const CourseDetailsResponseData& reply) {
        const auto& videos = reply.data.videoList;
        const auto found = std::ranges::find(videos, videoUuid, &TKorvatoVideo::uuid);
        if (found == videos.end()) {
            GameEntry::LogError("Not find videoUuid in VideoList,videoUuid is:" + videoUuid);
            return;
        }
        // The form gets a position, not an id: in a list a, b, c the video b has index 1. The
        // index is only good for this very list, so the same reply's details are carried along
        // with it.
        const int index = int(found - videos.begin());
        const CourseDetailsInfo course = reply.data;
        KorvatoWebAPI::GetCourseButtonType(courseUuid, [=](const CourseButtonType& button) {
            // A course whose button is not Start goes to its details without the rights being
            // asked for.
            if (button.type != CourseButtonType::Start)
                return ShowCourse(courseUuid);
            KorvatoWebAPI::GetUserCourseAuthorityInfo(courseUuid, [=](const CourseAuthorityInfo& rights) {
                if (rights.data.type != AuthorityInfo::Free && rights.data.type != AuthorityInfo::Entitled)
                    return ShowCourse(courseUuid);
                // Course and index are both set before the push, so the form does not open on the
                // values of an earlier video.
                VarCourseDetailsInfo::Set(course);
                VarVideoIndex::Set(index);
                GameEntry::UIStack->PushAndOpen(form);
                if (playsPlainVideo)
                    KorvatoWebAPI::VerifyUserCourseAuthority(courseUuid, videoUuid, "0");
            });
        });
    });
}

} // namespace

void DeepLinkPageHandler_D01_SelectModel::JumpPage(const QString& paraJson)
{
    StartVideo(paraJson, View_D01, false);
}

void DeepLinkPageHandler_D02_1_PlayNormalVideo::JumpPage(const QString& paraJson)
{
    StartVideo(paraJson, View_D03_1, true);
}

// The link is accepted, but nothing opens.
void DeepLinkPageHandler_DZ05_OnlineBattleTap::JumpPage(const QString&) {}

void DeepLinkPageHandler_E01_Member::JumpPage(const QString&)
{
    GameEntry::UIStack->PushAndOpen(UIView_E01_Member);
}

void DeepLinkPageHandler_E03_1_Coupon::JumpPage(const QString&)
{
    GameEntry::UIStack->PushAndOpen(UIView_E03_1_Coupon);
}

void DeepLinkPageHandler_F02_1_TimeRank::JumpPage(const QString&)
{
    GameEntry::UIStack->PushAndOpen(GetAssetBundleNameMy(UIView_F02_1_FitnessTimeRanking));
}

void DeepLinkPageHandler_G01_GameTap::JumpPage(const QString&)
{
    // A root page is switched to as a tab; the handlers above push theirs onto the stack.
    GameEntry::UIStack->OpenTab(UIView_G01_HomePage);
}

void DeepLinkPageHandler_H5::JumpPage(const QString& paraJson)
{
    const QJsonObject para = Para(paraJson);
    // QUrl gives the scheme in lower case, so HTTPS passes the comparison as well. A relative path
    // has no scheme and is refused, as is a web scheme without a host.
    const QUrl address(Member(para, "url"));
    // Only web pages: no file, no script, no scheme of the system's.
    if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") || address.host().isEmpty()) {
        Log::Warning("A link to a web page of another kind is not opened");
        return;
    }
    // A web page needs a WebHostView to be present already, in the group or on the canvas.
    if (!WebHostInGroup() && !FindChild(GameEntry::UI->canvas(), "WebHostView"))
        return;
    // An empty page id is passed on as no id, the same as a missing one.
    const QString pageId = Member(para, "pageId");
    if (!GameStart::Open(
            {Member(para, "title"), address.toString(), pageId.isEmpty() ? std::nullopt : std::optional(pageId)}))
        return;
    // The shared session is changed only once the page has opened, so a refused page leaves the
    // earlier order and flags untouched.
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->orderUuid = Member(para, "orderUuid");
    sdk->istrue = true;
    sdk->Source = true;
}

void DeepLinkPageHandler_OpenPage::JumpPage(const QString& paraJson)
{
    const QJsonObject para = Para(paraJson);
    const QString key = Member(para, "pageAssetBundleName");
    // Only the app's own pages, by their keys; never a file of the link's choosing.
    if (key.isEmpty() || !Assets::Instance().Names(AssetKind::Form).contains(key)) {
        Log::Warning("A link to a page that the app does not have is not opened");
        return;
    }
    // Only a JSON true selects the tab: a missing member, or the string "true", reads as false and
    // the page is pushed.
    if (para.value("isTapPage").toBool())
        GameEntry::UIStack->OpenTab(key);
    else
        GameEntry::UIStack->PushAndOpen(key);
}
