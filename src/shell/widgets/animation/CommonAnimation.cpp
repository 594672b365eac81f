/*
 * Runs up to seven property tracks on one item, each as its own coroutine. Play counts and starts
 * the tracks that are switched on and have movement; each waits its delay, goes to its start key
 * and steps through the key pairs frame by frame. Finish counts the tracks that end, and the last
 * one runs lastEndAction and may hide or destroy the item. The tracks share isPause, isLoop and
 * isPingPong, read while they run, and m_stops, whose change tells them to quit. A track that sees
 * that change returns without Finish.
 */
#include "CommonAnimation.h"

#include "AnimatedProperties.h"
#include "WaitForUtils.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"

#include <QVector4D>

namespace {

constexpr std::array TrackOrder{CommonAnimation::Point,     CommonAnimation::Angle, CommonAnimation::Scale,
                                CommonAnimation::Color,     CommonAnimation::Alpha, CommonAnimation::Size,
                                CommonAnimation::FillAmount};
constexpr float PausePoll = 0.1f;
// Compared with a squared length, so keys less than 0.00001 apart count as the same.
constexpr double SameKey = 1e-10;

template <typename Key>
bool Differ(const Key& first, const Key& second)
{
    if constexpr (std::is_same_v<Key, qreal>)
        return first != second;
    else if constexpr (std::is_same_v<Key, QColor>)
        return double((QVector4D(first.redF(), first.greenF(), first.blueF(), first.alphaF())
                       - QVector4D(second.redF(), second.greenF(), second.blueF(), second.alphaF()))
                          .lengthSquared())
            >= SameKey;
    else
        return double((first - second).lengthSquared()) >= SameKey;
}

template <typename Key>
bool Moves(const QList<Key>& keys)
{
    // Two equal keys start no track. Three or more do without being compared, so keys such as 0,
    // 1, 0 run although they end where they began.
    return keys.size() > 2 || (keys.size() == 2 && Differ(keys[0], keys[1]));
}

} // namespace

bool CommonAnimation::IsOn(AnimationType type) const
{
    switch (type) {
    case Point: return point;
    case Angle: return angle;
    case Scale: return scale;
    case Color: return color;
    case Alpha: return alpha;
    case Size: return size;
    case FillAmount: return fillAmount;
    }
    return false;
}

int CommonAnimation::KeyCount(AnimationType type) const
{
    switch (type) {
    case Point: return int(pointList.size());
    case Angle: return int(angleList.size());
    case Scale: return int(scaleList.size());
    case Color: return int(colorList.size());
    case Alpha: return int(alphaList.size());
    case Size: return int(sizeList.size());
    case FillAmount: return int(fillAmountList.size());
    }
    return 0;
}

bool CommonAnimation::HasMovement(AnimationType type) const
{
    switch (type) {
    case Point: return Moves(pointList);
    case Angle: return Moves(angleList);
    case Scale: return Moves(scaleList);
    case Color: return Moves(colorList);
    case Alpha: return Moves(alphaList);
    case Size: return Moves(sizeList);
    case FillAmount: return Moves(fillAmountList);
    }
    return false;
}

float CommonAnimation::DelayOf(AnimationType type) const
{
    switch (type) {
    case Point: return pointDelayTime;
    case Angle: return angleDelayTime;
    case Scale: return scaleDelayTime;
    case Color: return colorDelayTime;
    case Alpha: return alphaDelayTime;
    case Size: return sizeDelayTime;
    case FillAmount: return fillAmountDelayTime;
    }
    return 0;
}

float CommonAnimation::DurationOf(AnimationType type) const
{
    switch (type) {
    case Point: return pointTime;
    case Angle: return angleTime;
    case Scale: return scaleTime;
    case Color: return colorTime;
    case Alpha: return alphaTime;
    case Size: return sizeTime;
    case FillAmount: return fillAmountTime;
    }
    return 0;
}

const std::function<void()>& CommonAnimation::EndActionOf(AnimationType type) const
{
    switch (type) {
    case Point: return pointEndAction;
    case Angle: return angleEndAction;
    case Scale: return scaleEndAction;
    case Color: return colorEndAction;
    case Alpha: return alphaEndAction;
    case Size: return sizeEndAction;
    case FillAmount: return fillAmountEndAction;
    }
    return lastEndAction;
}

