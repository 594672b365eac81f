/*
 * Times each frame from three signals: the loop's paired signal gives the step, then
 * afterAnimating and frameSwapped bracket the drawing. The swap closes the frame, storing step
 * plus drawing if the condition holds at that moment.
 */
#include "FrameTimes.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Screen.h"

FrameTimes::FrameTimes(std::function<bool()> counts)
    : m_counts(std::move(counts))
{
    m_clock.start();
    QQuickWindow& window = Screen::Instance().Window();
    m_connections = {
        // The loop signals before and after each step.
        QObject::connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames,
                         [this] {
                             if (!m_inStep)
                                 m_stepStarted = Now();
                             else
                                 m_stepTime += Now() - m_stepStarted;
                             // The signal does not say which edge it is, so this flag does; a
                             // missed emission would swap steps and pauses.
                             m_inStep = !m_inStep;
                         }),
        QObject::connect(&window, &QQuickWindow::afterAnimating, [this] { m_drawStarted = Now(); }),
        QObject::connect(&window, &QQuickWindow::frameSwapped,
                         [this] {
                             if (m_drawStarted >= 0 && m_counts())
                                 m_frames.push_back(m_stepTime + Now() - m_drawStarted);
                             // Cleared for uncounted frames too, or their step time would leak
                             // into the next counted one.
                             m_stepTime = 0;
                             m_drawStarted = -1;
                         }),
    };
}

FrameTimes::~FrameTimes()
{
    // The lambdas capture this and have no context object, so Qt would go on calling them after
    // destruction.
    for (const auto& connection : m_connections)
        QObject::disconnect(connection);
}
