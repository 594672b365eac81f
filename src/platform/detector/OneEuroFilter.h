#pragma once

#include <QVector3D>

#include <optional>

/// Smooths a point heavily while it rests and hardly at all while it moves (Casiez, Roussel and Vogel, 2012).
class OneEuroFilter {
public:
    struct Tuning {
        float minimumCutoff; ///< Hz, at rest.
        float beta;          ///< How much the cut-off rises with speed.
    };

    /// Speed is measured in units of `scale`, so that a far body is smoothed like a near one.
    QVector3D Apply(QVector3D point, float seconds, float scale, Tuning tuning);

private:
    std::optional<QVector3D> m_raw;
    QVector3D m_smoothed;
    QVector3D m_speed;
};
