#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneCamera.h"

#include <QPointer>

/// Stands in front of its camera and takes, every frame, the size at which a picture of 640 by 480 covers all that the
/// camera sees at its distance, whether the camera is orthographic or perspective. Its object shows it so.
class MeshTest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneCamera* camera READ camera WRITE setCamera)
    Q_PROPERTY(float distance MEMBER m_distance NOTIFY distanceChanged)
    /// In world units.
    Q_PROPERTY(QSizeF worldSize READ worldSize NOTIFY worldSizeChanged)

public:
    static constexpr QSizeF Picture{640, 480};

    using Behaviour::Behaviour;

    SceneCamera* camera() const { return m_camera; }
    void setCamera(SceneCamera* camera) { m_camera = camera; }
    QSizeF worldSize() const { return m_worldSize; }

    /// The least size of the picture's shape that covers the view.
    static QSizeF Cover(QSizeF view);

signals:
    void distanceChanged();
    void worldSizeChanged();

protected:
    void LateUpdate() override;

private:
    QPointer<SceneCamera> m_camera;
    float m_distance = 10;
    QSizeF m_worldSize;
};
