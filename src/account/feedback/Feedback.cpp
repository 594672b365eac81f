/*
 * Collects a feedback report, made of problem types, a description, contact data and photos, and
 * sends it. IssuePhoto keeps a row of photo slots and adds a new one as a picture is taken; the
 * counter text listens to its reports. A send runs as a coroutine that uploads the photos, waits
 * until each has been answered, checks the fields and then saves the record. Each send has a
 * number in m_send, and EndSend raises it, so replies that belong to a finished or abandoned send
 * are ignored.
 */
#include "Feedback.h"

#include "backend/KorvatoWebAPI.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/Permissions.h"
#include "platform/engine/FrameLoop.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QBuffer>

namespace {

void Toast(const QString& message)
{
    GameEntry::UIStack->ShowToastPop(message);
}

// The buffer writes into the byte array in memory, so no temporary file is needed for the upload.
QByteArray Png(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void Portrait()
{
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
}

} // namespace

// Keeps the whole record beside the toggle, because the send needs the type's uuid and not just
// its name.
FeedbackToggle::FeedbackToggle(const FeedbackTypeListDataItem& type, QObject* parent)
    : QObject(parent)
    , feedback(type)
{
    total.setText(type.typeName);
}

AddIssuePhotoButton::AddIssuePhotoButton(IssuePhoto* area)
    : QObject(area)
    , issuePhoto(area)
{
    // There is nothing to remove until TakePicture has stored a picture.
    closeButton.setActive(false);
    actionOpen.push_back([this] { PermissionAndPick(); });
    imageButton.OnClick(this, [this] {
        // A copy: a step may remove the slot's own handlers.
        const auto steps = actionOpen;
        for (const auto& step : steps)
            if (step)
                step();
    });
    closeButton.OnClick(this, [this] { DestorySelf(); });
}

void AddIssuePhotoButton::DestorySelf()
{
    // The slot leaves the area's list first, so the area never holds a pointer to a deleted slot.
    // The deletion is deferred because the click handler of the slot's own button is still
    // running.
    if (issuePhoto)
        issuePhoto->DestoryButton(this);
    deleteLater();
}

void AddIssuePhotoButton::PermissionAndPick()
{
    // Without the permission the first tap only asks for it. A second tap opens the gallery if it
    // was granted, and otherwise shows the hint. With the permission in place, the first tap opens
    // the gallery at once.
    Permissions& permissions = Devices::Get<Permissions>();
    if (permissions.Has(ReadExternalStorage))
        OpenGallery();
    else if (isPermission)
        Toast(GameEntry::GetLocalText("Please open the mobile phone permissions"));
    if (!isPermission) {
        // The answer is not awaited: once it is given, the user taps again.
        isPermission = true;
        if (!permissions.Has(ReadExternalStorage))
            permissions.Request(ReadExternalStorage, [](PermissionAnswer) {});
    }
}

void AddIssuePhotoButton::OpenGallery()
{
    // The slot may be gone, with its page, before the user has chosen.
    Devices::Get<Gallery>().PickImage(GameEntry::GetLocalText("Select a PNG image"), "image/png",
                                      [self = QPointer(this)](const QString& path) {
                                          // An empty path means that no picture was chosen.
                                          if (self && !path.isEmpty())
                                              self->TakePicture(path);
                                      });
}

bool AddIssuePhotoButton::TakePicture(const QString& path)
{
    // A slot that holds a picture already is not offered a second.
    if (isAddImg)
        return false;
    QImage picture = Gallery::LoadImage(path).image;
    // A file that cannot be decoded leaves the slot empty and ready for another try.
    if (picture.isNull())
        return false;
    m_texture = std::move(picture);
    // These steps must run before isAddImg is set, since AddButton reports Count() + 1. With one
    // photo held, the second is reported as 1 + 1 = 2; with the flag already set it would be 3.
    const auto steps = actionOpenSuccess;
    for (const auto& step : steps)
        if (step)
            step();
    imageButton.setInteractable(false);
    closeButton.setActive(true);
    isAddImg = true;
    img.setImage(m_texture);
    return true;
}

IssuePhoto::~IssuePhoto()
{
    // A newer area may have taken the place since, and its entry must stay.
    if (s_instance == this)
        s_instance = nullptr;
}

void IssuePhoto::Awake()
{
    s_instance = this;
}

QVariantList IssuePhoto::photoSlots() const
{
    QVariantList photos;
    for (AddIssuePhotoButton* slot : m_slots)
        photos << QVariant::fromValue(slot);
    return photos;
}

int IssuePhoto::Count() const
{
    // Counts pictures, not slots: three slots of which the last is empty give 2.
    return int(std::ranges::count_if(m_slots, [](const AddIssuePhotoButton* slot) { return slot->isAddImg; }));
}

void IssuePhoto::Report(int count)
{
    if (onIssuePhotoChange)
        onIssuePhotoChange(count);
}

void IssuePhoto::ResetObject()
{
    // The list is emptied before the slots are deleted, and the deletion waits for the event loop,
    // so the view is told of the new list while the old slots still exist.
    for (AddIssuePhotoButton* slot : std::exchange(m_slots, {}))
        slot->deleteLater();
    AddButton(false);
    // Corrects the count of 1 that AddButton has just reported for a slot without a picture.
    Report(0);
}

void IssuePhoto::AddButton(bool isLessVoidIn)
{
    // Called before a new picture counts as held, so that the report counts it in.
    Report(Count() + 1);
    // The row grows to four slots: the picture in the fourth finds a size of 4, above 3, and adds
    // no fifth. A call with true passes over this limit.
    if (!isLessVoidIn && m_slots.size() > 3) {
        emit photoSlotsChanged();
        return;
    }
    auto* const slot = new AddIssuePhotoButton(this);
    slot->actionOpen.push_back([] {});
    // Taking a picture in this slot is what brings the next one.
    slot->actionOpenSuccess.push_back([self = QPointer(this)] {
        if (self)
            self->AddButton(false);
    });
    m_slots.push_back(slot);
    emit photoSlotsChanged();
}

void IssuePhoto::DestoryButton(AddIssuePhotoButton* slot)
{
    // With the full number of photos there is no empty slot left, so one is added before the
    // chosen slot goes; below that number an empty one is already there.
    if (Count() == MaxIssuePhotoNumber)
        AddButton(true);
    // Only takes the slot off the list; deleting it is left to the caller, DestorySelf.
    std::erase(m_slots, slot);
    emit photoSlotsChanged();
    // Comes last, with the slot gone, so that it overrides the higher count that AddButton may
    // have reported above.
    Report(Count());
}

void IssuePhoto::DestoryAllButton()
{
    for (AddIssuePhotoButton* slot : std::exchange(m_slots, {}))
        slot->deleteLater();
    AddButton(false);
}

void ShowIssueNumber::Start()
{
    // The area keeps this function and may outlive the text, hence the guarded pointer.
    const auto show = [self = QPointer(this)](int count) {
        if (self)
            self->text.setText(QString::number(count) + "/" + QString::number(IssuePhoto::MaxIssuePhotoNumber));
    };
    // Finds the area only if its Awake has already run. The first count is shown here, as the area
    // reports only changes.
    if (IssuePhoto* const area = IssuePhoto::instance()) {
        area->onIssuePhotoChange = show;
        show(area->Count());
    }
}

void ShowInputFileNumber::Start()
{
    if (!input)
        return;
    // size() counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // counts as 2.
    const auto show = [this](const QString& typed) { text.setText(QString::number(typed.size()) + unit); };
    input->OnValueChanged(this, show);
    show(input->text());
}

QVariantList E04_1_1_Feedback::feedbackTogglesList() const
{
    QVariantList types;
    for (FeedbackToggle* type : feedbackToggles)
        types << QVariant::fromValue(type);
    return types;
}

void E04_1_1_Feedback::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    specificProblem.setCharacterLimit(DetailLimit);
    phoneNumber.setCharacterLimit(PhoneLimit);
    // isDigit accepts the decimal digits of other scripts too, not only 0 to 9.
    phoneNumber.AddValidator([](QChar c) { return c.isDigit() || c == '+' || c == '-' || c == ' '; });
    userName.setCharacterLimit(NameLimit);
    // Bound once, so that one press starts one send however often the page has opened.
    upLoad.OnClick(this, [this] { Send(); });
    RetryTypes.OnClick(this, [this] { LoadTypes(); });
}

