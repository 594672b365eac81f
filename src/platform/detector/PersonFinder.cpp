/*
 * Finds one person by running a detection model on a square round the whole picture. Each anchor
 * yields a candidate with a score, a face box and two body points. Find takes the best one,
 * averages it with the candidates that overlap it, and converts the result from the square to
 * fractions of the picture.
 */
#include "PersonFinder.h"

#include "Region.h"

#include <algorithm>

namespace {

constexpr int InputSize = 224;
constexpr std::size_t ValuesPerAnchor = 12;
constexpr float MinimumScore = 0.5f;
/// Candidates that overlap the best one by more than this are the same person.
constexpr double MinimumOverlap = 0.3;

/// The points that the model's answers are relative to: the centres of three grids.
std::vector<QPointF> MakeAnchors()
{
    std::vector<QPointF> anchors;
    // This makes 28 x 28 x 2 + 14 x 14 x 2 + 7 x 7 x 6 = 2254 anchors, and their order must be
    // that of the model's outputs. Cell 30 of the first grid is column 2, row 1, so its anchor is
    // (2.5 / 28, 1.5 / 28).
    for (const auto& [cells, perCell] : {std::pair(28, 2), {14, 2}, {7, 6}}) {
        for (int cell = 0; cell < cells * cells; ++cell)
            anchors.insert(anchors.end(), perCell, QPointF(cell % cells + 0.5, cell / cells + 0.5) / cells);
    }
    return anchors;
}

double IntersectionOverUnion(const QRectF& a, const QRectF& b)
{
    const auto area = [](const QRectF& box) { return box.width() * box.height(); };
    const double shared = area(a & b);
    // Two equal squares shifted by half a side share 0.5 of 1.5, or 0.33, and count as one person.
    // Boxes that do not meet give 0 without a division.
    return shared > 0 ? shared / (area(a) + area(b) - shared) : 0;
}

} // namespace

PersonFinder::PersonFinder(const ModelFile& model, int threads)
    : m_network(model, threads)
    , m_anchors(MakeAnchors())
{
}

std::optional<Detection> PersonFinder::Find(const QImage& picture)
{
    const Region square = Region::Around(picture.size());
    square.Sample(picture, Region::Border::Black, InputSize, -1, m_network.Input(InputSize * InputSize * 3));
    m_network.Invoke();
    const auto values = m_network.Output(0, m_anchors.size() * ValuesPerAnchor);
    const auto logits = m_network.Output(1, m_anchors.size());

    // The first four pairs are the face's centre, the face's size, the hip centre and the body
    // tip, in pixels of the input. All but the size are offsets from the anchor: 22.4 at an anchor
    // of 0.5 means 0.6.
    const auto candidate = [&](std::size_t anchor) {
        const auto pair = [&](std::size_t index) {
            const auto xy = values.subspan(anchor * ValuesPerAnchor + index * 2);
            return QPointF(xy[0], xy[1]) / InputSize;
        };
        const QPointF origin = m_anchors[anchor];
        const QPointF faceCenter = origin + pair(0);
        return Detection{Sigmoid(logits[anchor]), QRectF(faceCenter - pair(1) / 2, faceCenter + pair(1) / 2),
                         origin + pair(2), origin + pair(3)};
    };
    // The sigmoid only rises, so the highest logit also has the highest score.
    const std::size_t bestAnchor = std::ranges::max_element(logits) - logits.begin();
    const Detection best = candidate(bestAnchor);
    // Written as a negation so that a score that is not a number is refused too.
    if (!(best.score >= MinimumScore))
        return std::nullopt;

    QPointF topLeft, bottomRight, hipCenter, bodyTip;
    double weight = 0;
    for (std::size_t anchor = 0; anchor < m_anchors.size(); ++anchor) {
        const Detection other = candidate(anchor);
        // The best candidate is let in by its index, even if its box is empty, so weight cannot be
        // zero below.
        if (anchor == bestAnchor
            || (other.score >= MinimumScore && IntersectionOverUnion(best.face, other.face) > MinimumOverlap)) {
            // Scores are the weights: left edges of 0.40 and 0.45 with scores of 0.9 and 0.6
            // average to 0.42.
            topLeft += other.face.topLeft() * other.score;
            bottomRight += other.face.bottomRight() * other.score;
            hipCenter += other.hipCenter * other.score;
            bodyTip += other.bodyTip * other.score;
            weight += other.score;
        }
    }
    const auto mean = [&](QPointF sum) {
        const QVector2D pixels = square.ToPicture(QVector2D(sum / weight));
        return QPointF(pixels.x() / float(picture.width()), pixels.y() / float(picture.height()));
    };
    return Detection{best.score, QRectF(mean(topLeft), mean(bottomRight)), mean(hipCenter), mean(bodyTip)};
}
