#pragma once

#include "motion/model/PoseData.h"
#include "platform/framework/Framework.h"
#include "platform/framework/forms/PageState.h"

#include <QColor>
#include <QImage>

class QPainter;
class QSvgRenderer;

/// One skeleton of the replay overlay, as it was last drawn: its points from 0 to 1 across its picture, y downward.
struct ReplaySkeleton {
    void Draw(const Korvato::KeyPoints& keyPoints, bool flipX, bool flipY);

    Korvato::KeyPoints points;
    bool shown = true;
};

/// One picture of the replay overlay, taken on the main thread and painted on any: everything it shows is copied in.
class ReplayPicture {
public:
    QImage Paint() const;

private:
    friend class ReplayCameraComponent;

    void PaintCamera(QPainter& painter, const QRectF& area) const;
    void PaintHeader(QPainter& painter, const QRectF& area, double unit) const;
    void PaintMark(QPainter& painter, const QRectF& area, double unit) const;
    void PaintCard(QPainter& painter, const QRectF& area, double unit, const QString& caption,
                   const std::vector<std::pair<const ReplaySkeleton*, QColor>>& skeletons) const;
    void PaintNumber(QPainter& painter, const QRectF& area, double unit, const QString& value, const QString& caption,
                     const QString& unitName) const;
    void PaintSkeleton(QPainter& painter, const Korvato::KeyPoints& points, const QTransform& place, QColor colour,
                       double width, double head) const;

    QSize m_size;
    ReplaySkeleton CameraDraw;
    ReplaySkeleton VideoDraw;
    ReplaySkeleton PsVideoDraw;
    ReplaySkeleton PsCameraDraw;
    /// The camera's picture; null: none to show.
    QImage m_camera;
    bool m_cameraUpsideDown = false;
    bool m_mirrored = false;
    QImage m_avatar;
    /// The product mark, drawn at the size it is shown at.
    QImage m_mark;
    QString m_userName;
    QString m_kcal;
    QString m_accuracy;
    struct Words {
        QString coach, pair, calories, kcal, accuracy, product;
    } m_words;

    QColor m_ground;
    QColor m_surface;
    QColor m_raised;
    QColor m_scrim;
    QColor m_accent;
    QColor m_reference;
    QColor m_text;
    QColor m_textSecondary;
    int m_fontCaption = 0;
    int m_fontHeading = 0;
    int m_fontHeadline = 0;
    int m_space = 0;
    int m_radius = 0;
    int m_stroke = 0;
};

/// The picture that replay clips record: the front camera with the user's skeleton, the reference skeleton, the two
/// laid over each other once the user's is brought to the reference's size and place, and the user's head picture,
/// nick name, calories and accuracy. It is painted into a picture of its own, not onto the screen, and its object is
/// shown while a clip records.
class ReplayCameraComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, Icon)
    UI_FIELD(TextState, UserName)
    UI_FIELD(TextState, Kcal)
    UI_FIELD(TextState, Accuracy)
    // The look, from the scene.
    Q_PROPERTY(QString korvatoIcon MEMBER KorvatoIcon)
    Q_PROPERTY(QColor ground MEMBER m_ground)
    Q_PROPERTY(QColor surface MEMBER m_surface)
    Q_PROPERTY(QColor raised MEMBER m_raised)
    Q_PROPERTY(QColor scrim MEMBER m_scrim)
    Q_PROPERTY(QColor accent MEMBER m_accent)
    Q_PROPERTY(QColor reference MEMBER m_reference)
    Q_PROPERTY(QColor text MEMBER m_text)
    Q_PROPERTY(QColor textSecondary MEMBER m_textSecondary)
    Q_PROPERTY(int fontCaption MEMBER m_fontCaption)
    Q_PROPERTY(int fontHeading MEMBER m_fontHeading)
    Q_PROPERTY(int fontHeadline MEMBER m_fontHeadline)
    Q_PROPERTY(int space MEMBER m_space)
    Q_PROPERTY(int radius MEMBER m_radius)
    Q_PROPERTY(int stroke MEMBER m_stroke)

public:
    explicit ReplayCameraComponent(QObject* parent = nullptr);
    ~ReplayCameraComponent() override;

    /// Shows the pose service's camera picture, and the object.
    void StartReplay();
    void StopReplay();
    bool IsShown() const;

    /// One pose: the user's skeleton, the reference's, and the pair. The user's points are moved onto the reference
    /// in place, so that every holder of the pose sees them moved. Either may be missing; a skeleton given none keeps
    /// its last drawing.
    void DrawBones(const Korvato::KeyPoints* videoKeyPoint, Korvato::KeyPoints* cameraKeyPoint);
    /// The bones keep their colours whatever the score.
    void SetBoneColor(const Korvato::AnglesScore&) {}

    /// Scales the user's pose to the reference's torso length, from hip centre to mid-shoulder, and moves its hip
    /// centre onto the reference's. Nothing for poses too short to have hips, or a user's torso of no length.
    static void NormalizeOntoReference(const Korvato::KeyPoints* reference, Korvato::KeyPoints* user);

    /// The overlay as it stands, at that size, to be painted now or on another thread.
    ReplayPicture Picture(QSize size) const;
    /// The overlay as it stands, at that size.
    QImage Render(QSize size) const { return Picture(size).Paint(); }

    ReplaySkeleton CameraDraw;
    ReplaySkeleton VideoDraw;
    ReplaySkeleton PsVideoDraw;
    ReplaySkeleton PsCameraDraw;
    /// The product mark, an SVG file.
    QString KorvatoIcon;

protected:
    void Awake() override;

private:
    /// The camera picture is shown from StartReplay on.
    bool _cameraImg = false;
    std::unique_ptr<QSvgRenderer> m_mark;
    /// The mark as last drawn, at its size.
    mutable QImage m_markPicture;

    QColor m_ground;
    QColor m_surface;
    QColor m_raised;
    QColor m_scrim;
    QColor m_accent;
    QColor m_reference;
    QColor m_text;
    QColor m_textSecondary;
    int m_fontCaption = 34;
    int m_fontHeading = 48;
    int m_fontHeadline = 84;
    int m_space = 24;
    int m_radius = 32;
    int m_stroke = 4;
};
