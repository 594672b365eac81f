#pragma once

#include "motion/model/SSIData.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

/// Plays a reference clip as a skeleton: the file `path` read as a reference pose document, its key points turned
/// from pixels of a 640 by 480 picture into shares of it, and its frames drawn on VideoDraw in the order of their
/// stamps, each at its time, over and over.
class DrawVideoSSI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(DrawBones* videoDraw MEMBER VideoDraw)
    /// The frames read; 0 when the file is missing or holds none.
    OBSERVABLE(int, frameCount, setFrameCount, 0)
    /// The stamp of the frame shown.
    OBSERVABLE(QString, stamp, setStamp)
    OBSERVABLE(bool, missing, setMissing, false)

public:
    explicit DrawVideoSSI(QObject* parent = nullptr);

    static constexpr float PictureWidth = 640;
    static constexpr float PictureHeight = 480;

    /// Every key point's x divided by 640 and y by 480.
    static void ToShares(Korvato::SSIData& data);

    QString path;
    Korvato::SSIData SSIData;
    QPointer<DrawBones> VideoDraw;

protected:
    void Start() override;
    void Update() override;

private:
    struct Frame {
        float time;
        QString stamp;
        const Korvato::SSIData::SSIInternalData* pose;
    };
    /// In the order of their stamps.
    std::vector<Frame> m_frames;
    float m_startTime = 0;
};
