#pragma once

#include "motion/model/CatchEngine.h"
#include "motion/model/TimeStamps.h"
#include "platform/framework/GameEventArgs.h"

/// One processed camera frame. Every receiver sees the same pose record and must not change it; none keeps this
/// object after its handler has returned.
struct OnCatchPoseEvent : EventArgs<OnCatchPoseEvent> {
    Korvato::PhotoSSIPtr PhotoSSI; ///< None when nobody was seen.
    QString stamp;                 ///< The stamp of the pose request.
    PoseTrackingValuePtr PoseValue;

    static Pooled<OnCatchPoseEvent> Create(Korvato::PhotoSSIPtr photoSSI, const QString& stamp,
                                           PoseTrackingValuePtr pose = {})
    {
        auto event = ReferencePool::Acquire<OnCatchPoseEvent>();
        event->PhotoSSI = std::move(photoSSI);
        event->stamp = stamp;
        event->PoseValue = std::move(pose);
        return event;
    }

    static Pooled<OnCatchPoseEvent> Create(Korvato::KeyPoints keypoints, const QString& stamp,
                                           PoseTrackingValuePtr pose = {})
    {
        return Create(Korvato::CatchEngine::GetPhotoSSI(std::move(keypoints), stamp), stamp, std::move(pose));
    }
};

/// A pose request made through the event pool.
struct CatchPoseEvent : EventArgs<CatchPoseEvent> {
    QString Stamp;

    static Pooled<CatchPoseEvent> Create(const QString& stamp)
    {
        auto event = ReferencePool::Acquire<CatchPoseEvent>();
        event->Stamp = stamp;
        return event;
    }

    static Pooled<CatchPoseEvent> Create(float seconds)
    {
        return Create(Korvato::EngineUtils::CvtTime2StringNormalize(seconds));
    }
};