void E04_1_1_Feedback::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Starts each opening with the button enabled and with the replies of an earlier send made
    // stale.
    EndSend();
    LoadTypes();
    Portrait();
}

void E04_1_1_Feedback::OnReveal()
{
    UIViewForm::OnReveal();
    // The form is emptied at each reveal, not only at opening, so nothing typed or chosen before
    // carries over.
    specificProblem.setText({});
    phoneNumber.setText({});
    userName.setText({});
    for (FeedbackToggle* type : feedbackToggles)
        type->toggle.setIsOn(false);
    if (issuePhoto)
        issuePhoto->ResetObject();
    Portrait();
}

void E04_1_1_Feedback::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // The routine of a send ends with the page.
    EndSend();
}

void E04_1_1_Feedback::LoadTypes()
{
    TypesState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetFeedbackTypeList(
        WhileOpen([this](const FeedbackTypeList& reply) {
            ShowTypes(reply.data);
            TypesState.setStatus(reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
        }),
        WhileOpen([this](const ResponseData&) { TypesState.setStatus(LoadState::Fail); }));
}

void E04_1_1_Feedback::ShowTypes(const QList<FeedbackTypeListDataItem>& types)
{
    // The toggles are replaced, not updated, so a choice made before a reload is lost and the new
    // ones start afresh.
    for (FeedbackToggle* type : std::exchange(feedbackToggles, {}))
        type->deleteLater();
    for (const FeedbackTypeListDataItem& type : types)
        feedbackToggles.push_back(new FeedbackToggle(type, this));
    emit feedbackTogglesChanged();
}

QString E04_1_1_Feedback::Missing() const
{
    // Returns the text key of the first gap in this order, or an empty string when the form is
    // complete. With neither type nor phone number given, the message names the type.
    if (std::ranges::none_of(feedbackToggles, [](const FeedbackToggle* type) { return type->toggle.isOn(); }))
        return "no select problem type";
    if (specificProblem.text().trimmed().isEmpty())
        return "no specific problem";
    if (phoneNumber.text().isEmpty())
        return "no phone number";
    if (userName.text().isEmpty())
        return "no user name";
    return {};
}

void E04_1_1_Feedback::Send()
{
    if (sending())
        return;
    // Both are set before the routine starts, so that another press during the uploads does not
    // begin a second send.
    setSending(true);
    upLoad.setInteractable(false);
    StartCoroutine(SendRoutine());
}

void E04_1_1_Feedback::EndSend()
{
    // If send 5 is running, the number becomes 6, and a reply that carries 5 then fails the
    // comparison in counted().
    ++m_send;
    setSending(false);
    upLoad.setInteractable(true);
}

Routine E04_1_1_Feedback::SendRoutine()
{
    const int send = ++m_send;
    uploadSucessNum = 0;
    // Each send uploads its photos anew, so the ids gathered by an earlier attempt must not be
    // joined to this one's.
    uploadPhotoUuid.clear();
    // The pictures are copied out before the wait, so adding or removing a slot meanwhile does not
    // change how many answers are expected.
    std::vector<QImage> photos;
    if (issuePhoto)
        for (const AddIssuePhotoButton* slot : issuePhoto->issuePhotoButtons())
            if (slot->isAddImg && !slot->IssueTexture2D().isNull())
                photos.push_back(slot->IssueTexture2D());

    // A photo that fails to upload is left out of the record.
    const auto counted = [this, send] { return send == m_send; };
    for (const QImage& photo : photos)
        KorvatoWebAPI::UploadImage("issuePhoto.png", Png(photo),
                                   WhileOpen([this, counted](const UploadImgResponeData& reply) {
                                       if (!counted())
                                           return;
                                       // Counts answers of both kinds, in spite of its name. With
                                       // three photos of which one fails, it reaches 3 and the
                                       // wait ends with two ids; counting successes alone would
                                       // leave the routine waiting.
                                       ++uploadSucessNum;
                                       // The ids stand in the order in which the replies arrive,
                                       // which need not be that of the slots.
                                       uploadPhotoUuid << reply.fileUuId;
                                   }),
                                   WhileOpen([this, counted](const ResponseData&) {
                                       if (counted())
                                           ++uploadSucessNum;
                                   }));
    const int count = int(photos.size());
    // Without photos the condition is 0 >= 0 and holds from the start.
    const Routine::Wait uploaded = Until([this, count] { return uploadSucessNum >= count; });
    co_await uploaded;

    // Checked after the wait, on the fields as they are now, so what the user typed during the
    // upload is included.
    if (const QString missing = Missing(); !missing.isEmpty()) {
        Toast(GameEntry::GetLocalText(missing));
        // This way out must also end the send, or the button would stay disabled.
        EndSend();
        co_return;
    }
    QStringList types;
    for (const FeedbackToggle* type : feedbackToggles)
        if (type->toggle.isOn())
            types << type->feedback.uuid;
    // Only a saved record leads on; otherwise the form stays as filled, to be sent again.
    KorvatoWebAPI::PullFeedbackTypeList(specificProblem.text(), userName.text(), phoneNumber.text(), uploadPhotoUuid,
                                        types, WhileOpen([this, counted](const SaveFeedbackUserRecord& reply) {
                                            if (!counted())
                                                return;
                                            Toast(reply.msg);
                                            // Ends the send before leaving, so the form is ready
                                            // when the user returns to it.
                                            EndSend();
                                            PushAndOpen(UIFormAssetNames::UIViewE04_1_1_1FeedbackOK);
                                        }),
                                        WhileOpen([this, counted](const ResponseData& failure) {
                                            if (!counted())
                                                return;
                                            Toast(failure.msg);
                                            EndSend();
                                        }));
}

void E04_1_1_1FeedbackOK::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Nothing remains to be saved here, as the form opens this page only after the record has been
    // stored.
    DoneBtn.OnClick(this, [this] { Back(); });
}
