#pragma once

#include "PoseFeed.h"
#include "motion/model/PoseData.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

/// Whether a pose matches a stored one: every bone of the whole body, or of the upper body, scores at least DstScore
/// by its angle against the stored pose's. With DebugDraw it draws the stored pose and, coloured by the scores, the
/// pose compared.
class StaticPoseMatch : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fullBody MEMBER FullBody)
    Q_PROPERTY(float dstScore MEMBER DstScore)
    Q_PROPERTY(QString dstPoseJson MEMBER _dstPoseJson)
    Q_PROPERTY(bool debugDraw MEMBER DebugDraw)
    Q_PROPERTY(DrawBones* srcDrow MEMBER SrcDrow)
    Q_PROPERTY(DrawBones* dstDrow MEMBER DstDrow)
    /// The stored pose's name, as the scene shows it.
    Q_PROPERTY(QString name MEMBER name)
    /// Whether the stored pose was read; a capture of nobody, or a text that is no pose, leaves none.
    OBSERVABLE(bool, hasPose, setHasPose, false)
    /// The stored text is JSON null: nobody was seen when it was captured.
    OBSERVABLE(bool, storedNobody, setStoredNobody, false)
    OBSERVABLE(bool, matched, setMatched, false)
    /// Whether the last pose compared held a person.
    OBSERVABLE(bool, compared, setCompared, false)

public:
    using Behaviour::Behaviour;

    /// The pose of a text; none for JSON null, a text that is not JSON or a record that lacks a pose's points and
    /// bones.
    static Korvato::PhotoSSIPtr Parse(const QByteArray& json);

    /// False for no pose, and while there is no stored pose to compare with.
    bool Match(const Korvato::PhotoSSIData* pose);

    bool FullBody = false;
    float DstScore = 0.7f;
    QString _dstPoseJson;
    Korvato::PhotoSSIPtr _dstPhotoSSI;
    bool DebugDraw = true;
    QPointer<DrawBones> SrcDrow;
    QPointer<DrawBones> DstDrow;
    QString name;

protected:
    void Awake() override;

private:
    void DrawStored();
};

/// Matches each pose of its source against every stored pose, in order. It makes a row from the template
/// "StaticPoseMatchRow" under `rowParent` for each capture of its folder, newest first, and each stored pose of the
/// build.
class StaticPoseMatchControl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PoseFeed* source MEMBER Source)
    Q_PROPERTY(QString captureFolder MEMBER CaptureFolder)
    Q_PROPERTY(QQuickItem* rowParent MEMBER RowParent)
    OBSERVABLE(int, poseCount, setPoseCount, 0)
    /// The newest capture's name, and whether it matches now.
    OBSERVABLE(QString, latestCapture, setLatestCapture)
    OBSERVABLE(bool, latestMatched, setLatestMatched, false)

public:
    explicit StaticPoseMatchControl(QObject* parent = nullptr);

    void Ins_OnPhotoPose(const Korvato::PhotoSSIPtr& pose);

    std::vector<QPointer<StaticPoseMatch>> poses;
    QPointer<PoseFeed> Source;
    QString CaptureFolder;
    QPointer<QQuickItem> RowParent;

protected:
    void Start() override;

private:
    QPointer<StaticPoseMatch> m_latest;
};
