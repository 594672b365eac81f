/*
 * Plays lists of keyframe tracks on the component's item as coroutine sequences. The Play methods
 * reduce a kind and an index to a list of tracks and start PlayAnimation, which moves one track
 * through its keys and then calls HandOn. HandOn starts PlayAnimation again for the next track or
 * the next round, or closes the sequence. Several sequences can run at once; they share isPause,
 * isStop and currentPlayingCount, so a pause or a stop concerns them all, and the closing steps
 * wait until the count is down to zero.
 */
#include "CommonAnimationNew.h"

#include "WaitForUtils.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"

namespace {

/// A track can play with two keys at least.
bool Playable(const CommonAnimationBase* track)
{
    return track && track->GetAnimationListCount() >= 2;
}

// An index outside the list and a track deleted in the meantime both give null, which Playable
// rejects, so callers need no check of their own.
CommonAnimationBase* At(const QList<QPointer<CommonAnimationBase>>& tracks, int index)
{
    return index >= 0 && index < tracks.size() ? tracks[index].data() : nullptr;
}

// A track that is replaced only leaves the list; it is not deleted here.
template <typename Track>
Track* Place(QList<Track*>& tracks, Track* track, int index)
{
    if (index >= 0 && index < tracks.size())
        tracks[index] = track;
    else
        tracks.append(track);
    return track;
}

} // namespace

void CommonAnimationNew::SetCount(int count)
{
    if (std::exchange(currentPlayingCount, count) != count)
        emit stateChanged();
}

void CommonAnimationNew::SetFlags(bool pause, bool stop)
{
    if (isPause == pause && isStop == stop)
        return;
    isPause = pause;
    isStop = stop;
    emit stateChanged();
}

bool CommonAnimationNew::CanPlay() const
{
    // isVisible also takes the parents into account, so nothing starts under a hidden parent.
    return !IsDestroyed() && item() && item()->isVisible();
}

void CommonAnimationNew::PlayAll()
{
    // Tracks that were cut short never lowered the count, so it starts afresh here; otherwise it
    // might not come back to zero and lastEndAction would not run.
    SetCount(0);
    PlayPoint(-1);
    PlayAngle(-1);
    PlayScale(-1);
    PlayColor(-1);
    PlayAlpha(-1);
    PlaySize(-1);
    PlayFillAmount(-1);
}

// Returns this object in every case, also when nothing starts, so that calls can be chained.
template <typename Track>
CommonAnimationNew* CommonAnimationNew::PlayKind(bool on, const QList<Track*>& tracks, int index)
{
    if (!on)
        return this;
    if (index < 0)
        return PlayAllByAnimationType(Tracks(tracks.begin(), tracks.end()));
    return index < tracks.size() ? PlayOneByAnimation(tracks[index]) : this;
}

