/*
 * Shows a picture for each judgment and animates it through coroutines that write the colour,
 * scale and offset the layout reads. ShowImage stops whatever is running, resets the scale and
 * offset, starts the motions for that type and refills the timer. Update counts the timer down and
 * starts the fade-out once. The motions of one picture run side by side, so those that write the
 * same property have to take turns.
 */
#include "RatingShow.h"

#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

#include <QQuickItem>
#include <QtMath>

namespace WallComing {

namespace {

/// The points a shake passes through: `vibrato` a second, each turned by about half a turn from the one before,
/// within `randomness` degrees, at a strength that fades to nothing.
std::vector<QPointF> ShakePoints(float seconds, float strength, int vibrato, float randomness)
{
    // At least one point, plus the resting point added at the end, gives ShakeAt the two it needs.
    // 10 a second over 0.125 s is 1.25, rounded to 1.
    const int count = std::max(1, int(std::round(vibrato * seconds)));
    std::vector<QPointF> points;
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        // Falls in equal steps: a strength of 60 over four points gives 60, 45, 30 and 15, then
        // the final 0.
        const float reach = strength * (1 - float(i) / float(count));
        points.emplace_back(reach * std::cos(qDegreesToRadians(angle)), reach * std::sin(qDegreesToRadians(angle)));
        // With a randomness of 90 the turn lies between 135 and 225 degrees, so the points swing
        // from side to side.
        angle += 180 + Random::Range(-randomness / 2, randomness / 2);
    }
    points.emplace_back(0, 0);
    return points;
}

/// Where a shake through these points is at a share of its time.
QPointF ShakeAt(const std::vector<QPointF>& points, float share)
{
    const float place = share * float(points.size() - 1);
    // At a share of 1 the place is the last point, which has no successor. With five points the
    // index is held at 3 and the remaining fraction is 1, which gives the last point itself.
    const auto index = std::min(std::size_t(place), points.size() - 2);
    return Lerp(points[index], points[index + 1], place - float(index));
}

} // namespace

void RatingShow::Start()
{
    setColor(QColor(255, 255, 255, 0));
}

void RatingShow::ShowImage(int scoreType)
{
    switch (scoreType) {
    case excellent: ShowImage(excellentImage, scoreType); break;
    case great: ShowImage(greatImage, scoreType); break;
    case good: ShowImage(goodImage, scoreType); break;
    case miss: ShowImage(missImage, scoreType); break;
    default: break;
    }
}

void RatingShow::ShowImage(const QString& image, int scoreType)
{
    if (!ratingImage)
        return;
    // Both the motions and the fade-out must stop, or they would go on writing to the new picture.
    StopMotion();
    m_fade.Stop();
    const QString path = Assets::Instance().Path(AssetKind::File, image);
    // A path starting with a colon is a Qt resource, and "qrc" before it makes the URL. An empty
    // path clears the picture.
    setSprite(path.isEmpty() ? QUrl() : path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    setShownType(scoreType);
    // From the resting size and place, whatever the picture before was doing.
    setPictureScale(QPointF(1, 1));
    setOffset({});
    m_motion.push_back(StartCoroutine(FadeIn()));
    switch (scoreType) {
    // The shake and the squash both write the scale, so the squash waits for the shake's 0.125 s.
    // The jump writes only the offset and can overlap them.
    case excellent:
        m_motion.push_back(StartCoroutine(ShakeScale(0.125f, 0.45f, 10, 90)));
        m_motion.push_back(StartCoroutine(Squash()));
        m_motion.push_back(StartCoroutine(Jump(0.18f, 0.5f)));
        break;
    case great: m_motion.push_back(StartCoroutine(Jump(0.18f, 0.5f))); break;
    case good: m_motion.push_back(StartCoroutine(Jump(0.12f, 0.5f))); break;
    case miss: m_motion.push_back(StartCoroutine(ShakePosition(0.7f, 60, 35, 90))); break;
    default: break;
    }
    TimingStart();
}

void RatingShow::TimingStart()
{
    time = ShowTime;
    isOver = false;
}

void RatingShow::TimingOver()
{
    // Keeps Update from starting the fade again on the next frame. It is also true from the
    // beginning, so nothing fades before a first picture.
    isOver = true;
    m_fade.Stop();
    m_fade = StartCoroutine(FadeOut());
}

void RatingShow::Update()
{
    if (time > 0)
        time -= Time::Delta();
    if (time <= 0 && !isOver)
        TimingOver();
}

void RatingShow::StopMotion()
{
    for (RoutineHandle& handle : m_motion)
        handle.Stop();
    m_motion.clear();
}

Routine RatingShow::FadeIn()
{
    Routine fade = Tween<QColor>(color(), Qt::white, 0.02f, [this](const QColor& value) { setColor(value); });
    co_await fade;
}

Routine RatingShow::FadeOut()
{
    Routine fade = Tween<QColor>(color(), QColor(255, 255, 255, 0), FadeTime,
                                 [this](const QColor& value) { setColor(value); }, {QEasingCurve::Linear});
    co_await fade;
}

Routine RatingShow::Jump(float power, float seconds)
{
    // One hop on the spot, `power` of the picture's height high.
    const qreal height = ratingImage ? ratingImage->height() * power : 0;
    Routine hop = TweenShare(seconds,
                             [this, height](float share) {
                                 // The parabola is 0 at both ends and 1 halfway. A height of 200
                                 // and a power of 0.18 lift the picture 27 pixels at a quarter of
                                 // the time and 36 at half; minus is up, as y grows downwards.
                                 setOffset({offset().x(), -height * 4 * share * (1 - share)});
                             },
                             {QEasingCurve::Linear});
    co_await hop;
}

Routine RatingShow::ShakeScale(float seconds, float strength, int vibrato, float randomness)
{
    const std::vector<QPointF> points = ShakePoints(seconds, strength, vibrato, randomness);
    Routine shake =
        TweenShare(seconds, [this, points](float share) { setPictureScale(QPointF(1, 1) + ShakeAt(points, share)); },
                   {QEasingCurve::Linear});
    co_await shake;
}

Routine RatingShow::Squash()
{
    // After the shake: narrower, then back to the resting width.
    co_await Seconds(0.125f);
    // Only x is tweened, and y is read afresh at each step. With the wait, the whole squash takes
    // 0.625 s.
    Routine narrow = Tween<float>(float(pictureScale().x()), 0.7f, 0.18f, [this](const float& x) {
        setPictureScale({x, pictureScale().y()});
    });
    co_await narrow;
    Routine back = Tween<float>(0.7f, 1, 0.32f, [this](const float& x) { setPictureScale({x, pictureScale().y()}); });
    co_await back;
}

Routine RatingShow::ShakePosition(float seconds, float strength, int vibrato, float randomness)
{
    const std::vector<QPointF> points = ShakePoints(seconds, strength, vibrato, randomness);
    Routine shake =
        TweenShare(seconds, [this, points](float share) { setOffset(ShakeAt(points, share)); }, {QEasingCurve::Linear});
    co_await shake;
}

} // namespace WallComing
