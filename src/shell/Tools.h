#pragma once

#include "platform/framework/ResourceComponent.h"

/// Assets, the window and the clipboard. The lines of the 3D skeleton lie with it, in
/// motion/skeleton3d/SkeletonLines.h.
namespace Tools {

// A loader reports a failure only to a caller that asks for it.
void LoadBinary(const QString& assetName, ResourceComponent::Success<QByteArray> onSuccess);
void LoadAssest(const QString& assetName, ResourceComponent::Success<QVariant> onSuccess,
                ResourceComponent::Failure onFailure = {});

void ChangeMainCameraDepth(int depth);
/// Full screen, at a multiple of the resolution that the run began with.
void ChangeResolution(float multiple);
void ChangeResolution(int width, int height);
void CopyText(const QString& text);

} // namespace Tools
