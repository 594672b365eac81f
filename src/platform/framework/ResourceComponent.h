#pragma once

#include "Framework.h"

/// Loads packaged files by their asset key. Every answer comes in the next frame, and none after the scene has ended.
class ResourceComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    template <typename T>
    using Success = std::function<void(const QString& assetName, const T& asset, float duration)>;
    using Failure = std::function<void(const QString& assetName, const QString& reason)>;

    /// The files are part of the executable, so there is nothing to prepare.
    void InitResources(std::function<void()> onComplete);

    void LoadBinary(const QString& assetName, Success<QByteArray> onSuccess, Failure onFailure = {});
    /// A template arrives as its compiled layout (a QQmlComponent*), a picture as a QImage, any other file as its
    /// QByteArray.
    void LoadAsset(const QString& assetName, Success<QVariant> onSuccess, Failure onFailure = {});

private:
    Routine InNextFrame(std::function<void()> work);
};
