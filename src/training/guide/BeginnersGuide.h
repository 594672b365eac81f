#pragma once

#include "GuideSteps.h"
#include "backend/records/SystemRecords.h"
#include "device/permission/PermissionSpecification.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"
#include "platform/framework/forms/UIPopup.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class UIFormLogic;
class BeginnersGuideUpTitle;

/// The beginner's guide: the pop-up "Beginners" walks a new user through the steps that the backend lists, one
/// after another. While it runs, the pages under it are hidden, back does not reach them and the screen stays awake.
/// At its end the backend hears that the guide was seen, the pages that were showing come back, and the interface is
/// upright again.
class BeginnersGuide : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIPopup* pop MEMBER pop)
    Q_PROPERTY(BeginnersGuideUpTitle* beginnersGuideUpTitle MEMBER beginnersGuideUpTitle)
    Q_PROPERTY(BeginnersGuideParentClass* rotorPhone MEMBER rotorPhone)
    Q_PROPERTY(BeginnersGuideParentClass* calibration MEMBER calibration)
    Q_PROPERTY(BeginnersGuideParentClass* lastPage MEMBER lastPage)
    Q_PROPERTY(BeginnersGuideParentClass* playVideo MEMBER playVideo)
    Q_PROPERTY(BeginnersGuideParentClass* playCourse MEMBER playCourse)
    /// The step that shows now, for the layout; none between steps and before the list has come.
    Q_PROPERTY(BeginnersGuideParentClass* current READ current NOTIFY currentChanged)
    /// The list could not be had: the pop-up says so until the guide ends.
    OBSERVABLE(bool, listFailed, setListFailed)

public:
    struct ProcessClass {
        QString remark;
        QString videoUrl;
        QPointer<BeginnersGuideParentClass> obj;
        std::function<void(bool)> overEvent;
    };

    /// The kinds of steps, by their guide types.
    static inline const QStringList StepTypes{"2", "3", "4", "5", "6"};
    static constexpr auto GuideCourseUuid = "1";

    /// Ends the guide at once: the skip button, the back key, the last page, the end of the last step.
    void StopProcess();
    /// Closes every step and starts the next one; true when no step remains after it.
    bool NextStep();
    /// Loads the guide course again, with three attempts.
    void GetCourseTransInfo();

    BeginnersGuideParentClass* current() const { return m_current; }
    const std::vector<ProcessClass>& Steps() const { return processClass; }
    bool Stopped() const { return m_stopped; }

    QPointer<UIPopup> pop;
    QPointer<BeginnersGuideUpTitle> beginnersGuideUpTitle;
    QPointer<BeginnersGuideParentClass> rotorPhone;
    QPointer<BeginnersGuideParentClass> calibration;
    QPointer<BeginnersGuideParentClass> lastPage;
    QPointer<BeginnersGuideParentClass> playVideo;
    QPointer<BeginnersGuideParentClass> playCourse;
    std::vector<ProcessClass> processClass;
    GuideList guideList;
    int ProcessIndex = 0;
    std::vector<QPointer<UIFormLogic>> uis;
    int retry = 3;

signals:
    void currentChanged();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnGuideList(const GuideList& reply);
    void OnGuideListFailed(const ResponseData& failure);
    void AutoPlay();
    void Play(const std::function<void(bool)>& over);
    void OnStepOver(bool last);
    void CloseSteps();
    void SetCurrent(BeginnersGuideParentClass* step);
    std::vector<BeginnersGuideParentClass*> StepObjects() const;

    QPointer<BeginnersGuideParentClass> m_current;
    bool m_stopped = false;
};

/// The guide's title bar: skip, next step, and the step's name. It shows for a while after the guide starts and after
/// every touch, and hides for good once the last step has started.
class BeginnersGuideUpTitle : public BeginnersGuideParentClass {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BeginnersGuide* beginnersGuide MEMBER beginnersGuide)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)
    UI_FIELD(ButtonState, jumpButton)
    UI_FIELD(ButtonState, nextStep)
    /// 0 hidden, 1 shown; the layout slides the bar by it.
    OBSERVABLE(float, shownShare, setShownShare)

public:
    using BeginnersGuideParentClass::BeginnersGuideParentClass;

    static constexpr float TouchShowSeconds = 3.5f;

    /// A touch anywhere on the guide.
    Q_INVOKABLE void OnPointerDown() { m_pressed = true; }

    QPointer<BeginnersGuide> beginnersGuide;
    QPointer<PermissionSpecification> _PermissionSpecification;
    float HideTime = 2.5f;
    bool isLast = false;
    bool isShow = false;
    bool isHide = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Show();
    void Hide();
    void SkipStep();

    bool m_pressed = false;
    RoutineHandle m_slide;
};
