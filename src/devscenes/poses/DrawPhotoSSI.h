#pragma once

#include "motion/model/PoseData.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

/// While Rotate is set, turns its object by -10 degrees a frame about the axis that faces the viewer, counted with y
/// upward: clockwise on the screen.
class RotateTool : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(bool, rotate, setRotate, false)

public:
    using Behaviour::Behaviour;

    static constexpr float DegreesPerFrame = -10;

protected:
    void Update() override;
};

/// Shows a stored pose: the text asset `textAsset` read into PhotoSSIData and drawn on PhotoDraw. The scene offers
/// the stored poses to choose from: the captures of its folder, newest first, then those of the build.
class DrawPhotoSSI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textAsset READ textAsset WRITE setTextAsset NOTIFY textAssetChanged)
    Q_PROPERTY(DrawBones* photoDraw MEMBER PhotoDraw)
    Q_PROPERTY(RotateTool* rotateTool MEMBER rotateTool)
    Q_PROPERTY(QString captureFolder MEMBER CaptureFolder)
    /// The names of the stored poses, and which of them is shown (-1: another asset, or none).
    OBSERVABLE(QStringList, choices, setChoices)
    OBSERVABLE(int, chosen, setChosen, -1)
    enum class State { None, Shown, Missing, Nobody, Unreadable };
    Q_ENUM(State)
    OBSERVABLE(State, state, setState, State::None)

public:
    explicit DrawPhotoSSI(QObject* parent = nullptr);

    QString textAsset() const { return m_textAsset; }
    /// Reads and shows that asset once started.
    void setTextAsset(const QString& asset);
    Q_INVOKABLE void choose(int index);

    Korvato::PhotoSSIPtr PhotoSSIData;
    QPointer<DrawBones> PhotoDraw;
    QPointer<RotateTool> rotateTool;
    QString CaptureFolder;

signals:
    void textAssetChanged();

protected:
    void Start() override;

private:
    void Show();
    void Draw();

    QString m_textAsset;
    QStringList m_assets;
    bool m_started = false;
};
