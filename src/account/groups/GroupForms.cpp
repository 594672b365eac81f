/*
 * Fetches the user's groups, and the members of one group, from the web API and shows them as
 * pooled items under a root item. A press on a card passes from the list page to the jump helper,
 * which asks the backend again and then opens the details page with a copy of that card's group;
 * if the ask fails, an event makes the list page refresh. What is shown is read back from the
 * root's children, so old items go back to the pool before new ones are added. Permission keys in
 * the group record decide which buttons show and which pop-ups open.
 */
#include "GroupForms.h"

#include "GroupJump.h"
#include "backend/KorvatoConfig.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <QUrl>

using namespace UIFormAssetNames;

namespace {

/// The property of an image state that names the address it waits for, so that a slow picture of an earlier record
/// never replaces that of the current one.
constexpr char AskedFor[] = "askedFor";

// The callback holds the image by reference, so the owner must not outlive it; callers pass one of
// their own fields together with themselves.
void ShowTexture(ImageState& image, const QString& url, const QObject* owner)
{
    // Noted before the empty check, so that a record without an address also turns away the
    // picture still on its way for the previous one. The image itself stays as it was in that
    // case.
    image.setProperty(AskedFor, url);
    if (url.trimmed().isEmpty())
        return;
    WebTextureManager::GetTexture2D(url, OwnedBy(owner, [&image, url](const QImage& texture) {
                                        if (!texture.isNull() && image.property(AskedFor).toString() == url)
                                            image.setImage(texture);
                                    }));
}

/// A text for the query of an address: every character but the unreserved ones percent-encoded.
QString Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString LoginToken()
{
    // Without login data a default-made record stands in, so the address is still built.
    return Encoded(GameEntry::UserData->GetUserLoginData().value_or(UserLoginData()).token);
}

bool HasPermission(const GroupInfo& group, const QString& key)
{
    return group.permissionKeys.contains(key);
}

/// Without a network: the network-error page, whose retry opens the group list again.
void OpenNetworkError()
{
    MiscUtils::type = NetworType::GroupList;
    const QString page = GetAssetBundleNameMy(UIView_NetworkAnomalies);
    // The type is set even when the page is already open, but a second copy of the page is not
    // stacked on it.
    if (!GameEntry::UI->HasUIForm(page))
        GameEntry::UI->OpenUIForm(page);
}

KorvatoObjectPool* Pool()
{
    return KorvatoObjectPool::Instance();
}

} // namespace

QString GroupToShowItmeUI::TypeText(const QString& clusterType)
{
    static const QMap<QString, QString> kinds{{"0", "society"}, {"1", "campus"}, {"2", "enterprise"}};
    // An unknown kind is shown raw: "1" gives the local text of "campus", while "7" stays "7".
    return kinds.contains(clusterType) ? GameEntry::GetLocalText(kinds[clusterType]) : clusterType;
}

// The record is stored even when it is empty, because the page's list of shown groups skips cards
// without one. Name, kind and cover are then left as they were.
void GroupToShowItmeUI::setGroupInfo(const std::optional<GroupInfo>& info)
{
    _groupInfo = info;
    if (!info)
        return;
    _groupName.setText(info->clusterName);
    _groupType.setText(TypeText(info->clusterType));
    ShowTexture(_groupCover, info->coverUrl, this);
}

QString MemberInfo::ShortName(const QString& name)
{
    // A name of exactly three units stays whole: "Ann" is unchanged, "Anna" becomes "Ann...".
    return name.size() > 3 ? name.left(3) + "..." : name;
}

void MemberInfo::setMemberInfo(std::optional<GroupMemberInfo> info)
{
    // The shortened name is what gets stored, so memberInfo() and the page's ShownMembers() return
    // it too. The argument is a copy, which leaves the full name in the page's own reply.
    if (info)
        info->realName = ShortName(info->realName);
    _memberInfo = info;
    if (!info)
        return;
    _memberName.setText(info->realName);
    ShowTexture(_memberIcon, info->userHeadOssPath, this);
}

