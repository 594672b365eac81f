#pragma once

#include "training/forms/TrainingForm.h"

#include <QPointF>

/// AR training: the course video's AR version, the coach alone without its background, stands over the camera picture
/// where the user placed it and at the size chosen. Calories and the belt's heart rate count as in cinema mode; at
/// the end of the video the play log and the heart summary go to the results page.
class D09_2_Form : public TrainingForm {
    Q_OBJECT
    QML_ELEMENT
    /// The coach's place in the page and its size, from the placement page.
    Q_PROPERTY(QPointF videoPosition READ videoPosition NOTIFY placementChanged)
    Q_PROPERTY(double videoScale READ videoScale NOTIFY placementChanged)
    /// Whether a placement came with the opening; without one the coach stands in the middle.
    Q_PROPERTY(bool placed READ placed NOTIFY placementChanged)

public:
    QPointF videoPosition() const { return m_position; }
    double videoScale() const { return m_scale; }
    bool placed() const { return m_placed; }

signals:
    void placementChanged();

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnReveal() override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void GotoLast() override;
    void GotoNext() override;
    void OnPlayCompleted() override;

private:
    float index = 0;
    QPointF m_position;
    double m_scale = 1;
    bool m_placed = false;
    QMetaObject::Connection m_playerFailed;
};
