#pragma once

#include "OneEuroFilter.h"
#include "PersonFinder.h"
#include "Region.h"

#include <array>
#include <chrono>

/// Follows one person through a stream of pictures. The whole picture is searched only while nobody is known; after
/// that each frame's landmarks say where to look in the next.
class PoseTracker {
public:
    using Landmarks = std::array<NormalizedLandmark, PoseLandmarkCount>;

    struct Result {
        std::optional<Landmarks> landmarks;
        std::optional<Detection> detection; ///< Only in a frame in which the picture was searched.
    };

    /// Throws when a model cannot be loaded.
    PoseTracker(const ModelFile& detectionModel, const ModelFile& landmarkModel, int threads);

    /// The picture has four bytes to a pixel: R, G, B and one that is ignored. Times must rise.
    Result Track(const QImage& picture, std::chrono::microseconds time);
    /// How long the landmark model took in the last frame that ran it.
    std::chrono::nanoseconds LandmarkModelTime() const { return m_network->LastInvokeTime(); }

private:
    /// Two more points follow the landmarks: the centre and the tip of the next region.
    static constexpr int PointCount = PoseLandmarkCount + 2;

    /// All that is carried from one frame to the next.
    struct Person {
        Region region;
        std::optional<std::chrono::microseconds> lastSeen;
        std::array<OneEuroFilter, PointCount> filters;
        std::array<float, PoseLandmarkCount> visibility;
    };

    std::optional<Landmarks> Follow(Person& person, const QImage& picture, std::chrono::microseconds time);

    std::unique_ptr<PersonFinder> m_finder;
    std::unique_ptr<NeuralNetwork> m_network;
    std::optional<Person> m_person;
};