void MyGroupPage::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Bound once: a recycled page would otherwise ask and open everything as many times as it has been opened.
    if (_dragEnd)
        connect(_dragEnd, &DragEnd::OnDragToEnd, this, [this] { OnDragToEnd(); });
    RequestFailRefresh.OnClick(this, [this] {
        Log::Error("aaa");
        RefreshPage();
    });
    if (downRefresh)
        downRefresh->DropDownEndReleaseStatus.Add(this, [this] { RefreshPage(); });
}

void MyGroupPage::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    BrennoltExtension::ResetVerticalPosition(_rootScrollRect);
    GroupDataComparison.setActive(false);
    SetFormWebState(LoadState::None);
    // A page can be opened again after a close, so cards, the last reply and the state are reset
    // before the first request goes out.
    DestroyCards();
    _groupToShowListInfo.reset();
    // Raised by the jump helper when its ask fails. The subscription lasts from here to OnClose,
    // so a closed page does not refresh.
    ButtonJumpUtility::DONTGoToNextPage.Add(this, [this] { RefreshPage(); });
    RefreshPage();
}

void MyGroupPage::OnReveal()
{
    UIViewForm::OnReveal();
    // The opening has asked already; a page that comes back without any card asks again.
    if (ShownGroups().isEmpty() && PageState.status() != LoadState::Loading)
        RefreshPage();
}

void MyGroupPage::OnClose(bool isShutdown, const OpenRequest& request)
{
    ButtonJumpUtility::DONTGoToNextPage.Remove(this);
    // Moves the counter on, so that a reply still under way no longer matches and cannot put cards
    // on a closed page.
    ++m_request;
    DestroyCards();
    UIViewForm::OnClose(isShutdown, request);
}

void MyGroupPage::OnButtonMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonMessage(message);
    // Every message is handed over; the helper itself ignores those not named "GroupToShow".
    ButtonJumpUtility::GoToGroupDetial(message, this);
    if (message.ButtonName == "GroupDataComparison")
        OpenComparison();
}

// One state drives three objects, of which at most one is active. None and Success hide them all.
void MyGroupPage::SetFormWebState(LoadState::FormWebState state)
{
    PageState.setStatus(state);
    NotGroup.setActive(state == LoadState::SuccessNotData);
    loadingUI.setActive(state == LoadState::Loading);
    RequestFail.setActive(state == LoadState::Fail);
}

void MyGroupPage::RefreshPage()
{
    // Checked before the cards are cleared, so that losing the network leaves the current list in
    // place.
    if (!MiscUtils::PingIsHaveNet())
        return OpenNetworkError();
    DestroyCards();
    RequestGroupShow(true);
}

void MyGroupPage::RequestGroupShow(bool clear)
{
    SetFormWebState(LoadState::Loading);
    // Each request keeps its own number. If a refresh raises the counter from 4 to 5 while request
    // 4 is pending, the reply to 4 finds 4 != 5 and is dropped, whether it succeeded or failed.
    const int request = ++m_request;
    // The page number moves on when a reply is accepted, not here, so a failed request for page 3
    // is asked again as page 3.
    const int page = clear ? 1 : currentPageNum + 1;
    KorvatoWebAPI::GetGroupList(page, KorvatoConfig::PageSize,
                                WhileOpen([this, request, clear](const GroupToShowListInfo& reply) {
                                    if (request == m_request)
                                        OnGroupList(reply, clear);
                                }),
                                WhileOpen([this, request](const ResponseData& failure) {
                                    if (request != m_request)
                                        return;
                                    Log::Error("infocode" + QString::number(failure.code));
                                    SetFormWebState(LoadState::Fail);
                                }));
}