bool CommonAnimation::Set(AnimationType type, int from, int to, float progress)
{
    QQuickItem* const object = item();
    const int count = KeyCount(type);
    // Checked on each call because the lists can change while a track runs; false makes PlayTrack
    // return without Finish.
    if (!object || from < 0 || to < 0 || from >= count || to >= count)
        return false;
    const auto between = [&](const auto& keys) { return Lerp(keys[from], keys[to], progress); };
    switch (type) {
    case Point:
        switch (caSpace) {
        case TransformSelf: AnimatedProperty::SetLocalPosition(object, between(pointList)); break;
        case TransformWorld: AnimatedProperty::SetWorldPosition(object, between(pointList)); break;
        default: AnimatedProperty::SetAnchoredPosition(object, between(pointList)); break;
        }
        break;
    case Angle: AnimatedProperty::SetEulerAngles(object, between(angleList)); break;
    case Scale: AnimatedProperty::SetScale(object, between(scaleList)); break;
    case Color: AnimatedProperty::SetColour(object, between(colorList)); break;
    case Alpha:
        // Writes only to a group that is already there; Init(Alpha) is what adds it.
        if (CanvasGroup* const group = CanvasGroup::On(object))
            group->setAlpha(float(between(alphaList)));
        break;
    case Size: AnimatedProperty::SetSize(object, between(sizeList)); break;
    case FillAmount: AnimatedProperty::SetFill(object, float(between(fillAmountList))); break;
    }
    return true;
}

void CommonAnimation::SetFlags(bool pause, bool stop)
{
    if (isPause == pause && isStop == stop)
        return;
    isPause = pause;
    isStop = stop;
    emit stateChanged();
}

void CommonAnimation::Init()
{
    for (const AnimationType type : TrackOrder) {
        if (IsOn(type))
            Init(type);
    }
}

void CommonAnimation::Init(AnimationType type)
{
    QQuickItem* const object = item();
    if (const int count = KeyCount(type); object && count > 0) {
        if (type == Alpha)
            CanvasGroup::Add(object);
        const int start = isFoward ? 0 : count - 1;
        // Both ends are the same key, so one key is enough. Running backward over three keys
        // starts at index 2.
        Set(type, start, start, 0);
    }
    SetFlags(false, false);
}

void CommonAnimation::Play()
{
    StartTracks(std::nullopt);
}

void CommonAnimation::StartTracks(std::optional<AnimationType> only)
{
    animationNum = 0;
    currentFisishNum = 0;
    // Stays true until a track's Init clears it, so it remains true when nothing starts, as on a
    // hidden item.
    isStop = true;
    emit stateChanged();
    if (IsDestroyed() || !item() || !item()->isVisible())
        return;
    for (const AnimationType type : TrackOrder) {
        if ((only && type != *only) || !IsOn(type) || !HasMovement(type))
            continue;
        // Each track waits at least one frame before it can finish, so the total is complete
        // before Finish compares against it.
        ++animationNum;
        emit stateChanged();
        // m_stops is passed by value: a track started at 4 quits when Stop makes it 5, while a
        // Play after that passes 5 and runs.
        StartCoroutine(PlayTrack(type, DelayOf(type), DurationOf(type), m_stops));
    }
}

