#pragma once

#include "backend/records/SystemRecords.h"
#include "platform/devices/VideoPlayer.h"
#include "platform/devices/VideoSurface.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"
#include "platform/framework/forms/PageState.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// What every step of the beginner's guide shares with the guide. The guide sets `videoUrl` and calls
/// `startAction` when the step begins, and puts its own end into `overAction` right after; the step calls
/// `overAction` once when it is done. `isLastStart`, when set, is called when the step starts as the last one.
class BeginnersGuideParentClass : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    QString videoUrl;
    std::function<void()> startAction;
    std::function<void()> readyToPlayAction;
    std::function<void()> overAction;
    std::function<void()> isLastStart;

protected:
    /// Calls the end that the guide put in, once for each start.
    void Over();
    static void Call(const std::function<void()>& action)
    {
        if (action)
            action();
    }
};

/// A teaching video of the guide, on a streaming player of its own; its end ends the step.
class BeginnersGuideVideoCtrl : public BeginnersGuideParentClass {
    Q_OBJECT
    QML_ELEMENT
    /// Where the step's player draws.
    Q_PROPERTY(VideoSurface* surface READ surface WRITE setSurface)
    UI_FIELD(ObjectState, Loading)

public:
    explicit BeginnersGuideVideoCtrl(QObject* parent = nullptr);
    ~BeginnersGuideVideoCtrl() override;

    VideoSurface* surface() const { return m_surface; }
    void setSurface(VideoSurface* surface);
    VideoPlayer* mediaPlayer() const { return m_player.get(); }

    /// Plays the address on the step's player; the end action runs when it has played to its end.
    void Play(const QString& address, std::function<void()> endAction);

    bool VideoAutoPlay = true;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void PlayMeida();

private:
    void StartAction();
    void DropListeners();

    std::unique_ptr<VideoPlayer> m_player;
    QPointer<VideoSurface> m_surface;
    std::vector<QMetaObject::Connection> m_listeners;
};

/// The step that asks the user to turn the phone to landscape. It ends once the device is turned; skipped, it turns
/// the interface by itself.
class RotateContainer : public BeginnersGuideParentClass {
    Q_OBJECT
    QML_ELEMENT

public:
    using BeginnersGuideParentClass::BeginnersGuideParentClass;

    bool isRotateOver = false;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine ReadyAfterTwoFrames();
};

class BeginnersGuideOverPage;

/// One suggestion of the guide's last page: a course or a game, with its picture and name.
class BeginnersGuideOverPageChild : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The last page makes its entries")
    UI_FIELD(ImageState, img)
    UI_FIELD(TextState, downTitle)
    UI_FIELD(ObjectState, titleCourse)
    UI_FIELD(ObjectState, titleGame)
    UI_FIELD(ButtonState, playButton)

public:
    BeginnersGuideOverPageChild(BeginnersGuideOverPage* page, QObject* parent);

    void SetData(const GuideListData& data);

    QPointer<BeginnersGuideOverPage> beginnersGuide;

private:
    GuideListData m_data;
};

/// The guide's last page: courses and games to go on with, and a close button that ends the step.
class BeginnersGuideOverPage : public BeginnersGuideParentClass {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, closeButton)
    Q_PROPERTY(QVariantList objs READ entries NOTIFY entriesChanged)

public:
    using BeginnersGuideParentClass::BeginnersGuideParentClass;

    QVariantList entries() const;
    void SetData(const QList<GuideListData>& items);
    /// The guide that the page ends when an entry has found its course; set by the guide.
    std::function<void()> stopGuide;

signals:
    void entriesChanged();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void StartAction();

    std::vector<std::unique_ptr<BeginnersGuideOverPageChild>> m_entries;
};
