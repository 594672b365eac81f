#pragma once

#include "backend/records/MessageRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/lists/PagedListBase.h"

Q_DECLARE_METATYPE(UserMessageType)
Q_DECLARE_METATYPE(UserMessage)

/// A row of the message types: icon, name, the newest message with its time, and the unread count.
class TypeMessageItem : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, Icon)
    UI_FIELD(TextState, Title)
    UI_FIELD(TextState, Time)
    UI_FIELD(TextState, NewestTitle)
    UI_FIELD(ObjectState, UnreadMessageParent)
    UI_FIELD(TextState, UnreadMessage)
    /// The icon's item, which the layout names; it shows Icon.
    Q_PROPERTY(QQuickItem* iconImage MEMBER m_iconImage)

public:
    void SetData(const QVariant& model, int index) override;

    std::optional<UserMessageType> Data;
    int DataIndex = -1;

private:
    QQuickItem* m_iconImage = nullptr;
};

/// A row of one type's messages: its picture, when it has one, and its title.
class UserMessageItem : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, Img)
    UI_FIELD(TextState, Title)
    /// Whether the user has opened the message; an unread one carries a dot.
    UI_FIELD(ObjectState, Unread)
    Q_PROPERTY(QQuickItem* image MEMBER m_image)

public:
    void SetData(const QVariant& model, int index) override;

    std::optional<UserMessage> Data;
    int DataIndex = -1;

private:
    QQuickItem* m_image = nullptr;
};

/// What the two message pages share: a paged list of six rows a page that starts again from the first page whenever
/// the page shows again, and a failed page that the retry asks for once more.
class MessagePagesBase : public UIViewForm {
    Q_OBJECT
    UI_FIELD(LoadState, ListState)
    UI_FIELD(ButtonState, RetryList)

public:
    static constexpr int PageSize = 6;

    KorvatoPagedListAdapter* messageHomeListAdapter = nullptr;

protected:
    void OnInit(const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;

    /// Asks for the page; `done` gets its records and whether it was the last, or is never called on a failure.
    virtual void RequestPage(int pageNum, std::function<void(const QVariantList&, int pageNum, int totalPage)> done,
                             std::function<void()> failed) = 0;

private:
    void Fetch(KorvatoPagedListAdapter::Completion done);
    void Reset();

    KorvatoPagedListAdapter::Completion m_owed;
    /// Counts the resets, so that a page asked for before one changes nothing.
    int m_visit = 0;
};

/// The message types with their newest message and unread count; a type opens its messages.
class MyMessageHomeForm : public MessagePagesBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void RequestPage(int pageNum, std::function<void(const QVariantList&, int, int)> done,
                     std::function<void()> failed) override;
};

/// The messages of one type. Opening one marks it read and shows its detail, when it has one.
class MyMessageListForm : public MessagePagesBase {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Title)

public:
    struct MyMessageListFormData {
        QString uuid;  ///< The message type.
        QString title; ///< Its name.
    };
    /// The course that a detail of type 2 names.
    struct MessageCourseData {
        QString courseUUid;
        QStringList courseShowLabelUuids;
    };

    /// Opens the detail in the page it calls for; false when it calls for none or cannot be read.
    static bool OpenDetail(UIViewForm& from, const UserMessageDetail& detail);

    std::optional<MyMessageListFormData> myMessageListFormData;

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void RequestPage(int pageNum, std::function<void(const QVariantList&, int, int)> done,
                     std::function<void()> failed) override;
};

BOOST_DESCRIBE_STRUCT(MyMessageListForm::MessageCourseData, (), (courseUUid, courseShowLabelUuids))
