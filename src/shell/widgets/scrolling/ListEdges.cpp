/*
 * Runs a pull-to-refresh indicator, an end-of-list trigger, a label mirror and a pulse, which
 * share no state. The indicator turns the list's overshoot into a share of a full pull, then share
 * and mouse buttons into a status, and a change of status raises the events. The trigger instead
 * answers the list's position changes, and has to be armed again after each report.
 */
#include "ListEdges.h"

#include "platform/devices/Haptics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "shell/GameEntry.h"

#include <QGuiApplication>
#include <QQuickItem>

void DownRefresh::setStatusEvent(StatusEvent status)
{
    // Update sets a status on every pass; without this check the haptic pulse and the reload
    // request would repeat for as long as the status lasts.
    if (status == _statusEvent)
        return;
    _statusEvent = status;
    emit statusEventChanged();
    switch (status) {
    case Null: NullStatus.Raise(); break;
    case DropDowning: DropDowningStatus.Raise(); break;
    case DropDownEnd:
        DropDownEndStatus.Raise();
        Devices::Get<Haptics>().Pulse(Haptics::Success);
        break;
    case DropDownEndRelease:
        DropDownEndReleaseStatus.Raise();
        emit refreshRequested();
        break;
    }
}

float DownRefresh::AnchoredY() const
{
    if (!rectTransform)
        return 0;
    // A Flickable pulled down past its top shows its content below the origin.
    return float(rectTransform->property("contentY").toReal() - rectTransform->property("originY").toReal());
}

void DownRefresh::Start()
{
    DropDown = GameEntry::GetLocalText(DropDown);
    LoosenRefresh = GameEntry::GetLocalText(LoosenRefresh);
    // The share of the screen, measured on the stage, which is the screen at the reference size.
    PullInEnd = float(Screen::Instance().Stage()->height()) * HowMuchTakeScreen;
    DropDowningStatus.Add(this, [this] { TurnArrow(0); });
    DropDownEndStatus.Add(this, [this] { TurnArrow(180); });
}

void DownRefresh::TurnArrow(float degrees)
{
    if (!downImage)
        return;
    // The running turn is stopped first, or two tweens would set the rotation against each other.
    // The new one starts from the angle reached so far, so a reversal midway doesn't jump.
    m_turn.Stop();
    m_turn = StartCoroutine(Tween<qreal>(downImage->rotation(), degrees, 0.3f, [arrow = downImage](const qreal& angle) {
        if (arrow)
            arrow->setRotation(angle);
    }));
}

bool DownRefresh::IsHeld()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void DownRefresh::Update()
{
    const float y = AnchoredY();
    // On a stage 1000 high PullInEnd is 180, so y = -90 gives a share of 0.5, and y = -180 or
    // beyond gives 1. A PullInEnd of 0 gives 0, which keeps the status at Null.
    const float share = PullInEnd > 0 ? std::clamp(y / -PullInEnd, 0.0f, 1.0f) : 0;
    const bool pastTheEnd = y <= -PullInEnd;
    if (downImage) {
        // The arrow grows from nothing as the list is pulled; the hint takes its colour.
        downImage->setScale(1);
        downImage->setProperty("pull", share);
        downImage->setOpacity(share);
    }
    if (text) {
        text->setProperty("text", pastTheEnd ? LoosenRefresh : DropDown);
        text->setOpacity(share);
        if (downImage && downImage->property("color").isValid())
            text->setProperty("color", downImage->property("color"));
    }
    // The release test comes before the pull states and accepts 0.95, because the list may already
    // be springing back when the release is noticed: with a PullInEnd of 180, y = -172 still
    // counts. As the list returns, the status passes through DropDowning to Null, ready for
    // another pull.
    if (share <= 0.1f)
        setStatusEvent(Null);
    else if (!IsHeld() && share >= 0.95f)
        setStatusEvent(DropDownEndRelease);
    else
        setStatusEvent(pastTheEnd ? DropDownEnd : DropDowning);
}

void DragEnd::Awake()
{
    _scrollRect = item();
}

void DragEnd::Start()
{
    if (_scrollRect)
        connect(_scrollRect, SIGNAL(contentYChanged()), this, SLOT(OnValueChanged()));
}

float DragEnd::VerticalNormalizedPosition() const
{
    if (!_scrollRect)
        return 1;
    // The view's own end also counts its margins, and a list shorter than its view.
    if (_scrollRect->property("atYEnd").toBool())
        return 0;
    const qreal range = _scrollRect->property("contentHeight").toReal() - _scrollRect->height();
    if (range <= 0)
        return 1;
    // The origin is subtracted because a ListView can move it away from 0. With content 1000 high
    // in a view of 500, a move of 460 gives 1 - 460 / 500 = 0.08, which is below the default
    // endValue.
    const qreal moved = _scrollRect->property("contentY").toReal() - _scrollRect->property("originY").toReal();
    return float(1 - moved / range);
}

void DragEnd::OnValueChanged()
{
    if (VerticalNormalizedPosition() < endValue && _canTriggerEnd) {
        // Disarmed before the signal, so a handler that moves the list can't set off a second
        // report from inside the first.
        _canTriggerEnd = false;
        Guard([this] { emit OnDragToEnd(); });
    }
}

void DragEnd::SetCanTriggerEnd()
{
    StartCoroutine(ArmLater());
}

Routine DragEnd::ArmLater()
{
    co_await Seconds(0.01f);
    // Arming doesn't look at the position: a list already near its end reports at its next
    // contentY change.
    _canTriggerEnd = true;
}

void CopyTextStatus::Update()
{
    if (!thisText || !copyObject)
        return;
    copyObject->setProperty("text", thisText->property("text"));
    QColor color = copyObject->property("color").value<QColor>();
    // The copy keeps its own red, green and blue. Its alpha joins the label's colour alpha and
    // item opacity: 0.5 and 0.5 give 0.25.
    color.setAlphaF(thisText->property("color").value<QColor>().alphaF() * float(thisText->opacity()));
    copyObject->setProperty("color", color);
}

void HeartJump::OnEnable()
{
    QQuickItem* const element = item();
    m_scale.Stop();
    m_fade.Stop();
    // Both values return to rest first, since OnDisable stops the tweens without resetting what
    // they had changed.
    element->setScale(1);
    if (image)
        image->setOpacity(1);
    const TweenStyle endless{QEasingCurve::OutQuad, TweenStyle::Endless};
    m_scale = StartCoroutine(Tween<qreal>(
        1, 1 + p, duration,
        [element = QPointer(element)](const qreal& scale) {
            if (element)
                element->setScale(scale);
        },
        endless));
    if (image)
        m_fade = StartCoroutine(Tween<qreal>(
            1, 0, duration,
            [image = image](const qreal& opacity) {
                if (image)
                    image->setOpacity(opacity);
            },
            endless));
}

void HeartJump::OnDisable()
{
    m_scale.Stop();
    m_fade.Stop();
}
