#pragma once

#include "backend/records/SystemRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

#include <QPointer>

class IssuePhoto;

/// One problem type that the user can tick.
class FeedbackToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the feedback page")
    UI_FIELD(ToggleState, toggle)
    UI_FIELD(TextState, total)

public:
    FeedbackToggle(const FeedbackTypeListDataItem& type, QObject* parent);

    FeedbackTypeListDataItem feedback;
};

/// One photo slot: empty, with the button that picks a picture, or holding one, with the button that removes it.
class AddIssuePhotoButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the photo area")
    UI_FIELD(ImageState, img)
    UI_FIELD(ButtonState, imageButton)
    UI_FIELD(ButtonState, closeButton)

public:
    static inline const QString ReadExternalStorage = QStringLiteral("android.permission.READ_EXTERNAL_STORAGE");

    explicit AddIssuePhotoButton(IssuePhoto* area);

    const QImage& IssueTexture2D() const { return m_texture; }
    bool isAddImg = false;
    bool isPermission = false;
    QPointer<IssuePhoto> issuePhoto;
    std::vector<std::function<void()>> actionOpen;
    std::vector<std::function<void()>> actionOpenSuccess;

    /// Takes the slot out of its area and away.
    void DestorySelf();
    /// Holds the picture of that file, as a pick would; false when it is not a picture.
    bool TakePicture(const QString& path);

private:
    void PermissionAndPick();
    void OpenGallery();

    QImage m_texture;
};

/// The feedback's photos: up to four slots with a picture each, and one empty slot while there is room.
class IssuePhoto : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList photoSlots READ photoSlots NOTIFY photoSlotsChanged)

public:
    static constexpr int MaxIssuePhotoNumber = 4;
    /// The area made last.
    static IssuePhoto* instance() { return s_instance; }

    ~IssuePhoto() override;

    std::function<void(int count)> onIssuePhotoChange;

    void AddButton(bool isLessVoidIn);
    void DestoryButton(AddIssuePhotoButton* slot);
    void ResetObject();
    void DestoryAllButton();
    /// The slots that hold a picture.
    int Count() const;
    const std::vector<AddIssuePhotoButton*>& issuePhotoButtons() const { return m_slots; }

    QVariantList photoSlots() const;

signals:
    void photoSlotsChanged();

protected:
    void Awake() override;

private:
    void Report(int count);

    static inline IssuePhoto* s_instance = nullptr;
    std::vector<AddIssuePhotoButton*> m_slots; ///< Children.
};

/// The number of photos, as "2/4".
class ShowIssueNumber : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, text)

protected:
    void Start() override;
};

/// The length of a field's text, followed by a unit such as "/500".
class ShowInputFileNumber : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, text)
    Q_PROPERTY(InputState* input MEMBER input)
    Q_PROPERTY(QString unit MEMBER unit)

public:
    InputState* input = nullptr;
    QString unit;

protected:
    void Start() override;
};

/// The feedback page: the problem types, a description, how to reach the user and up to four photos. Sending uploads
/// the photos, checks the form and saves the record, and on success shows the confirmation.
class E04_1_1_Feedback : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, upLoad)
    UI_FIELD(InputState, specificProblem)
    UI_FIELD(InputState, phoneNumber)
    UI_FIELD(InputState, userName)
    UI_FIELD(LoadState, TypesState)
    UI_FIELD(ButtonState, RetryTypes)
    Q_PROPERTY(QVariantList feedbackToggles READ feedbackTogglesList NOTIFY feedbackTogglesChanged)
    Q_PROPERTY(IssuePhoto* issuePhoto MEMBER issuePhoto)
    OBSERVABLE(bool, sending, setSending)

public:
    static constexpr int DetailLimit = 500;
    static constexpr int PhoneLimit = 20;
    static constexpr int NameLimit = 30;

    IssuePhoto* issuePhoto = nullptr;
    std::vector<FeedbackToggle*> feedbackToggles; ///< Children.
    int uploadSucessNum = 0;
    QStringList uploadPhotoUuid;

    QVariantList feedbackTogglesList() const;
    /// Starts a send, unless one is under way.
    void Send();

signals:
    void feedbackTogglesChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    void LoadTypes();
    void ShowTypes(const QList<FeedbackTypeListDataItem>& types);
    /// The key of what is missing, or empty.
    QString Missing() const;
    Routine SendRoutine();
    void EndSend();

    /// Counts the sends, so that the answers of one that was given up change nothing.
    int m_send = 0;
};

/// The confirmation that the feedback has been received.
class E04_1_1_1FeedbackOK : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, total)
    UI_FIELD(TextState, content)
    UI_FIELD(ButtonState, DoneBtn)

protected:
    void OnInit(const OpenRequest& request) override;
};
