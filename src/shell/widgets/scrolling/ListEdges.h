#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Observable.h"
#include "shell/widgets/Reference.h"

/// The pull-to-refresh indicator of a list: its hint and arrow follow the pull, and a release after a full pull
/// runs the owner's reload once.
class DownRefresh : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The list, a Flickable, whose overshoot at its top is the pull.
    REFERENCE(QQuickItem, rectTransform)
    REFERENCE(QQuickItem, text)
    REFERENCE(QQuickItem, downImage)
    Q_PROPERTY(StatusEvent statusEvent READ statusEvent WRITE setStatusEvent NOTIFY statusEventChanged)
    Q_PROPERTY(QString dropDown MEMBER DropDown)
    Q_PROPERTY(QString loosenRefresh MEMBER LoosenRefresh)

public:
    enum StatusEvent { Null = 0, DropDowning = 1, DropDownEnd = 2, DropDownEndRelease = 3 };
    Q_ENUM(StatusEvent)

    static constexpr float HowMuchTakeScreen = 0.18f;

    StatusEvent statusEvent() const { return _statusEvent; }
    void setStatusEvent(StatusEvent status);

    /// The list's position as the rule measures it: negative while pulled down.
    float AnchoredY() const;
    float PullInEnd = 0;

    Event<> NullStatus, DropDowningStatus, DropDownEndStatus, DropDownEndReleaseStatus;
    QString DropDown = QStringLiteral("DropDown");
    QString LoosenRefresh = QStringLiteral("Loosen Refresh");

signals:
    void statusEventChanged();
    /// The release after a full pull, for layouts; code adds to DropDownEndReleaseStatus.
    void refreshRequested();

protected:
    void Start() override;
    void Update() override;

private:
    void TurnArrow(float degrees);
    static bool IsHeld();

    StatusEvent _statusEvent = Null;
    RoutineHandle m_turn;
};

/// Reports that its list was scrolled near its end, once for each time that it is armed.
class DragEnd : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float endValue MEMBER endValue)

public:
    /// Arms it again, a hundredth of a second later. Until the first call it never fires.
    Q_INVOKABLE void SetCanTriggerEnd();
    /// 1 at the top of the list, 0 at its end, and at any position of a list shorter than its view.
    float VerticalNormalizedPosition() const;

    float endValue = 0.1f;
    bool _canTriggerEnd = false;

signals:
    void OnDragToEnd();

protected:
    void Awake() override;
    void Start() override;

private:
    Q_SLOT void OnValueChanged();
    Routine ArmLater();

    QPointer<QQuickItem> _scrollRect;
};

/// Mirrors one label onto another: its text and its opacity.
class CopyTextStatus : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, thisText)
    REFERENCE(QQuickItem, copyObject)

protected:
    void Update() override;
};

/// A looping pulse: its element grows by p while its image fades out, once every duration seconds.
class HeartJump : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float p MEMBER p)
    Q_PROPERTY(float duration MEMBER duration)
    REFERENCE(QQuickItem, image)

public:
    float p = 0.2f;
    float duration = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RoutineHandle m_scale, m_fade;
};
