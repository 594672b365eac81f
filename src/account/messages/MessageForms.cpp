/*
 * Shows the user's messages as paged lists: a page of message types, the messages of one type, and
 * the detail that a message opens. MessagePagesBase does the paging for both lists: the adapter
 * asks for rows through StartFeach, Fetch works out the page, and the form's RequestPage calls the
 * backend and returns the records as variants for the rows' SetData. Reset starts a list over, and
 * the visit number keeps replies from before it out of the new list.
 */
#include "MessageForms.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/widgets/lists/WebImage.h"
#include "shell/widgets/text/KorvatoExtension.h"

using namespace UIFormAssetNames;

namespace {

/// The row behaviour of T on the clicked row or on an item that holds it.
template <typename T>
T* RowOf(const ButtonMessage& message)
{
    // Climbs from the clicked item through its parents, so a tap on a child of the row still finds
    // the row. The nearest match wins; without one the result is null and callers do nothing.
    for (QQuickItem* item = message.Button; item; item = item->parentItem()) {
        if (T* const row = GetComponent<T>(item))
            return row;
    }
    return nullptr;
}

} // namespace

void TypeMessageItem::SetData(const QVariant& model, int index)
{
    // A model of another type leaves the row as it was, Data included.
    if (!model.canConvert<UserMessageType>())
        return;
    const UserMessageType type = model.value<UserMessageType>();
    Data = type;
    DataIndex = index;
    // A recycled row must not keep the icon of the type it showed before.
    Icon.setImage({});
    WebImage::SetWebImage(m_iconImage, type.messageTypeIconPath);
    Title.setText(type.messageTypeName);
    Time.setText(type.newestMessageSendTime);
    NewestTitle.setText(type.newestTitle);
    // The badge shows from 1 upwards; at 0 it is hidden, though its text is still set.
    UnreadMessageParent.setActive(type.unreadMessageNumber > 0);
    UnreadMessage.setText(QString::number(type.unreadMessageNumber));
}

void UserMessageItem::SetData(const QVariant& model, int index)
{
    if (!model.canConvert<UserMessage>())
        return;
    const UserMessage message = model.value<UserMessage>();
    Data = message;
    DataIndex = index;
    Img.setImage({});
    // Set both ways on purpose: a reused row that was hidden for a message without a picture must
    // show again for one that has it.
    Img.setActive(!message.picturePath.isEmpty());
    if (!message.picturePath.isEmpty())
        WebImage::SetWebImage(m_image, message.picturePath);
    Title.setText(message.title);
    Unread.setActive(message.readState == "0");
}

void MessagePagesBase::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryList.OnClick(this, [this] {
        // std::exchange empties m_owed before the request starts, so a second tap finds nothing
        // and cannot ask for the same page twice. If the request fails again, Fetch fills it anew.
        if (m_owed)
            Fetch(std::exchange(m_owed, {}));
    });
    messageHomeListAdapter = GetComponent<KorvatoPagedListAdapter>(item());
    if (messageHomeListAdapter)
        messageHomeListAdapter->StartFeach = [this](KorvatoPagedListAdapter::Completion done) {
            Fetch(std::move(done));
        };
}

void MessagePagesBase::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Back from a detail, the unread counts and read marks come fresh from the backend.
    if (visible && messageHomeListAdapter && messageHomeListAdapter->IsInitialized())
        Reset();
}

void MessagePagesBase::Reset()
{
    // Must change before ResetList, so that a fetch started by the reset captures the new number.
    // A reply sent for visit 3 is then dropped in visit 4.
    ++m_visit;
    // The owed completion belongs to the list before the reset; a retry must not deliver a page to
    // it.
    m_owed = {};
    ListState.setStatus(LoadState::None);
    // There is no null check here: the caller has to make sure that the adapter exists.
    messageHomeListAdapter->ResetList();
}