Routine CommonAnimation::PlayTrack(AnimationType type, float delay, float duration, quint64 stops)
{
    const auto stopped = [this, stops] { return m_stops != stops; };
    if (delay > 0)
        co_await WaitForUtils::WaitForSecondsRealtime(delay);
    const int count = KeyCount(type);
    Init(type);
    // A Stop during the delay is noticed only here, once the item has been put at the start key.
    if (stopped() || count < 2)
        co_return;

    bool forward = isFoward;
    float progress = forward ? 0 : 1;
    // Backward begins at the far end of the last segment: with three keys that is segment 1 at
    // progress 1, which is key 2.
    int segment = forward ? 0 : count - 2;
    // In segments a second: three keys over 2 seconds give 1, so a frame of 0.02 seconds moves
    // progress by 0.02. With a duration of 0 this value goes unused, as the step is then 1.
    const float speed = float(count - 1) / duration;
    const auto atEnd = [&] { return forward ? progress >= 1 : progress <= 0; };
    for (;;) {
        while (!atEnd()) {
            // No duration is one segment a frame, whatever the frame took.
            const float step = duration > 0 ? speed * Time::Delta() : 1;
            // The track returns to its start key and skips Finish, so its end action does not run
            // and it is not counted as finished.
            if (stopped()) {
                Init(type);
                co_return;
            }
            co_await WaitForUtils::WaitFrame;
            // While paused, progress stays put; continue leads back past the check above, so a
            // Stop is still seen.
            if (isPause) {
                co_await WaitForUtils::WaitForSecondsRealtime(PausePoll);
                continue;
            }
            progress = KeyProgress(forward ? progress + step : progress - step);
            if (IsDestroyed() || !Set(type, segment, segment + 1, progress))
                co_return;
            if (!atEnd())
                continue;
            // Resetting progress makes atEnd false again, so the loop goes on with the next pair;
            // on the last pair it stays true and the loop ends. What a step overshoots is not
            // carried over.
            if (forward && segment + 2 < count) {
                ++segment;
                progress = 0;
            } else if (!forward && segment > 0) {
                --segment;
                progress = 1;
            }
        }
        if (!isLoop)
            break;
        if (isPingPong)
            forward = !forward;
        // After a forward run over three keys, ping-pong goes on from segment 1 at progress 1,
        // just where it stopped; without it the track jumps back to where it began.
        segment = forward ? 0 : count - 2;
        progress = forward ? 0 : 1;
        if (delay != 0)
            co_await WaitForUtils::WaitForSecondsRealtime(delay);
    }
    Finish(type);
}

void CommonAnimation::Finish(AnimationType type)
{
    try {
        if (const std::function<void()>& done = EndActionOf(type))
            done();
        ++currentFisishNum;
        emit stateChanged();
        if (isBackInit)
            Init(type);
        // Only the finish that completes the count goes on: with three tracks, the third. While
        // isLoop is set, tracks do not get here, so lastEndAction waits too.
        if (currentFisishNum != animationNum)
            return;
        if (lastEndAction)
            lastEndAction();
        if (!isDisappear || !item())
            return;
        if (disType == Disable)
            item()->setVisible(false);
        else
            ::Destroy(item());
    } catch (const std::exception& error) {
        Log::Warning(QString("An animation's end failed: ") + error.what());
    }
}

void CommonAnimation::Stop()
{
    // Only signals: running tracks notice at their next check, and tracks started after this are
    // unaffected.
    ++m_stops;
    isStop = true;
    emit stateChanged();
}

void CommonAnimation::Pause()
{
    SetFlags(true, isStop);
}

void CommonAnimation::Continue()
{
    SetFlags(false, isStop);
}

void CommonAnimation::Clear()
{
    point = angle = scale = color = alpha = size = fillAmount = false;
    pointEndAction = angleEndAction = scaleEndAction = colorEndAction = alphaEndAction = sizeEndAction =
        fillAmountEndAction = lastEndAction = nullptr;
    // Running tracks are not signalled through m_stops; with the lists empty, their next Set fails
    // and they return without Finish.
    pointList.clear();
    angleList.clear();
    scaleList.clear();
    colorList.clear();
    alphaList.clear();
    sizeList.clear();
    fillAmountList.clear();
    pointDelayTime = angleDelayTime = scaleDelayTime = colorDelayTime = alphaDelayTime = sizeDelayTime =
        fillAmountDelayTime = 0;
    pointTime = angleTime = scaleTime = colorTime = alphaTime = sizeTime = fillAmountTime = 0;
    caSpace = TransformSelf;
    isLoop = isPingPong = isAutoPlay = isBackInit = isDisappear = false;
    isFoward = true;
    disType = Destroy;
    SetFlags(false, false);
    emit configurationChanged();
}

void CommonAnimation::OnEnable()
{
    // Play still starts nothing unless the item is visible at this point.
    if (isAutoPlay)
        Play();
}
