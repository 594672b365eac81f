#include "Test1.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

void Test1::Update()
{
    if (Input::GetKeyDown(Qt::Key_Return)) {
        std::swap(a, b);
        emit swapped();
    }
}

void Test1::Changet(float value)
{
    Log::Error(QString("Test1: %1").arg(value));
}