void MessagePagesBase::Fetch(KorvatoPagedListAdapter::Completion done)
{
    // The next page follows from the rows already there. With a PageSize of 10, for example, 0
    // rows ask for page 1 and 20 rows for page 3.
    const int rows = messageHomeListAdapter ? messageHomeListAdapter->ItemCount() : 0;
    const int visit = m_visit;
    ListState.setStatus(LoadState::Loading);
    RequestPage(
        rows / PageSize + 1,
        [this, done, rows, visit](const QVariantList& records, int pageNum, int totalPage) {
            if (visit != m_visit)
                return;
            // Only a list without any row is empty: a later page that brings nothing leaves the rows as they are.
            ListState.setStatus(rows == 0 && records.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
            // The second argument says that the list has ended: page 2 of 3 with records gives
            // false, page 3 of 3 true. An empty page must end it too, as the row count would not
            // grow and the same page would be asked for again. The pointer is valid only during
            // this call.
            done(&records, pageNum >= totalPage || records.isEmpty());
        },
        [this, done, visit] {
            if (visit != m_visit)
                return;
            // The list keeps waiting for this page, which the retry asks for again.
            m_owed = done;
            ListState.setStatus(LoadState::Fail);
        });
}

void MyMessageHomeForm::RequestPage(int pageNum, std::function<void(const QVariantList&, int, int)> done,
                                    std::function<void()> failed)
{
    KorvatoWebAPI::SelectUserMessageTypeListByPage(pageNum, PageSize,
                                                   WhileOpen([done](const UserMessageTypeListVO& reply) {
                                                       // The records are wrapped in variants so that one
                                                       // Fetch serves both lists; SetData unwraps them
                                                       // again.
                                                       QVariantList records;
                                                       for (const UserMessageType& type : reply.data)
                                                           records << QVariant::fromValue(type);
                                                       done(records, reply.pageNum, reply.totalPage);
                                                   }),
                                                   WhileOpen([failed](const ResponseData&) { failed(); }));
}

void MyMessageHomeForm::OnButtonClickMessage(const ButtonMessage& message)
{
    MessagePagesBase::OnButtonClickMessage(message);
    if (message.ButtonName != "TypeMessage")
        return;
    const TypeMessageItem* const row = RowOf<TypeMessageItem>(message);
    // Data is empty until SetData has accepted a model, so such a row opens nothing.
    if (!row || !row->Data)
        return;
    PushAndOpen(GetAssetBundleNameMy(UIView_F00_MessageList),
                MyMessageListForm::MyMessageListFormData{row->Data->messageTypeUuid, row->Data->messageTypeName});
}

void MyMessageListForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null for a request of another type instead of throwing.
    // The title is then empty, and RequestPage asks with an empty type.
    const auto* const data = std::any_cast<MyMessageListFormData>(&request);
    myMessageListFormData = data ? std::optional(*data) : std::nullopt;
    Title.setText(myMessageListFormData ? myMessageListFormData->title : QString());
}

void MyMessageListForm::RequestPage(int pageNum, std::function<void(const QVariantList&, int, int)> done,
                                    std::function<void()> failed)
{
    const QString type = myMessageListFormData ? myMessageListFormData->uuid : QString();
    KorvatoWebAPI::SelectUserMessageListByPage(type, pageNum, PageSize,
                                               WhileOpen([done](const UserMessageListVO& reply) {
                                                   QVariantList records;
                                                   for (const UserMessage& message : reply.data)
                                                       records << QVariant::fromValue(message);
                                                   done(records, reply.pageNum, reply.totalPage);
                                               }),
                                               WhileOpen([failed](const ResponseData&) { failed(); }));
}

void MyMessageListForm::OnButtonClickMessage(const ButtonMessage& message)
{
    MessagePagesBase::OnButtonClickMessage(message);
    if (message.ButtonName != "ListMessage")
        return;
    UserMessageItem* const row = RowOf<UserMessageItem>(message);
    if (!row || !row->Data)
        return;
    const UserMessage chosen = *row->Data;
    // Sent before the content check, so a message that has nothing to open is reported as read
    // too.
    KorvatoWebAPI::UpdateUserMessageReadState(chosen.messageUuid);
    if (chosen.isHaveContent != "1")
        return;
    // A detail that does not come opens nothing; the message says so.
    KorvatoWebAPI::GetUserMessageDetail(
        chosen.messageUuid, WhileOpen([this](const UserMessageDetailVO& reply) { OpenDetail(*this, reply.data); }),
        WhileOpen([](const ResponseData& failure) { GameEntry::UIStack->ShowToastPop(failure.msg); }));
}

// Opens the page that fits the detail's type and returns whether it opened one: type 0 carries
// HTML, type 1 a URL, type 2 a course as JSON text.
bool MyMessageListForm::OpenDetail(UIViewForm& from, const UserMessageDetail& detail)
{
    const QString title = GameEntry::GetLocalText("Message details");
    switch (detail.type) {
    case 0:
        from.PushAndOpen(GetAssetBundleName(H5),
                         H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString, title, detail.content));
        return true;
    case 1:
        from.PushAndOpen(GetAssetBundleName(H5),
                         H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, title, detail.content));
        return true;
    case 2: {
        // Text that cannot be parsed and a course with an empty uuid are treated alike, since the
        // course page could not be told what to show.
        const std::optional<MessageCourseData> course = Json::FromText<MessageCourseData>(detail.content.toUtf8());
        // A course that cannot be read is passed over, and the list stays as it is.
        if (!course || course->courseUUid.isEmpty()) {
            Log::Warning("A message names a course that cannot be read: " + detail.content);
            return false;
        }
        CourseToShowInfo record;
        record.courseUuid = course->courseUUid;
        record.courseShowLabelUuids = course->courseShowLabelUuids;
        from.PushAndOpen(GetAssetBundleName(View_CourseDetails), record);
        return true;
    }
    // An unknown type opens nothing and, unlike an unreadable course, leaves no log line.
    default: return false;
    }
}