void MyGroupPage::OnGroupList(const GroupToShowListInfo& reply, bool clear)
{
    SetFormWebState(LoadState::Success);
    if (reply.code != 0)
        return;
    _groupToShowListInfo = reply;
    // Appending moves at least one page forward whatever number the reply carries: on page 2, a
    // reply that says 0 still gives 3, so scrolling cannot ask for the same page forever.
    currentPageNum = clear ? 1 : std::max(reply.pageNum, currentPageNum + 1);
    // A refresh has cleared the cards already, but the comparison asks without doing so. This must
    // come before the shown groups are collected, or the old cards would count as shown and keep
    // their outdated records.
    if (clear)
        DestroyCards();
    // The no-groups notice belongs to a first page without records; an empty later page leaves the
    // cards above it valid.
    SetFormWebState(clear && reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    // A group already shown, from a page that the backend has meanwhile moved, is not shown twice.
    QSet<QString> shown;
    for (const GroupInfo& group : ShownGroups())
        shown << group.clusterUuid;
    KorvatoObjectPool* const pool = Pool();
    for (const GroupInfo& group : reply.data) {
        if (!pool || !_GroupToShowRoot || shown.contains(group.clusterUuid))
            continue;
        // Added as the loop goes, so a group repeated within one reply also gets a single card.
        shown << group.clusterUuid;
        QQuickItem* const card = pool->Spawn(GroupPrefabName::GroupToShowItem, _GroupToShowRoot);
        if (GroupToShowItmeUI* const info = card ? GetComponent<GroupToShowItmeUI>(card) : nullptr)
            info->setGroupInfo(group);
    }
    if (_dragEnd)
        _dragEnd->SetCanTriggerEnd();
    // Read again after the cards are added, so that a permission found on an earlier page keeps
    // the comparison button visible.
    const QList<GroupInfo> groups = ShownGroups();
    GroupDataComparison.setActive(std::ranges::any_of(
        groups, [](const GroupInfo& group) { return HasPermission(group, GroupPermission::List); }));
}

void MyGroupPage::OnDragToEnd()
{
    // With three pages in total, pages 1 and 2 lead to another request and page 3 does not. The
    // loading check stops a second drag from overtaking a request already under way.
    if (_groupToShowListInfo && currentPageNum < _groupToShowListInfo->totalPage
        && PageState.status() != LoadState::Loading)
        RequestGroupShow(false);
}

QList<GroupInfo> MyGroupPage::ShownGroups() const
{
    QList<GroupInfo> groups;
    if (!_GroupToShowRoot)
        return groups;
    for (QQuickItem* const child : _GroupToShowRoot->childItems()) {
        const GroupToShowItmeUI* const card = GetComponent<GroupToShowItmeUI>(child);
        if (card && card->groupInfo())
            groups << *card->groupInfo();
    }
    return groups;
}

void MyGroupPage::DestroyCards()
{
    if (KorvatoObjectPool* const pool = Pool(); pool && _GroupToShowRoot)
        pool->UnSpawnAllChild(GroupPrefabName::GroupToShowItem, _GroupToShowRoot);
}

void MyGroupPage::OpenComparison()
{
    if (!MiscUtils::PingIsHaveNet())
        return OpenNetworkError();
    // Reloads the list behind the web page, whose cards stay until the reply replaces them.
    RequestGroupShow(true);
    PushAndOpen(GetAssetBundleName(H5new),
                H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("群数据对比"),
                                     ComparisonAddress(), false));
}

QString MyGroupPage::ComparisonAddress()
{
    // It carries the login, and is never logged.
    return GameEntry::UserData->GetH5_GroupDataComparison() + "#/databoard?token=" + LoginToken();
}

void GroupDetails::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Nothing follows the end of the members: they all come at once.
    if (_dragEnd)
        connect(_dragEnd, &DragEnd::OnDragToEnd, this, [] {});
    moreMemberButton.OnClick(this, [this] {
        // Showing the rest hides this object, so a further press does not add the same members
        // twice.
        if (moreMember.active())
            ShowRemainingMembers();
    });
    groupNameBtn.OnClick(this, [this] {
        if (isManager)
            OpenRenamePopup();
        else
            GameEntry::UIStack->ShowToastPopWidthLocalText("Temporary absence of authority");
    });
    RetryMembers.OnClick(this, [this] { GetGroupMemberList(true); });
    groupCoverBtn.OnClick(this, [this] {
        if (isManager)
            OpenCoverPopup();
        else
            GameEntry::UIStack->ShowToastPopWidthLocalText("Temporary absence of authority");
    });
}

