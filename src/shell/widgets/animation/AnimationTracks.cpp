/*
 * Turns a segment index and a progress into a property value for one track. Init takes the item
 * and shows the start key; GetCurrentStartIndex and GetSpeed then give the first segment and the
 * pace. PlayAnimation checks the range and clamps the progress before the subclass's Apply blends
 * the two keys.
 */
#include "AnimationTracks.h"

#include "AnimatedProperties.h"
#include "platform/engine/Tween.h"

void CommonAnimationBase::Init(QQuickItem* target)
{
    currentObject = target;
    rtf = target;
    // With both indices the same, a single key is enough, which PlayAnimation would turn down for
    // want of a pair.
    if (const int count = GetAnimationListCount(); target && count > 0) {
        const int start = foward ? 0 : count - 1;
        Apply(start, start, 0);
    }
}

float CommonAnimationBase::GetSpeed() const
{
    // Three keys over 2 seconds make 2 segments, so 1 a second.
    return float(GetAnimationListCount() - 1) / playTime;
}

int CommonAnimationBase::GetCurrentStartIndex() const
{
    // Backward starts at the last segment, which is 1 for three keys. With fewer than two keys
    // that index is negative, and PlayAnimation ignores it.
    return foward ? 0 : GetAnimationListCount() - 2;
}

void CommonAnimationBase::PlayAnimation(int startIndex, float progress)
{
    if (currentObject && startIndex >= 0 && startIndex + 1 < GetAnimationListCount())
        Apply(startIndex, startIndex + 1, std::clamp(progress, 0.f, 1.f));
}

void CommonAnimationBase::PlayEndAction()
{
    if (endAction)
        endAction();
}

void CommonAnimationPoint::Apply(int from, int to, float progress)
{
    const QVector3D position = Lerp(pointList[from], pointList[to], progress);
    switch (caSpace) {
    case TransformSelf: AnimatedProperty::SetLocalPosition(currentObject, position); break;
    case TransformWorld: AnimatedProperty::SetWorldPosition(currentObject, position); break;
    default:
        rtf = currentObject;
        AnimatedProperty::SetAnchoredPosition(currentObject, position);
        break;
    }
}

void CommonAnimationAngle::Apply(int from, int to, float progress)
{
    AnimatedProperty::SetEulerAngles(currentObject, Lerp(angleList[from], angleList[to], progress));
}

void CommonAnimationScale::Apply(int from, int to, float progress)
{
    AnimatedProperty::SetScale(currentObject, Lerp(scaleList[from], scaleList[to], progress));
}

void CommonAnimationSize::Apply(int from, int to, float progress)
{
    if (rtf)
        AnimatedProperty::SetSize(rtf, Lerp(sizeList[from], sizeList[to], progress));
}

void CommonAnimationAlpha::Init(QQuickItem* target)
{
    // Looked up before Add, or the group added here would count as the item's own. The base Init
    // comes last because it applies the start key through cg.
    hadCanvas = CanvasGroup::On(target) != nullptr;
    cg = CanvasGroup::Add(target);
    CommonAnimationBase::Init(target);
}

void CommonAnimationAlpha::Apply(int from, int to, float progress)
{
    if (!cg)
        cg = CanvasGroup::Add(currentObject);
    if (cg)
        cg->setAlpha(float(Lerp(alphaList[from], alphaList[to], progress)));
}

void CommonAnimationAlpha::PlayEndAction()
{
    // The group goes before the end action runs, so the action finds the item fully opaque, even
    // after a fade to 0.
    if (!hadCanvas && currentObject) {
        CanvasGroup::Remove(currentObject);
        cg = nullptr;
    }
    CommonAnimationBase::PlayEndAction();
}

void CommonAnimationColor::Init(QQuickItem* target)
{
    // Set before the base Init, which already applies a key; when null, Apply does nothing.
    graphic = AnimatedProperty::HasColour(target) ? target : nullptr;
    CommonAnimationBase::Init(target);
}

void CommonAnimationColor::Apply(int from, int to, float progress)
{
    if (graphic)
        AnimatedProperty::SetColour(graphic, Lerp(colorList[from], colorList[to], progress));
}

void CommonAnimationFillAmount::Init(QQuickItem* target)
{
    image = AnimatedProperty::HasFill(target) ? target : nullptr;
    CommonAnimationBase::Init(target);
}

void CommonAnimationFillAmount::Apply(int from, int to, float progress)
{
    if (image)
        AnimatedProperty::SetFill(image, float(Lerp(fillAmountList[from], fillAmountList[to], progress)));
}
