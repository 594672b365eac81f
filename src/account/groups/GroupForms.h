#pragma once

#include "backend/records/GroupRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <optional>

Q_DECLARE_METATYPE(GroupInfo)

/// The templates that the group pages take from the object pool.
namespace GroupPrefabName {
inline const QString GroupToShowItem = QStringLiteral("GroupToShowItem");
inline const QString GroupMember = QStringLiteral("GroupMember");
} // namespace GroupPrefabName

/// What the group pages compare in a group's permission keys.
namespace GroupPermission {
inline const QString List = QStringLiteral("cluster:list");
inline const QString Manage = QStringLiteral("cluster:manage");
} // namespace GroupPermission

/// A group's card: cover, name and kind. Its button "GroupToShow" opens the group's details.
class GroupToShowItmeUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, _groupCover)
    UI_FIELD(TextState, _groupName)
    UI_FIELD(TextState, _groupType)

public:
    const std::optional<GroupInfo>& groupInfo() const { return _groupInfo; }
    /// Shows the group; nothing for none. A pooled card keeps its old cover until the new one has come.
    void setGroupInfo(const std::optional<GroupInfo>& info);

    /// The localised kind of a group ("0" society, "1" campus, "2" enterprise), or the raw text of any other.
    static QString TypeText(const QString& clusterType);

private:
    std::optional<GroupInfo> _groupInfo;
};

/// One member of a group: avatar and name, a long name cut to its first three characters.
class MemberInfo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, _memberIcon)
    UI_FIELD(TextState, _memberName)

public:
    const std::optional<GroupMemberInfo>& memberInfo() const { return _memberInfo; }
    void setMemberInfo(std::optional<GroupMemberInfo> info);

    /// The first three characters (16-bit units) and "..." for a longer name.
    static QString ShortName(const QString& name);

private:
    std::optional<GroupMemberInfo> _memberInfo;
};

/// The user's groups as cards, a page at a time as the list is scrolled to its end, and for users allowed to see
/// group data the comparison of the groups on a web page.
class MyGroupPage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, _rootScrollRect)
    REFERENCE(QQuickItem, _GroupToShowRoot)
    REFERENCE(DragEnd, _dragEnd)
    REFERENCE(DownRefresh, downRefresh)
    UI_FIELD(LoadState, PageState)
    UI_FIELD(ObjectState, loadingUI)
    UI_FIELD(ObjectState, NotGroup)
    UI_FIELD(ObjectState, RequestFail)
    UI_FIELD(ButtonState, GroupDataComparison)
    UI_FIELD(ButtonState, RequestFailRefresh)

public:
    void SetFormWebState(LoadState::FormWebState state);
    /// Starts the list again from its first page, or opens the network-error page without a network.
    void RefreshPage();
    void RequestGroupShow(bool clear);
    void OnDragToEnd();

    /// The groups shown, in order.
    QList<GroupInfo> ShownGroups() const;
    /// The web page that compares the groups, with the login token.
    static QString ComparisonAddress();

    std::optional<GroupToShowListInfo> _groupToShowListInfo;
    int currentPageNum = 1;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnButtonMessage(const ButtonMessage& message) override;

private:
    void OnGroupList(const GroupToShowListInfo& reply, bool clear);
    void DestroyCards();
    void OpenComparison();

    /// Counts the requests, so that the reply to one that a refresh has overtaken changes nothing.
    int m_request = 0;
};

/// One group: its name, cover and members, the first eight at once and the others on request, and for users allowed
/// to, the group's data on a web page. Only managers may open the rename and cover pop-ups.
class GroupDetails : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, _rootScrollRect)
    REFERENCE(QQuickItem, _GroupMemberRoot)
    REFERENCE(DragEnd, _dragEnd)
    UI_FIELD(TextState, Title)
    UI_FIELD(TextState, groupName)
    UI_FIELD(ImageState, groupCover)
    UI_FIELD(ObjectState, moreMember)
    UI_FIELD(ButtonState, moreMemberButton)
    UI_FIELD(ButtonState, groupNameBtn)
    UI_FIELD(ButtonState, groupCoverBtn)
    UI_FIELD(ButtonState, groupData)
    UI_FIELD(LoadState, MembersState)
    UI_FIELD(ButtonState, RetryMembers)

public:
    /// Members beyond this many wait behind the more-members button.
    static constexpr int FirstMembers = 8;
    static inline const QString RenamePopupName = QStringLiteral("ChangeGroupname");
    static inline const QString CoverPopupName = QStringLiteral("ChangeGroupcover");

    void GetGroupMemberList(bool clear);
    void HavManage();
    /// The members shown, in order.
    QList<GroupMemberInfo> ShownMembers() const;
    /// The web page of the group's data, with the login token.
    static QString GroupDataAddress(const GroupInfo& group);

    std::optional<GroupInfo> _groupInfo;
    std::optional<GroupMember> _groupMember;
    bool isManager = false;
    bool isDataList = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnButtonMessage(const ButtonMessage& message) override;

private:
    void OnMembers(const GroupMember& reply, bool clear);
    void ShowMembers(int from, int to);
    void ShowRemainingMembers();
    void OpenRenamePopup();
    void OpenCoverPopup();
    void OpenGroupData();
};

/// The name input of the rename pop-up. Renaming is not offered yet, so it empties itself whenever it changes.
class ModifyingGropNameInputField : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, inputField)

protected:
    void Awake() override;
};
