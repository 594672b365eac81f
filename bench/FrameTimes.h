#pragma once

#include <QElapsedTimer>
#include <QMetaObject>

#include <functional>
#include <vector>

/// The main thread's work of each frame, in milliseconds: the frame loop's step and the drawing that follows it,
/// for the frames drawn while the condition holds. It measures from its making to its end.
class FrameTimes {
public:
    explicit FrameTimes(std::function<bool()> counts);
    ~FrameTimes();
    Q_DISABLE_COPY_MOVE(FrameTimes)

    const std::vector<double>& Frames() const { return m_frames; }
    /// Milliseconds since its making.
    double Now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

private:
    std::function<bool()> m_counts;
    std::vector<double> m_frames;
    QElapsedTimer m_clock;
    double m_stepStarted = -1;
    double m_stepTime = 0;
    double m_drawStarted = -1;
    bool m_inStep = false;
    std::vector<QMetaObject::Connection> m_connections;
};
