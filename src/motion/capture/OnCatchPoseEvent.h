#pragma once

#include "motion/model/CatchEngine.h"
#include "platform/framework/GameEventArgs.h"

/// The pose of one frame, in answer to one pose request. Every subscriber gets the same two records.
struct OnCatchPoseEvent : EventArgs<OnCatchPoseEvent> {
    Korvato::PhotoSSIPtr PhotoSSI; ///< Null when nobody was seen.
    QString stamp;
    PoseTrackingValuePtr PoseValue;

    static Pooled<OnCatchPoseEvent> Create(Korvato::KeyPoints keyPoints, const QString& stamp,
                                           PoseTrackingValuePtr value)
    {
        auto event = ReferencePool::Acquire<OnCatchPoseEvent>();
        event->PhotoSSI = Korvato::CatchEngine::GetPhotoSSI(std::move(keyPoints), stamp);
        event->stamp = stamp;
        event->PoseValue = std::move(value);
        return event;
    }
};
