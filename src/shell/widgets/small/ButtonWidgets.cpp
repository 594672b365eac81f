/*
 * Connects pointer clicks to small actions: highlighting one button of a group, raising an element
 * above its siblings, or emitting a signal. The first two listen to a control's clicked() signal
 * through a relay object, while the last filters the mouse events of its own item.
 */
#include "ButtonWidgets.h"

#include "platform/engine/SceneObjects.h"

#include <QMouseEvent>

namespace {

// A null button, or one without a clicked() signal, is passed over. Each call adds one more relay
// and connection.
void OnClicked(QQuickItem* button, const QObject* owner, std::function<void()> handler)
{
    // The controls' own signal, declared in QML.
    if (button && button->metaObject()->indexOfSignal("clicked()") >= 0)
        QObject::connect(button, SIGNAL(clicked()), new CallbackRelay(owner, std::move(handler)), SLOT(Run()));
}

} // namespace

// The owner becomes the relay's parent and deletes it, which also ends the connection. The cast is
// needed because a QObject parent cannot be const.
CallbackRelay::CallbackRelay(const QObject* owner, std::function<void()> callback)
    : QObject(const_cast<QObject*>(owner))
    , m_callback(std::move(callback))
{
}

void CallbackRelay::Run()
{
    Guard(m_callback);
}

void ButtonChangeColor::UpdateButtonAction()
{
    // The guarded pointer turns null if the button is destroyed, and Show() accepts null.
    for (QQuickItem* const button : buttons)
        OnClicked(button, this, [this, button = QPointer(button)] {
            CloseAllShow();
            Show(button);
        });
    ShowFirst();
}

void ButtonChangeColor::ShowFirst()
{
    if (buttons.isEmpty())
        return;
    // Hiding all highlights first leaves just the chosen one visible.
    CloseAllShow();
    Show(buttons.first());
}

void ButtonChangeColor::CloseAllShow()
{
    for (QQuickItem* const button : buttons) {
        if (QQuickItem* const highlight = button ? FindChild(button, "Rect") : nullptr)
            highlight->setVisible(false);
    }
}

void ButtonChangeColor::Show(QQuickItem* button)
{
    if (QQuickItem* const highlight = button ? FindChild(button, "Rect") : nullptr)
        highlight->setVisible(true);
}

void CleckDownLower::Start()
{
    // The entry may be gone by the time of the click, so the handler checks it again.
    for (CleckDownLowerData* const data : datas)
        OnClicked(data->button, this, [data = QPointer(data)] {
            if (data && data->parentElement)
                SetAsLastSibling(data->parentElement);
        });
}

void OnClickUI::Awake()
{
    item()->setAcceptedMouseButtons(Qt::LeftButton);
    item()->installEventFilter(this);
}

bool OnClickUI::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Accepting the press makes the item the mouse grabber, without which the release would
        // not arrive here.
        setPressed(true);
        event->accept();
        return true;
    // Losing the grab, for instance to a flickable that starts to scroll, ends the press without a
    // click.
    case QEvent::UngrabMouse: setPressed(false); return false;
    case QEvent::MouseButtonRelease:
        setPressed(false);
        // A release outside the item is no click. The pressed state is already cleared when the
        // handlers run.
        if (IsActive() && item()->contains(static_cast<QMouseEvent*>(event)->position()))
            Guard([this] { emit OnClick(); });
        event->accept();
        return true;
    default: return false;
    }
}
