/*
 * Turns pointer and wheel input into movements in canvas units and applies them to the content's
 * y, kept within the scroll range. A press clears the recent movements, drags add to them, and the
 * release averages them into a velocity. LateUpdate then shrinks that velocity and moves the
 * content by it until it reaches 0. Positions count upward, so a positive movement shifts the
 * content up and shows what lies further down.
 */
#include "Scroll.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

void Scroll::Awake()
{
    if (!viewport)
        viewport = item();
    // The root of the hierarchy: the stage, which the window shows scaled.
    canvasRect = item();
    // The topmost item, the one without a parent, is the window's own content item, so the climb
    // stops at its child.
    while (canvasRect && canvasRect->parentItem() && canvasRect->parentItem()->parentItem())
        canvasRect = canvasRect->parentItem();
    dragCoordinates.reserve(8);
    offsets.reserve(std::size_t(std::max(offsetsAveraged, 0)) + 1);
}

QPointF Scroll::ToCanvas(QPointF pixels) const
{
    const QQuickWindow* const window = item() ? item()->window() : nullptr;
    if (!window || !canvasRect || window->width() <= 0 || window->height() <= 0)
        return {pixels.x(), -pixels.y()};
    // Windows count y downward, the rule counts it upward.
    return {pixels.x() / window->width() * canvasRect->width(), -pixels.y() / window->height() * canvasRect->height()};
}

float Scroll::ContentPosition() const
{
    return content ? float(-content->y()) : 0;
}

float Scroll::ScrollRange() const
{
    if (!content || !viewport)
        return 0;
    return std::max(0.0f, float(content->height() - viewport->height()));
}

float Scroll::verticalNormalizedPosition() const
{
    const float range = ScrollRange();
    return range == 0 ? 0 : 1 - ContentPosition() / range;
}

void Scroll::setVerticalNormalizedPosition(float position)
{
    if (!content)
        return;
    const float before = verticalNormalizedPosition();
    // With a range of 400, position 0.25 puts the content's y at -300.
    content->setY(-std::max(0.0f, (1 - std::clamp(position, 0.0f, 1.0f)) * ScrollRange()));
    if (verticalNormalizedPosition() != before)
        emit onValueChanged();
}

void Scroll::OnPointerDown(QPointF position)
{
    // A press stops a glide that is still running, and old movements must not count towards the
    // next release.
    velocity = 0;
    dragCoordinates.clear();
    offsets.clear();
    dragCoordinates.push_back(ToCanvas(position));
}

void Scroll::OnDrag(QPointF position)
{
    Record(position);
    Move(offsets.back());
}

void Scroll::OnPointerUp(QPointF position)
{
    Record(position);
    Move(offsets.back());
    float sum = 0;
    for (const float kept : offsets)
        sum += kept;
    // Divides by the configured number, not by how many movements were kept, so a very short flick
    // glides more slowly: 10 and 20 with a setting of 4 give 7.5.
    velocity = offsetsAveraged > 0 ? sum / float(offsetsAveraged) : 0;
    dragCoordinates.clear();
    offsets.clear();
}

void Scroll::OnScroll(QPointF delta)
{
    const QPointF origin = ToCanvas({0, 0});
    PushOffset(float((ToCanvas(delta) - origin).y()) * -1 * scrollSensitivity);
    Move(offsets.back());
}

void Scroll::Record(QPointF position)
{
    const QPointF here = ToCanvas(position);
    // A drag without a press, as after a press outside: it starts here.
    const QPointF previous = dragCoordinates.empty() ? here : dragCoordinates.back();
    dragCoordinates.push_back(here);
    PushOffset(float(here.y() - previous.y()));
}

void Scroll::PushOffset(float movement)
{
    offsets.push_back(movement);
    // At least one movement stays, even with offsetsAveraged at 0, because the callers read
    // offsets.back() straight afterwards.
    while (offsets.size() > std::size_t(std::max(offsetsAveraged, 1)))
        offsets.erase(offsets.begin());
}

void Scroll::Move(float distance)
{
    if (content) {
        const float y = std::max(0.0f, std::min(ScrollRange(), ContentPosition() + distance));
        if (y != ContentPosition())
            content->setY(-y);
    }
    // Emitted even when the limits kept the content where it was, unlike in the position setter.
    emit onValueChanged();
}

void Scroll::LateUpdate()
{
    const QSizeF viewportNow = viewport ? viewport->size() : QSizeF(),
                 contentNow = content ? content->size() : QSizeF();
    // A change of size leads to a Move by 0, which brings the content back inside the new range.
    if (viewportNow != viewportOld || contentNow != contentOld) {
        viewportOld = viewportNow;
        contentOld = contentNow;
        changesMade = true;
    }
    // At the default decelration a velocity of 10 runs through 8, 6, 5, 4, 3, 2, 1 and 0. The
    // floor is taken of the magnitude, since flooring -0.865 itself would give -1 again and the
    // glide would never end.
    if (velocity != 0) {
        changesMade = true;
        // Whole units, so that the glide ends once it falls below one unit a frame.
        velocity = std::copysign(std::floor(std::abs(velocity) * (1 - decelration)), velocity);
        offset = velocity;
    }
    if (changesMade) {
        Move(offset);
        changesMade = false;
        offset = 0;
    }
}
