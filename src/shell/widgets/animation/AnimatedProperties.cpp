/*
 * Writes animated values onto Qt Quick items. Position, size, rotation and uniform scale go to the
 * item's own properties; turns about x and y and unequal scaling go to a KeyframeTurn, made on
 * first need and shared by SetEulerAngles and SetScale. Opacity goes through a CanvasGroup, which
 * has to be added before it can be set. Both helpers are QObject children of the item, which is
 * how their On lookups find them.
 */
#include "AnimatedProperties.h"

#include "platform/engine/FrameLoop.h"
#include "shell/widgets/shapes/RoundRectangleImage.h"

#include <QMatrix4x4>

CanvasGroup::CanvasGroup()
{
    connect(this, &CanvasGroup::alphaChanged, this, &CanvasGroup::Apply);
}

CanvasGroup* CanvasGroup::On(const QQuickItem* object)
{
    if (!object)
        return nullptr;
    // A group being torn down is passed over, so that Add makes a new one instead of returning it.
    for (QObject* const child : object->children()) {
        if (auto* const group = qobject_cast<CanvasGroup*>(child); group && !group->IsDestroyed())
            return group;
    }
    return nullptr;
}

CanvasGroup* CanvasGroup::Add(QQuickItem* object)
{
    if (CanvasGroup* const group = On(object))
        return group;
    return object ? AddComponent<CanvasGroup>(object) : nullptr;
}

void CanvasGroup::Remove(QQuickItem* object)
{
    CanvasGroup* const group = On(object);
    if (!group)
        return;
    // OnDestroy reads this flag, so it must be set before the teardown. Clearing the parent
    // afterwards hides the group from On at once, ahead of its deferred deletion.
    group->m_removing = true;
    group->TearDown();
    group->setParent(nullptr);
    FrameLoop::Instance().DeleteAfterFrame(group);
}

void CanvasGroup::OnDestroy()
{
    // Only a group taken off its item gives the opacity back; an item that is going away is left alone.
    if (m_removing && item())
        item()->setOpacity(1);
}

void CanvasGroup::Apply()
{
    if (item() && !IsDestroyed())
        item()->setOpacity(std::clamp(alpha(), 0.f, 1.f));
}

namespace AnimatedProperty {

void SetLocalPosition(QQuickItem* object, const QVector3D& position)
{
    object->setPosition({position.x(), position.y()});
    object->setZ(position.z());
}

void SetWorldPosition(QQuickItem* object, const QVector3D& position)
{
    const QPointF scene(position.x(), position.y());
    const QQuickItem* const parent = object->parentItem();
    object->setPosition(parent ? parent->mapFromScene(scene) : scene);
    object->setZ(position.z());
}

void SetAnchoredPosition(QQuickItem* object, const QVector3D& position)
{
    SetLocalPosition(object, position);
}

void SetEulerAngles(QQuickItem* object, const QVector3D& degrees)
{
    object->setRotation(degrees.z());
    // Made only for a turn about x or y, but updated whenever it exists, or a return to 0 would
    // leave the old turn in place.
    KeyframeTurn* turn = KeyframeTurn::On(object);
    if (!turn && (degrees.x() != 0 || degrees.y() != 0))
        turn = new KeyframeTurn(object);
    if (turn)
        turn->SetTurns(degrees.x(), degrees.y());
}

void SetScale(QQuickItem* object, const QVector3D& scale)
{
    object->setScale(scale.x());
    // The item takes x as its uniform scale and the turn makes up the rest: (2, 3) gives scale 2
    // and stretch 1.5, so 3 vertically. At x = 0 the stretch is 1, which avoids dividing by zero.
    const float stretch = scale.x() != 0 ? scale.y() / scale.x() : 1;
    KeyframeTurn* turn = KeyframeTurn::On(object);
    if (!turn && stretch != 1)
        turn = new KeyframeTurn(object);
    if (turn)
        turn->SetStretch(stretch);
}

void SetSize(QQuickItem* object, const QVector2D& size)
{
    object->setSize({size.x(), size.y()});
}

namespace {
QMetaProperty ColourOf(const QQuickItem* object)
{
    const QMetaObject* const type = object->metaObject();
    const int index = type->indexOfProperty("color");
    if (index < 0)
        return {};
    const QMetaProperty property = type->property(index);
    return property.isWritable() && property.metaType() == QMetaType::fromType<QColor>() ? property : QMetaProperty();
}
} // namespace

bool HasColour(const QQuickItem* object)
{
    return object && ColourOf(object).isValid();
}

void SetColour(QQuickItem* object, const QColor& colour)
{
    if (const QMetaProperty property = object ? ColourOf(object) : QMetaProperty(); property.isValid())
        property.write(object, colour);
}

bool HasFill(const QQuickItem* object)
{
    return qobject_cast<const RoundRectangleImage*>(object) != nullptr;
}

void SetFill(QQuickItem* object, float share)
{
    if (auto* const image = qobject_cast<RoundRectangleImage*>(object))
        image->setFillPercent(share);
}

} // namespace AnimatedProperty

KeyframeTurn::KeyframeTurn(QQuickItem* object)
    : QQuickTransform(object)
    , m_object(object)
{
    appendToItem(object);
    // The centre is worked out from the size, so a resize has to recompute the matrix.
    connect(object, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(object, &QQuickItem::heightChanged, this, [this] { update(); });
}

KeyframeTurn* KeyframeTurn::On(QQuickItem* object)
{
    return object->findChild<KeyframeTurn*>(QString(), Qt::FindDirectChildrenOnly);
}

void KeyframeTurn::applyTo(QMatrix4x4* matrix) const
{
    if (!m_object)
        return;
    const auto centreX = float(m_object->width() / 2);
    const auto centreY = float(m_object->height() / 2);
    // Each call multiplies on the right, so points meet them in reverse: to the centre, stretch,
    // turn about y, turn about x, and back. With height 40 and stretch 1.5 alone, the top edge
    // goes from 0 to 20 - 1.5 * 20 = -10.
    matrix->translate(centreX, centreY);
    matrix->rotate(m_aboutX, 1, 0, 0);
    matrix->rotate(m_aboutY, 0, 1, 0);
    matrix->scale(1, m_stretch);
    matrix->translate(-centreX, -centreY);
}

void KeyframeTurn::SetTurns(float aboutX, float aboutY)
{
    m_aboutX = aboutX;
    m_aboutY = aboutY;
    update();
}

void KeyframeTurn::SetStretch(float vertical)
{
    m_stretch = vertical;
    update();
}
