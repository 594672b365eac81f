#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointF>

/// A scroll area inside others that scroll the other way: a drag across its own direction goes to them. Declare it
/// inside a Flickable. Qt Quick hands such drags to the enclosing Flickable itself; this sets the area's directions
/// and keeps, for each drag, where it went.
class ScrollRectEx : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY directionsChanged)
    Q_PROPERTY(bool vertical MEMBER vertical NOTIFY directionsChanged)
    Q_PROPERTY(bool routeToParent READ RoutesToParent NOTIFY routeToParentChanged)

public:
    /// Whether a drag that starts with that movement belongs to the areas around one that scrolls as given.
    static bool RouteToParent(bool horizontal, bool vertical, QPointF movement);

    /// The start of a drag; then its end.
    void OnBeginDrag(QPointF movement);
    void OnEndDrag();
    bool RoutesToParent() const { return routeToParent; }

    bool horizontal = false;
    bool vertical = true;

signals:
    void directionsChanged();
    void routeToParentChanged();

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyDirections();

    bool routeToParent = false;
    std::optional<QPointF> m_pressedAt;
    bool m_decided = false;
};
