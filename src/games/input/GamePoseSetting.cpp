/*
 * Copies a scene's settings into the static state of InputHelper and bounds the tracking by the
 * scene's life.
 */
#include "GamePoseSetting.h"

#include "InputHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

GamePoseSetting* GamePoseSetting::Current()
{
    return FindObjectOfType<GamePoseSetting>();
}

void GamePoseSetting::Awake()
{
    InputHelper::RectTransform = PoseRectTransform;
    // The static list still holds the previous scene's points.
    InputHelper::EPosePoints.clear();
    for (const int point : std::as_const(EPosePoints)) {
        if (point < 0 || point >= PoseLandmarkCount) {
            Log::Error(QString("A game follows no landmark %1").arg(point));
            // A refused number leaves no gap: the points after it move up one place in the order.
            continue;
        }
        InputHelper::EPosePoints.push_back(EPosePoint(point));
    }
}

void GamePoseSetting::Start()
{
    StartCoroutine(StartAfterDelay());
}

void GamePoseSetting::OnDisable()
{
    InputHelper::StopTrack();
}

Routine GamePoseSetting::StartAfterDelay()
{
    co_await Seconds(StartDelay);
    InputHelper::StartTrack();
}
