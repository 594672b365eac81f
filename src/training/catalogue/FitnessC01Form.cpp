/*
 * Shows the backend's label groups as pooled tiles and leads from there to the course list and the
 * search. Each time the page becomes visible it asks for the groups again, stores the reply and
 * then turns it into tiles, whose clicks hand back a uuid. That uuid is looked up in the stored
 * reply for a title, which goes into a shared data node before the course list opens and reads it.
 * A request counter and an address noted on each cover keep late replies from replacing newer
 * content.
 */
#include "FitnessC01Form.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/KorvatoObjectPool.h"

#include <QQuickItem>

namespace {

// Which address a tile's cover was last asked for: a reply for an earlier group of a pooled tile is dropped.
constexpr char CoverAskedFor[] = "korvatoCoverAskedFor";

} // namespace

void FitnessC01Item::SetGetCourseLabelGroupInfo(const std::optional<CourseLabelGroupInfo>& group,
                                                std::function<void(const QString&)> handler)
{
    // Without a group the tile keeps its former group, handler and picture.
    if (!group)
        return;
    _courseLabelGroupInfo = group;
    OnClick = std::move(handler);
    // "Strength|Upper body" shows on two lines here; the stored group keeps the "|", at which the
    // course list later cuts its title.
    _groupNameText.setText(QString(group->groupName).replace('|', '\n'));

    const QString url = group->coverOssUuidUrl;
    // A tile that gets the same address again keeps its picture, so a refresh does not blank it.
    // With another address the old cover goes at once, before the new one has loaded.
    if (_coverImage.property(CoverAskedFor).toString() != url)
        _coverImage.setImage({});
    // Noted before the request, so that a picture delivered at once already finds its own address
    // here.
    _coverImage.setProperty(CoverAskedFor, url);
    if (!url.trimmed().isEmpty()) {
        WebTextureManager::GetTexture2D(url, WhileAlive([this, url](const QImage& texture) {
                                            if (!texture.isNull() && _coverImage.property(CoverAskedFor) == url)
                                                _coverImage.setImage(texture);
                                        }));
    }
}

void FitnessC01Item::Start()
{
    // A second Start adds no second listener, which would raise one press twice.
    if (std::exchange(m_listening, true))
        return;
    // OnClick is read at the moment of the press, so this one listener serves whichever handler
    // the tile was last given.
    _btn.OnClick(this, [this] {
        if (OnClick)
            OnClick(_courseLabelGroupInfo ? _courseLabelGroupInfo->uuid : QString());
    });
}

void FitnessC01Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    _allCourseBtn.OnClick(this, [this] { OnAllCourseClick(); });
    RetryGroups.OnClick(this, [this] { RequestGroups(); });
}

void FitnessC01Form::OnReveal()
{
    UIViewForm::OnReveal();
    // The press of back that revealed this root does not count towards quitting.
    GameEntry::UIStack->index = UIStack::RootJustRevealed;
}

void FitnessC01Form::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Ends a wait left from the last showing: a page hidden within its first second would
    // otherwise set isFitnessHome back to true while hidden.
    m_settle.Stop();
    if (!visible) {
        MiscUtils::isFitnessHome = false;
        return;
    }
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    RequestGroups();
    m_settle = StartCoroutine(SettleLater());
}

Routine FitnessC01Form::SettleLater()
{
    co_await Seconds(1);
    MiscUtils::isFitnessHome = true;
}

void FitnessC01Form::RequestGroups()
{
    // Only the latest request may fill the tiles.
    const int request = ++m_request;
    // A refresh leaves the tiles in view; the loading state is for a page that has nothing to show
    // yet.
    if (!_groupInfo || _groupInfo->data.isEmpty())
        _groupState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetCourseLabelGroupList(WhileOpen([this, request](const CourseLabelGroupListInfo& reply) {
                                               if (request == m_request)
                                                   CreateItem(reply);
                                           }),
                                           WhileOpen([this, request](const ResponseData&) {
                                               // Tiles already shown stay; with none, the failure shows.
                                               if (request == m_request && (!_groupInfo || _groupInfo->data.isEmpty()))
                                                   _groupState.setStatus(LoadState::Fail);
                                           }));
}

void FitnessC01Form::CreateItem(const CourseLabelGroupListInfo& reply)
{
    // Stored before the tiles are made, because a click finds its group's name through this copy.
    // An empty reply replaces the old groups too, and ends in SuccessNotData.
    _groupInfo = reply;
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    if (_scrollRect)
        pool->UnSpawnAllChild(FitnessPrefabName::FitnessC01Item, _scrollRect);
    _groupState.setStatus(reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    if (!_scrollRect)
        return;
    for (const CourseLabelGroupInfo& group : reply.data) {
        QQuickItem* const tile = pool->Spawn(FitnessPrefabName::FitnessC01Item, _scrollRect);
        if (auto* const item = tile ? GetComponent<FitnessC01Item>(tile) : nullptr)
            item->SetGetCourseLabelGroupInfo(group, [this](const QString& uuid) { OnCourseClick(uuid); });
    }
}

QString FitnessC01Form::GetAreaName(const QString& uuid) const
{
    if (!_groupInfo)
        return {};
    for (const CourseLabelGroupInfo& group : _groupInfo->data) {
        if (group.uuid == uuid)
            return group.groupName;
    }
    return {};
}

void FitnessC01Form::OnAllCourseClick()
{
    VarAreaName::Set(GameEntry::GetLocalText("Course list"));
    PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseList));
}

void FitnessC01Form::OnCourseClick(const QString& uuid)
{
    // Written before the form opens, as the course list reads the title while opening. The uuid
    // travels as a QString, the type that form looks for; without one it lists all courses.
    VarAreaName::Set(GetAreaName(uuid));
    PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseList), uuid);
}

void FitnessC01Form::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "search")
        PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_Search));
}

void FitnessC01Form::OnButtonBackClickMessage(const ButtonMessage&)
{
    // The root of a tab: back is left to the window stack's rule for quitting.
}
