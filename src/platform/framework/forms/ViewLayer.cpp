/*
 * Keeps the pop-ups on one item above the scenes, shows the queued ones in turn and passes button
 * messages to listeners. The queue holds weak pointers: a pop-up leaves it by being destroyed, and
 * the next Update drops the empty entry and lets the new head appear. A press of the back key is
 * offered to the registered takers, then to the topmost modal pop-up, and is broadcast only if
 * there is neither.
 */
#include "ViewLayer.h"

#include "UIPopup.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"

namespace {
constexpr qreal AboveAllScenes = 1000;
}

void ViewLayer::Awake()
{
    m_popups = NewObject("Popups", Screen::Instance().Stage());
    m_popups->setZ(AboveAllScenes);
    FillParent(m_popups);
    connect(&FrameLoop::Instance(), &FrameLoop::inputStep, this, &ViewLayer::HandleBackKey);
}

void ViewLayer::Update()
{
    std::erase(m_queue, nullptr);
    if (!m_queue.empty())
        m_queue.front()->Appear();
}

void ViewLayer::OnDestroy()
{
    Destroy(m_popups);
}

void ViewLayer::Subscribe(Listener listener)
{
    m_listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void ViewLayer::Unsubscribe(const QObject* owner)
{
    for (const std::shared_ptr<Listener>& listener : m_listeners) {
        // A broadcast under way shares this listener and checks its owner before delivering, so
        // clearing the owner silences it there too.
        if (listener->owner == owner)
            listener->owner.clear();
    }
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
}

void ViewLayer::Broadcast(const ButtonMessage& message)
{
    // Listeners may subscribe or unsubscribe while they receive; one that joins now does not get
    // this message.
    std::vector<std::shared_ptr<Listener>> audience;
    std::ranges::copy_if(m_listeners, std::back_inserter(audience), [](const auto& listener) {
        return listener->owner && (!listener->isListening || listener->isListening());
    });
    for (const std::shared_ptr<Listener>& listener : audience) {
        if (listener->owner)
            Guard([&] { listener->receive(message); });
    }
}

UIPopup* ViewLayer::CreatePopup(const QString& name)
{
    QQuickItem* const item = Assets::Instance().Instantiate(AssetKind::Popup, name, m_popups, {{"objectName", name}});
    auto* const popup = qobject_cast<UIPopup*>(item);
    if (popup) {
        FillParent(popup);
    } else if (item) {
        Log::Error(QString("The layout of \"%1\" is no pop-up").arg(name));
        Destroy(item);
    }
    return popup;
}

void ViewLayer::Present(UIPopup* popup)
{
    if (!popup->queued())
        return popup->Appear();

    std::erase(m_queue, nullptr);
    // Pop-ups are compared by their label texts alone, so these must be filled in before Show.
    // With A and B waiting, another B is dropped, but another A is queued.
    if (const UIPopup* last = m_queue.empty() ? nullptr : m_queue.back().data();
        last && !last->m_dismissed && last->LabelTexts() == popup->LabelTexts())
        return popup->Hide();
    m_queue.emplace_back(popup);
    m_queue.front()->Appear();
}

UIPopup* ViewLayer::TopModalPopup() const
{
    const QList<QQuickItem*> children = m_popups->childItems();
    for (QQuickItem* child : children | std::views::reverse) {
        if (auto* popup = qobject_cast<UIPopup*>(child); popup && popup->shown() && popup->modal())
            return popup;
    }
    return nullptr;
}

void ViewLayer::TakeBackKey(const QObject* owner, std::function<bool()> takes)
{
    m_backKeyTakers.emplace_back(owner, std::move(takes));
}

void ViewLayer::HandleBackKey()
{
    if (!Input::GetKeyDown(Input::BackKey))
        return;
    std::erase_if(m_backKeyTakers, [](const auto& taker) { return taker.first.isNull(); });
    // The copy lets a taker register another while it is asked. One that fails leaves the press to
    // the next.
    for (const auto& [owner, takes] : std::vector(m_backKeyTakers)) {
        bool taken = false;
        Guard([&] { taken = owner && takes(); });
        if (taken)
            return FrameLoop::Instance().ConsumeKey(Input::BackKey);
    }
    UIPopup* const popup = TopModalPopup();
    // A modal pop-up that does not hide on back still keeps the press from being broadcast.
    if (!popup) {
        Broadcast({BackButtonName});
    } else if (popup->hideOnBack()) {
        FrameLoop::Instance().ConsumeKey(Input::BackKey);
        popup->Hide();
    }
}

void Buttons::click(QQuickItem* button, ButtonState* field) const
{
    // A listener of the broadcast may destroy the page and this field with it, hence the weak
    // pointer.
    const QPointer<ButtonState> state = field;
    if (ViewLayer::Exists())
        ViewLayer::Instance().Broadcast({button->objectName(), button});
    if (state)
        Guard([&] { emit state->clicked(); });
}