void GroupDetails::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (KorvatoObjectPool* const pool = Pool(); pool && _GroupMemberRoot)
        pool->UnSpawnAllChild(GroupPrefabName::GroupMember, _GroupMemberRoot);
    BrennoltExtension::ResetVerticalPosition(_rootScrollRect);
    // The pointer form of any_cast gives null for a request that holds something else, instead of
    // throwing.
    const GroupInfo* const info = std::any_cast<GroupInfo>(&request);
    _groupInfo = info ? std::optional(*info) : std::nullopt;
    _groupMember.reset();
    moreMember.setActive(false);
    groupData.setActive(false);
    // Cleared before the new cover is asked for, so that the previous group's picture does not
    // show while it loads.
    groupCover.setImage({});
    MembersState.setStatus(LoadState::None);
    if (!_groupInfo) {
        Title.setText({});
        groupName.setText({});
        return Log::Error("groupInfo is null");
    }
    Title.setText(_groupInfo->clusterName);
    groupName.setText(_groupInfo->clusterName);
    ShowTexture(groupCover, _groupInfo->coverUrl, this);
    HavManage();
    GetGroupMemberList(true);
    isDataList = HasPermission(*_groupInfo, GroupPermission::List);
    groupData.setActive(isDataList);
}

void GroupDetails::OnReveal()
{
    UIViewForm::OnReveal();
}

void GroupDetails::OnClose(bool isShutdown, const OpenRequest& request)
{
    if (KorvatoObjectPool* const pool = Pool(); pool && _GroupMemberRoot)
        pool->UnSpawnAllChild(GroupPrefabName::GroupMember, _GroupMemberRoot);
    UIViewForm::OnClose(isShutdown, request);
}

void GroupDetails::OnButtonMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonMessage(message);
    if (message.ButtonName == "groupData")
        OpenGroupData();
}

void GroupDetails::HavManage()
{
    isManager = _groupInfo && HasPermission(*_groupInfo, GroupPermission::Manage);
    Log::Error(QString("isManager") + (isManager ? "True" : "False"));
}

void GroupDetails::GetGroupMemberList(bool clear)
{
    if (!_groupInfo)
        return;
    MembersState.setStatus(LoadState::Loading);
    // A failure leaves the members shown as they are, and says so with a way to try again.
    KorvatoWebAPI::GetGroupMemberList(
        _groupInfo->clusterUuid, WhileOpen([this, clear](const GroupMember& reply) { OnMembers(reply, clear); }),
        WhileOpen([this](const ResponseData&) { MembersState.setStatus(LoadState::Fail); }));
}

