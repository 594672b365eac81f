#pragma once

#include "platform/engine/Behaviour.h"

/// Shows the belt's heart rate on its label, refreshed every UpdateTime seconds: 72 reads "72bpm", 0 no reading.
class HeartText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hz MEMBER hz)
    Q_PROPERTY(float updateTime MEMBER UpdateTime)

public:
    QString hz = QStringLiteral("bpm");
    float UpdateTime = 1;
    float _currentTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowHeartRate();
    QPointer<QQuickItem> _heartText;
};
