#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QList>
#include <QPolygonF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The user's skeleton as the wall game draws it: a line for each bone between the points of the game skeleton, in
/// the local space of the skeleton's object, which carries this too. The layout strokes `bones`.
class WallSkeleton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// A list of polygons, as PathMultiline takes them.
    OBSERVABLE(QVariant, bones, setBones, QVariant::fromValue(QList<QPolygonF>()))

public:
    using Behaviour::Behaviour;

protected:
    void LateUpdate() override;
};

} // namespace WallComing
