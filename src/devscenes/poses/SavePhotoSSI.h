#pragma once

#include "PoseFeed.h"
#include "motion/overlays/DrawBonesUI.h"
#include "motion/previews/CameraPreviews.h"

#include <chrono>

/// Captures poses to files: it shows the camera's picture with the skeleton of the last pose over it, and Return
/// writes that pose (null when nobody was seen) as JSON to a new file "PhotoSSI_" + the file time + ".txt" of the
/// folder.
class SavePhotoSSI : public PoseFeed {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString saveDirectory MEMBER SaveDirectory)
    Q_PROPERTY(DrawBones* drawbones MEMBER drawbones)
    Q_PROPERTY(CameraPicture* rawImage MEMBER RawImage)
    /// The path of the last file written, and why the last capture was not written; empty when none.
    OBSERVABLE(QString, lastFile, setLastFile)
    OBSERVABLE(QString, failure, setFailure)
    /// Whether the last file written holds nobody.
    OBSERVABLE(bool, lastFileEmpty, setLastFileEmpty, false)

public:
    explicit SavePhotoSSI(QObject* parent = nullptr);

    /// Writes the kept pose under the file time of `now`.
    void Capture(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    QString SaveDirectory;
    Korvato::PhotoSSIPtr PhotoSSIData;
    QPointer<DrawBones> drawbones;
    QPointer<CameraPicture> RawImage;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnCatchPose(const OnCatchPoseEvent& event) override;

private:
    /// Return went down in a frame without a pose: the next pose is written.
    bool m_capturePending = false;
    bool m_capturedThisFrame = false;
};
