/*
 * Follows one person from picture to picture. Track runs the person finder only while nobody is
 * being followed; Follow then runs the landmark model on the person's region, smooths the points
 * and derives the region for the next picture from them. When Follow loses the person, Track drops
 * the region and the filters with it, so the next picture starts with a detection again.
 */
#include "PoseTracker.h"

#include <algorithm>
#include <future>

namespace {

constexpr int InputSize = 256;
constexpr int HeatMapSize = 64;
constexpr int ModelPoints = 39;
// The two points after the body's landmarks are not reported; they span the circle that becomes
// the next region.
constexpr int CenterPoint = PoseLandmarkCount;
constexpr int TipPoint = PoseLandmarkCount + 1;

enum Output { PointsOutput = 0, PresenceOutput = 1, HeatMapOutput = 3 };
enum PointValue { X, Y, Z, Visibility, Presence, ValuesPerPoint };

constexpr float MinimumPresence = 0.5f;
constexpr OneEuroFilter::Tuning LandmarkSmoothing{0.05f, 80};
constexpr OneEuroFilter::Tuning RegionSmoothing{0.01f, 10};
constexpr float VisibilitySmoothing = 0.1f;

/// Moves a point (0 to 1 across the crop) to the middle of the heat round it, where the heat map is sure of it.
QVector2D Refine(QVector2D point, int index, std::span<const float> heatMap)
{
    constexpr int Reach = 3;
    constexpr float MinimumHeat = 0.5f;
    // Points outside the crop have no cell. The negation also catches values that are not numbers,
    // before they are cast to int.
    if (!(point.x() >= 0 && point.x() < 1 && point.y() >= 0 && point.y() < 1))
        return point;

    const int cellX = int(point.x() * HeatMapSize);
    const int cellY = int(point.y() * HeatMapSize);
    QVector2D weighted;
    float total = 0;
    float hottest = 0;
    // The window is 7 x 7 cells, cut off at the map's edges: x = 0.5 lies in cell 32 and looks at
    // cells 29 to 35.
    for (int y = std::max(cellY - Reach, 0); y <= std::min(cellY + Reach, HeatMapSize - 1); ++y) {
        for (int x = std::max(cellX - Reach, 0); x <= std::min(cellX + Reach, HeatMapSize - 1); ++x) {
            const float heat = Sigmoid(heatMap[(y * HeatMapSize + x) * ModelPoints + index]);
            weighted += QVector2D(float(x), float(y)) * heat;
            total += heat;
            hottest = std::max(hottest, heat);
        }
    }
    // If only cells 32 and 33 were warm, and equally so, x would become 32.5 / 64 = 0.508. With no
    // cell at 0.5 or more, the model's own point stays.
    return hottest >= MinimumHeat ? weighted / total / HeatMapSize : point;
}

} // namespace

PoseTracker::PoseTracker(const ModelFile& detectionModel, const ModelFile& landmarkModel, int threads)
{
    // Side by side, because the caller waits.
    auto finder =
        std::async(std::launch::async, [&] { return std::make_unique<PersonFinder>(detectionModel, threads); });
    // If this throws, the future's destructor still waits for the other thread, so the arguments
    // it refers to stay alive.
    m_network = std::make_unique<NeuralNetwork>(landmarkModel, threads);
    m_finder = finder.get();
}

PoseTracker::Result PoseTracker::Track(const QImage& picture, std::chrono::microseconds time)
{
    Result result;
    if (!m_person) {
        result.detection = m_finder->Find(picture);
        if (!result.detection)
            return result;
        // The detection is in fractions of the picture, while regions are in pixels.
        const QVector2D size(float(picture.width()), float(picture.height()));
        m_person = Person{
            Region::OfBody(QVector2D(result.detection->hipCenter) * size, QVector2D(result.detection->bodyTip) * size)};
    }
    result.landmarks = Follow(*m_person, picture, time);
    if (!result.landmarks)
        m_person.reset();
    return result;
}

std::optional<PoseTracker::Landmarks> PoseTracker::Follow(Person& person, const QImage& picture,
                                                          std::chrono::microseconds time)
{
    // A copy, because the points below must be mapped with the region that was sampled.
    const Region region = person.region;
    region.Sample(picture, Region::Border::RepeatEdge, InputSize, 0, m_network->Input(InputSize * InputSize * 3));
    m_network->Invoke();
    if (!(m_network->Output(PresenceOutput, 1)[0] >= MinimumPresence))
        return std::nullopt;

    const auto values = m_network->Output(PointsOutput, ModelPoints * ValuesPerPoint);
    const auto heatMap = m_network->Output(HeatMapOutput, HeatMapSize * HeatMapSize * ModelPoints);
    const auto value = [&](int point, PointValue which) { return values[point * ValuesPerPoint + which]; };

    std::array<QVector3D, PointCount> points;
    for (int i = 0; i < PointCount; ++i) {
        const QVector2D inCrop = Refine(QVector2D(value(i, X), value(i, Y)) / InputSize, i, heatMap);
        // Depth is scaled like x, by the side of the region: 64 of 256 in a region with a side of
        // 400 pixels becomes 100.
        points[i] = {region.ToPicture(inCrop), value(i, Z) / InputSize * region.Side()};
    }

    // The distance from centre to tip is the radius, so twice that is the body's size. The filters
    // divide by it, hence the check before they are touched.
    const float bodySize = 2 * (points[TipPoint] - points[CenterPoint]).toVector2D().length();
    if (!(bodySize > 0))
        return std::nullopt;
    const auto lastSeen = std::exchange(person.lastSeen, time);
    // Zero for a person's first picture, which does no harm because new filters return before they
    // divide by it. Later pictures need a higher time, which DetectorGraph enforces.
    const float seconds = std::chrono::duration<float>(time - lastSeen.value_or(time)).count();
    // The region's points get the calmer tuning: at 0.1 body sizes per second their cut-off is
    // about 1 Hz, against 8 Hz for the landmarks.
    for (int i = 0; i < PointCount; ++i)
        points[i] = person.filters[i].Apply(points[i], seconds, bodySize,
                                            i < CenterPoint ? LandmarkSmoothing : RegionSmoothing);
    person.region = Region::OfBody(points[CenterPoint].toVector2D(), points[TipPoint].toVector2D());

    Landmarks landmarks;
    // The depth is divided by the width, which leaves it on the scale of x.
    const QVector3D size(float(picture.width()), float(picture.height()), float(picture.width()));
    for (int i = 0; i < PoseLandmarkCount; ++i) {
        float& visibility = person.visibility[i];
        // The first value is taken whole, later ones by a tenth: from 0.2 towards 1 gives 0.28.
        // Presence is passed on unsmoothed.
        visibility = std::lerp(visibility, Sigmoid(value(i, Visibility)), lastSeen ? VisibilitySmoothing : 1);
        const QVector3D point = points[i] / size;
        landmarks[i] = {point.x(), point.y(), point.z(), visibility, Sigmoid(value(i, Presence))};
    }
    return landmarks;
}
