#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointF>

/// A scroll area inside others: a drag that starts across its own directions goes to the scroll areas around it,
/// any other drag to it alone. So a vertical list inside a horizontal pager scrolls itself, and lets horizontal swipes
/// move the pager. Declare it inside the Flickable that it governs.
class ScrollRectEx : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY directionsChanged)
    Q_PROPERTY(bool vertical MEMBER vertical NOTIFY directionsChanged)
    Q_PROPERTY(bool routeToParent READ RoutesToParent NOTIFY routeToParentChanged)

public:
    /// Whether a drag that starts with that movement belongs to the areas around one that scrolls as given.
    static bool RouteToParent(bool horizontal, bool vertical, QPointF movement);

    /// The start of a drag with its first movement, and its end.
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
    void OnDestroy() override { OnEndDrag(); }
    /// Watches the window's pointer events before any item sees them, so that the choice is made before the areas
    /// themselves take the drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyDirections();
    void WatchWindow();
    /// Lets only the area, or only the areas around it, take the drag until it ends.
    void Hold(bool parents);

    bool routeToParent = false;
    std::optional<QPointF> m_pressedAt;
    bool m_decided = false;
    std::vector<QPointer<QQuickItem>> m_held;
    QPointer<QObject> m_window;
};
