#pragma once

#include "ButtonMessage.h"
#include "PageState.h"
#include "platform/engine/Ambient.h"
#include "platform/framework/Framework.h"

#include <deque>

class UIPopup;

/// The scene's pop-ups, which lie above all scenes, and its broadcast of button messages. It turns the back key into
/// a message of the back button, unless a modal pop-up is showing.
class ViewLayer : public FrameworkComponent, public Ambient<ViewLayer> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString BackButtonName = QStringLiteral("Back");

    struct Listener {
        QPointer<const QObject> owner;
        std::function<void(const ButtonMessage&)> receive;
        /// Asked of all listeners before the first receives a message: a page that the message brings back into view
        /// does not get it too.
        std::function<bool()> isListening;
    };

    void Subscribe(Listener listener);
    void Unsubscribe(const QObject* owner);
    void Broadcast(const ButtonMessage& message);

    /// Asked first when the back key goes down: something that lies above the pages, and answers true, takes the
    /// press for itself. It is asked as long as its owner lives.
    void TakeBackKey(const QObject* owner, std::function<bool()> takes);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class UIPopup;
    UIPopup* CreatePopup(const QString& name);
    void Present(UIPopup* popup);
    UIPopup* TopModalPopup() const;
    void HandleBackKey();

    QPointer<QQuickItem> m_popups;
    std::deque<QPointer<UIPopup>> m_queue;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::vector<std::pair<QPointer<const QObject>, std::function<bool()>>> m_backKeyTakers;
};

/// How the buttons of a layout report a click.
class Buttons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString backName READ backName CONSTANT)

public:
    QString backName() const { return ViewLayer::BackButtonName; }

    /// Broadcasts the button's name, and then calls the listeners of its field, if it has one.
    Q_INVOKABLE void click(QQuickItem* button, ButtonState* field) const;
};