void GroupDetails::OnMembers(const GroupMember& reply, bool clear)
{
    Log::Error("infocode" + QString::number(reply.code));
    MembersState.setStatus(LoadState::Success);
    if (reply.code != 0)
        return;
    _groupMember = reply;
    MembersState.setStatus(reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    if (KorvatoObjectPool* const pool = Pool(); clear && pool && _GroupMemberRoot)
        pool->UnSpawnAllChild(GroupPrefabName::GroupMember, _GroupMemberRoot);
    const int count = int(reply.data.size());
    // With 12 members, indices 0 to 7 are shown now and 8 to 11 wait for the button; with exactly
    // 8, all are shown and the button stays hidden.
    const bool more = count > FirstMembers;
    moreMember.setActive(more);
    ShowMembers(0, more ? FirstMembers : count);
    if (_dragEnd)
        _dragEnd->SetCanTriggerEnd();
}

// Shows the half-open range from `from` up to but not including `to`, cut off at the end of the
// stored reply. It appends without clearing, so callers must not pass a range that is already
// shown.
void GroupDetails::ShowMembers(int from, int to)
{
    KorvatoObjectPool* const pool = Pool();
    if (!pool || !_GroupMemberRoot || !_groupMember)
        return;
    for (int index = from; index < to && index < _groupMember->data.size(); ++index) {
        QQuickItem* const widget = pool->Spawn(GroupPrefabName::GroupMember, _GroupMemberRoot);
        if (MemberInfo* const member = widget ? GetComponent<MemberInfo>(widget) : nullptr)
            member->setMemberInfo(_groupMember->data[index]);
    }
}

void GroupDetails::ShowRemainingMembers()
{
    moreMember.setActive(false);
    if (_groupMember)
        ShowMembers(FirstMembers, int(_groupMember->data.size()));
}

QList<GroupMemberInfo> GroupDetails::ShownMembers() const
{
    QList<GroupMemberInfo> members;
    if (!_GroupMemberRoot)
        return members;
    for (QQuickItem* const child : _GroupMemberRoot->childItems()) {
        const MemberInfo* const member = GetComponent<MemberInfo>(child);
        if (member && member->memberInfo())
            members << *member->memberInfo();
    }
    return members;
}

void GroupDetails::OpenRenamePopup()
{
    UIPopup* const popup = UIPopup::GetPopup(RenamePopupName);
    if (!popup)
        return;
    if (!popup->Labels.empty())
        popup->Labels[0]->setText(Title.text());
    // The pop-up is held weakly, as it may be gone by the time its button is pressed.
    popup->SetButtonsCallbacks({[popup = QPointer(popup)] {
        if (popup)
            popup->Hide();
    }});
    popup->Show();
}

void GroupDetails::OpenCoverPopup()
{
    UIPopup* const popup = UIPopup::GetPopup(CoverPopupName);
    if (!popup)
        return;
    if (!popup->Images.empty() && _groupInfo) {
        ImageState* const image = popup->Images[0];
        // The cover already on the page fills the pop-up at once; the loaded picture replaces it
        // later, and a failed load leaves it standing.
        image->setImage(groupCover.image());
        WebTextureManager::GetSprite(_groupInfo->coverUrl,
                                     OwnedBy(popup, [image = QPointer(image)](const QImage& picture) {
                                         if (image && !picture.isNull())
                                             image->setImage(picture);
                                     }));
    }
    popup->SetButtonsCallbacks({[popup = QPointer(popup)] {
        if (popup)
            popup->Hide();
    }});
    popup->Show();
}

void GroupDetails::OpenGroupData()
{
    if (!_groupInfo)
        return;
    PushAndOpen(GetAssetBundleName(H5new),
                H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("群数据"),
                                     GroupDataAddress(*_groupInfo), false));
}

// Both values are encoded because a group name is free text: "R&D" becomes "R%26D", where a bare
// "&" would begin a new parameter.
QString GroupDetails::GroupDataAddress(const GroupInfo& group)
{
    // It carries the login, and is never logged.
    return GameEntry::UserData->GetH5_GroupData() + "#/home?token=" + LoginToken()
         + "&clusterUuid=" + Encoded(group.clusterUuid) + "&clusterName=" + Encoded(group.clusterName);
}

void ModifyingGropNameInputField::Awake()
{
    Behaviour::Awake();
    // Renaming is not sent anywhere yet: the field takes no text rather than one that would look saved.
    inputField.OnValueChanged(this, [this](const QString& text) {
        // Clearing is itself a change of text; the check for empty text keeps it from clearing
        // again and again.
        if (!text.isEmpty())
            inputField.setText({});
    });
}

void ButtonJumpUtility::GoToGroupDetial(const ButtonMessage& message, QPointer<UIViewForm> form)
{
    if (message.ButtonName != "GroupToShow")
        return;
    if (!MiscUtils::PingIsHaveNet())
        return OpenNetworkError();
    const GroupToShowItmeUI* card = nullptr;
    // Climbs from the pressed button through its parents to the nearest card, since the button may
    // lie at any depth inside it.
    for (QQuickItem* item = message.Button; item && !card; item = item->parentItem())
        card = GetComponent<GroupToShowItmeUI>(item);
    // Copied before the request, because the card may have gone back to the pool or show another
    // group when the reply comes.
    const std::optional<GroupInfo> group = card ? card->groupInfo() : std::nullopt;
    KorvatoWebAPI::GetGroupList(
        [form, group](const GroupToShowListInfo&) {
            if (form && group)
                form->PushAndOpen(UIView_E05_2_GroupDetails, *group);
        },
        [](const ResponseData&) {
            if (DONTGoToNextPage.Count() > 0)
                DONTGoToNextPage.Raise();
        });
}
