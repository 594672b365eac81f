/*
 * Writes the belt service's heart rate into its item's text property, at the start and then
 * whenever the summed frame time passes UpdateTime.
 */
#include "HeartText.h"

#include "BluetoothComponent.h"
#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"

#include <QQuickItem>

void HeartText::Start()
{
    _heartText = item();
    ShowHeartRate();
}

void HeartText::Update()
{
    _currentTime += Time::Delta();
    if (_currentTime > UpdateTime) {
        _currentTime = 0;
        ShowHeartRate();
    }
}

void HeartText::ShowHeartRate()
{
    if (_heartText)
        _heartText->setProperty("text", QString::number(GameEntry::BlueTooth->GetHeartRate()) + hz);
}