CommonAnimationNew* CommonAnimationNew::PlayPoint(int index)
{
    return PlayKind(point, pointAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayAngle(int index)
{
    return PlayKind(angle, angleAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayScale(int index)
{
    return PlayKind(scale, scaleAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayColor(int index)
{
    return PlayKind(color, colorAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayAlpha(int index)
{
    return PlayKind(alpha, alphaAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlaySize(int index)
{
    return PlayKind(size, sizeAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayFillAmount(int index)
{
    return PlayKind(fillAmount, fillAmountAnimationList, index);
}

CommonAnimationNew* CommonAnimationNew::PlayAllByAnimationType(const Tracks& allAnimations)
{
    // A list in which no track can play would only pass itself over.
    if (!CanPlay() || std::ranges::none_of(allAnimations, &Playable))
        return this;
    // Set without a signal. PlayAnimation clears it through SetFlags, which then sees a change and
    // emits stateChanged.
    isStop = true;
    playBaseMb = this;
    // The sequence is a copy with guarded pointers: later changes to the lists do not reach it,
    // and a track deleted meanwhile reads as null and is passed over. Played backward, three
    // tracks begin at index 2.
    const Sequence sequence(allAnimations.begin(), allAnimations.end());
    StartCoroutine(PlayAnimation(sequence, isFoward, isFoward ? 0 : int(sequence.size()) - 1));
    return this;
}

// Plays a sequence of one track, so isLoop repeats that track alone.
CommonAnimationNew* CommonAnimationNew::PlayOneByAnimation(CommonAnimationBase* commonAnimation)
{
    if (!CanPlay() || !Playable(commonAnimation))
        return this;
    isStop = true;
    playBaseMb = this;
    StartCoroutine(PlayAnimation({commonAnimation}, isFoward, 0));
    return this;
}

// The list is taken by value because the coroutine outlives its caller's variables; a reference
// would dangle after the first co_await.
Routine CommonAnimationNew::PlayAnimation(Sequence animations, bool isStartFoward, int currentIndex, int passedOver)
{
    const QPointer<CommonAnimationBase> track = At(animations, currentIndex);
    if (!Playable(track)) {
        HandOn(animations, isStartFoward, currentIndex, passedOver + 1);
        co_return;
    }
    // Counted before the delay, so a track that is still waiting already counts as playing and
    // holds back the end of the other sequences.
    SetCount(currentPlayingCount + 1);
    SetFlags(false, false);
    if (track->delayTime > 0)
        co_await WaitForUtils::WaitForSecondsRealtime(track->delayTime);
    // The wait may have outlived the component, the track or the item, so all three are checked
    // again before use.
    if (IsDestroyed() || !track || !item())
        co_return;

    track->Init(item());
    // Direction, speed and key count are read once, so a change to them applies from the track's
    // next run.
    const bool forward = track->foward;
    const float speed = track->GetSpeed();
    const int count = track->GetAnimationListCount();
    const bool timed = track->playTime > 0;
    int segment = track->GetCurrentStartIndex();
    float progress = forward ? 0 : 1;
    for (;;) {
        co_await WaitForUtils::WaitFrame;
        // The pause is tested before the stop: a track stopped while paused ends only after
        // Continue. The delay before the track does not look at the pause.
        if (isPause) {
            co_await WaitForUtils::WaitFrame;
            continue;
        }
        if (isStop || IsDestroyed() || !track)
            co_return;
        // No time is one segment a frame, whatever the frame took.
        const float step = timed ? speed * Time::Delta() : 1;
        // Forward steps of 0.4 give 0.4, 0.8 and then 1.2, which KeyProgress cuts to 1. Each
        // segment thus ends exactly on its key, and the excess is not carried into the next one.
        progress = KeyProgress(forward ? progress + step : progress - step);
        track->PlayAnimation(segment, progress);
        if (forward ? progress < 1 : progress > 0)
            continue;
        progress = forward ? 0 : 1;
        // A segment lies between two neighbouring keys, so four keys make segments 0 to 2.
        // Forward, 0 and 1 move on, and 2 ends the track because 2 + 2 is not below 4; backward,
        // the track ends after segment 0.
        if (forward && segment + 2 < count)
            ++segment;
        else if (!forward && segment > 0)
            --segment;
        else
            break;
    }

    // Lowered before the callback and HandOn, so that both see the count without this track.
    SetCount(currentPlayingCount - 1);
    Guard([&] { track->PlayEndAction(); });
    // The end action may have deleted the track, hence the new check. The turned direction applies
    // to the track's next run.
    if (track && track->pingPong)
        track->foward = !track->foward;
    // A track that has played sets the tally of passed-over tracks back to 0.
    HandOn(animations, isStartFoward, currentIndex, 0);
}

void CommonAnimationNew::HandOn(const Sequence& animations, bool order, int index, int passedOver)
{
    // Passing over a whole round of tracks that cannot play, in both orders, ends the sequence.
    if (passedOver > 2 * animations.size() || IsDestroyed())
        return;
    CommonAnimationNew* const base = playBaseMb ? playBaseMb.data() : this;
    const int last = int(animations.size()) - 1;
    if (const int next = order ? index + 1 : index - 1; next >= 0 && next <= last) {
        base->StartCoroutine(PlayAnimation(animations, order, next, passedOver));
        return;
    }
    if (isLoop) {
        // The new round begins at the end just reached, so tracks 0, 1, 2 play as 0, 1, 2, 2, 1,
        // 0, 0 and so on.
        if (isPingPong)
            order = !order;
        // A looping sequence returns here and never reaches the reset, lastEndAction or the
        // disappearing below.
        base->StartCoroutine(PlayAnimation(animations, order, order ? 0 : last, passedOver));
        return;
    }
    if (CommonAnimationBase* const first = At(animations, order ? 0 : last); isBackInit && Playable(first))
        first->Init(item());
    // Other sequences may still be running; the one that ends last takes the steps below.
    if (currentPlayingCount > 0)
        return;
    if (lastEndAction)
        Guard(lastEndAction);
    // The item is looked up again because the callback may have removed it.
    if (!isDisappear || !item())
        return;
    if (disType == Disable)
        item()->setVisible(false);
    else
        ::Destroy(item());
}

// With its single key the track is not playable yet; the caller must add at least one more before
// playing it.
CommonAnimationPoint* CommonAnimationNew::CreatePointAnimation(const QVector3D& startPoint,
                                                               CommonAnimationPoint::CASpace caSpace, bool foward,
                                                               int index)
{
    point = true;
    auto* const track = new CommonAnimationPoint(this);
    track->foward = foward;
    track->caSpace = caSpace;
    track->pointList = {startPoint};
    emit configurationChanged();
    return Place(pointAnimationList, track, index);
}

CommonAnimationScale* CommonAnimationNew::CreateScaleAnimation(const QVector3D& startScale, bool foward, int index)
{
    scale = true;
    auto* const track = new CommonAnimationScale(this);
    track->foward = foward;
    track->scaleList = {startScale};
    emit configurationChanged();
    return Place(scaleAnimationList, track, index);
}

// Only raises the flag. Running tracks see it in their loop and return without HandOn, so neither
// their end action nor lastEndAction runs.
void CommonAnimationNew::Stop()
{
    SetFlags(isPause, true);
}

void CommonAnimationNew::Pause()
{
    SetFlags(true, isStop);
}

void CommonAnimationNew::Continue()
{
    SetFlags(false, isStop);
}

// Empties the lists without deleting the tracks. A sequence already under way goes on with its own
// copy, but no longer loops.
void CommonAnimationNew::Clear()
{
    pointAnimationList.clear();
    angleAnimationList.clear();
    scaleAnimationList.clear();
    colorAnimationList.clear();
    alphaAnimationList.clear();
    sizeAnimationList.clear();
    fillAmountAnimationList.clear();
    lastEndAction = nullptr;
    isLoop = isPingPong = isBackInit = isAutoPlay = isPlayOnDisable = isDisappear = false;
    isFoward = true;
    disType = Destroy;
    SetFlags(false, false);
    emit configurationChanged();
}

void CommonAnimationNew::OnEnable()
{
    if (isPlayOnDisable && currentPlayingCount > 0)
        return;
    if (isAutoPlay) {
        PlayAll();
        return;
    }
    // Without isAutoPlay only the tracks marked autoPlay start, one sequence per kind. A kind with
    // none gives an empty list, which PlayAllByAnimationType ignores.
    const auto autoPlayed = [](const auto& tracks) {
        Tracks chosen;
        for (CommonAnimationBase* const track : tracks) {
            if (track && track->autoPlay)
                chosen.append(track);
        }
        return chosen;
    };
    if (point)
        PlayAllByAnimationType(autoPlayed(pointAnimationList));
    if (angle)
        PlayAllByAnimationType(autoPlayed(angleAnimationList));
    if (scale)
        PlayAllByAnimationType(autoPlayed(scaleAnimationList));
    if (color)
        PlayAllByAnimationType(autoPlayed(colorAnimationList));
    if (alpha)
        PlayAllByAnimationType(autoPlayed(alphaAnimationList));
    if (size)
        PlayAllByAnimationType(autoPlayed(sizeAnimationList));
    if (fillAmount)
        PlayAllByAnimationType(autoPlayed(fillAmountAnimationList));
}
