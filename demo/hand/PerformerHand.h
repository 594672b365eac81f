#pragma once

#include "demo/camera/SimulatedCamera.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <optional>

/// Lets the drawn performer play the body-pointer games: it reaches so that the game's pointer lands under the
/// mouse while the mouse hovers over the window, or on a point that a script fixes. Only while a game scene follows
/// body points; otherwise there is nothing to aim through.
class PerformerHand : public QObject {
    Q_OBJECT

public:
    explicit PerformerHand(QQuickWindow& window);

    /// A point in shares of the window (0 to 1) that the pointer is to reach in place of the mouse; none: follow
    /// the mouse again.
    void Fix(std::optional<QPointF> share) { m_fixed = share; }
    /// Where the performer is to hold its hand now; none: arms down.
    std::optional<SimulatedCamera::HandAim> Aim() const;
    /// Whether the performer reaches that point of the window (shares from 0 to 1) with the hand that plays.
    static bool CanReach(QPointF share);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
    std::optional<QPointF> m_mouse;
    std::optional<QPointF> m_fixed;
};
