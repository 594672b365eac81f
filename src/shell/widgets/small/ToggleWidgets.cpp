/*
 * Connects widgets to the state of toggles. One behaviour tweens a switch between two looks, one
 * keeps a list of toggles exclusive, and one colours a label. The switch and the label find their
 * toggle at start, falling back to the control's field, apply its present state once and then
 * follow its changes. The exclusive list works through handlers on the toggles and corrects the
 * other toggles without notifying.
 */
#include "ToggleWidgets.h"

#include "platform/engine/Tween.h"

#include <QQuickItem>

namespace {

/// The control's toggle when the layout named none: its field.
ToggleState* FieldOf(const QQuickItem* control)
{
    return control ? control->property("field").value<ToggleState*>() : nullptr;
}

/// A local position measured, as in the layouts' rule, from the parent's centre to the element's centre.
QPointF ItemPosition(const QQuickItem* element, QVector3D local)
{
    // The local y axis points up and the item's y axis down, hence the minus. In a parent of 100
    // by 40, a 20 by 20 element at local (25, 0) gets x = 50 + 25 - 10 = 65 and y = 20 - 0 - 10 =
    // 10.
    const QQuickItem* parent = element->parentItem();
    const QSizeF around = parent ? parent->size() : QSizeF();
    return {around.width() / 2 + local.x() - element->width() / 2,
            around.height() / 2 - local.y() - element->height() / 2};
}

QVector3D LocalPosition(const QQuickItem* element)
{
    // The inverse of ItemPosition: the element at (65, 10) in that example gives 65 + 10 - 50 = 25
    // and 20 - 10 - 10 = 0.
    const QQuickItem* parent = element->parentItem();
    const QSizeF around = parent ? parent->size() : QSizeF();
    return {float(element->x() + element->width() / 2 - around.width() / 2),
            float(around.height() / 2 - element->y() - element->height() / 2), 0};
}

} // namespace

void ToggleSwitch::Start()
{
    if (!toggle)
        toggle = FieldOf(item());
    if (!toggle)
        return;
    // The first look is applied with a duration of zero, so that the page does not open with a
    // moving switch.
    if (toggle->isOn())
        Show(0);
    else
        Hide(0);
    toggle->OnValueChanged(this, [this](bool on) {
        if (on)
            Show(Duration);
        else
            Hide(Duration);
    });
}

void ToggleSwitch::Show(float duration)
{
    TweenTo(EnableBgColor, EnableCheckMarkColor, EnableCheckMarkPosition, duration);
}

void ToggleSwitch::Hide(float duration)
{
    TweenTo(DisableBgColor, DisableCheckMarkColor, DisableCheckMarkPosition, duration);
}

void ToggleSwitch::TweenTo(const QColor& background, const QColor& mark, QVector3D position, float duration)
{
    const TweenStyle style{Ease};
    // The setter outlives this call inside the tween, so it holds a QPointer and skips an element
    // destroyed meanwhile.
    const auto colour = [](QPointer<QQuickItem> element) {
        return [element](const QColor& value) {
            if (element)
                element->setProperty("color", value);
        };
    };
    if (bg)
        StartCoroutine(Tween(bg->property("color").value<QColor>(), background, duration, colour(bg), style));
    if (checkMark) {
        StartCoroutine(Tween(checkMark->property("color").value<QColor>(), mark, duration, colour(checkMark), style));
        // Starts from where the knob stands now, so a tween need not begin at either end position.
        // Values are tweened in centre-based coordinates and converted at each step, which follows
        // a parent that is resized meanwhile.
        StartCoroutine(Tween(
            LocalPosition(checkMark), position, duration,
            [element = checkMark](const QVector3D& value) {
                if (element)
                    element->setPosition(ItemPosition(element, value));
            },
            style));
    }
}

void ToggleSelected::Add(ToggleState* toggle)
{
    if (!toggle)
        return;
    // Cleared silently before its handler exists, so that a toggle arriving switched on does not
    // stand beside the one already selected.
    if (toggle->isOn())
        toggle->SetIsOnWithoutNotify(false);
    toggle->OnValueChanged(toggle, [list = toggles, toggle](bool on) {
        if (!on) {
            // A selected toggle is not deselected by itself.
            toggle->SetIsOnWithoutNotify(true);
            return;
        }
        for (const QPointer<ToggleState>& other : *list) {
            if (other && other != toggle)
                other->SetIsOnWithoutNotify(false);
        }
    });
    toggles->push_back(toggle);
    // Switched on only after the handler is connected and the toggle is listed, so the change
    // passes through the same path as a later selection.
    if (toggles->size() == 1)
        toggle->setIsOn(true);
}

ToggleState* ToggleSelected::GetFirstOnToggle() const
{
    const auto on =
        std::ranges::find_if(*toggles, [](const QPointer<ToggleState>& toggle) { return toggle && toggle->isOn(); });
    return on == toggles->end() ? nullptr : on->data();
}

void ChangeToggleTextColor::Start()
{
    if (!_toggleText)
        _toggleText = item();
    if (!_toggle)
        _toggle = FieldOf(item());
    if (!_toggle)
        return;
    // Its state, not only its notified changes: an exclusive group switches the others off silently.
    connect(_toggle, &ToggleState::isOnChanged, this, [this] { OnToggleValueChange(_toggle && _toggle->isOn()); });
    // The signal reports later changes only, so the present state is painted here.
    OnToggleValueChange(_toggle->isOn());
}

void ChangeToggleTextColor::OnToggleValueChange(bool on)
{
    if (_toggleText)
        _toggleText->setProperty("color", on ? _selectColor : _normalColor);
}
