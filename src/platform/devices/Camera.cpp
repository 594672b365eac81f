/*
 * Lists the cameras that Qt Multimedia reports and opens one of them, found by its id, as a
 * stream. Once played, the stream's sink hands over frames, of which the newest is stored and
 * counted. Converting is left to Picture, which compares that count with the number of the frame
 * it converted last, so frames that nobody asks for cost no conversion.
 */
#include "Camera.h"

#include "CameraPicture.h"

#include "platform/engine/Log.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class LinuxCameraStream final : public CameraStream {
public:
    LinuxCameraStream(const QCameraDevice& device, QSize size, int framesPerSecond)
        : m_camera(device)
    {
        m_camera.setCameraFormat(NearestFormat(device, size, framesPerSecond));
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        // Only the latest frame is kept; it is converted when somebody wants to see it.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) {
            m_frame = frame;
            m_size = frame.size();
            ++m_number;
        });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_sink,
                         [](QCamera::Error, const QString& text) { Log::Warning("Camera: " + text); });
    }

    void Play() override { m_camera.start(); }
    void Stop() override { m_camera.stop(); }
    // An active camera counts as playing only once a frame has given m_size a width. Stop leaves
    // m_size alone, so after a restart the camera's being active is enough.
    bool IsPlaying() const override { return m_camera.isActive() && m_size.width() > 0; }
    QSize Size() const override { return m_size; }
    qint64 PictureNumber() const override { return m_number; }

    QImage Picture() const override
    {
        if (m_converted != m_number) {
            // Two pictures in turn: the one handed out last may still be held by a viewer, the other one is free
            // again by then and is written over without taking new memory.
            QImage& next = m_pictures[1 - m_shown];
            // If a viewer still shares this picture, only our reference is dropped and the
            // viewer's pixels stay as they are. Writing into a shared QImage would first copy its
            // old pixels, which are about to be replaced anyway.
            if (!next.isDetached())
                next = QImage();
            // On failure neither index nor number moves: the previous picture is returned again
            // and the next call retries.
            if (CopyCameraPicture(m_frame, next)) {
                m_shown = 1 - m_shown;
                m_converted = m_number;
            }
        }
        return m_pictures[m_shown];
    }

private:
    // The lowest cost wins, and the first of equals. Asked for 1280 by 720 at 30 frames, a format
    // of that size at 15 costs 150, while 640 by 480 at 30 costs 640 + 240 = 880, so the size is
    // kept and the rate gives way. A device that lists no formats yields a default QCameraFormat.
    static QCameraFormat NearestFormat(const QCameraDevice& device, QSize size, int framesPerSecond)
    {
        QCameraFormat best;
        double bestCost = std::numeric_limits<double>::max();
        for (const QCameraFormat& format : device.videoFormats()) {
            const double cost = std::abs(format.resolution().width() - size.width())
                              + std::abs(format.resolution().height() - size.height())
                              + 10 * std::abs(format.maxFrameRate() - float(framesPerSecond));
            if (cost < bestCost) {
                best = format;
                bestCost = cost;
            }
        }
        return best;
    }

    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    QVideoFrame m_frame;
    QSize m_size;
    qint64 m_number = 0;
    mutable QImage m_pictures[2];
    mutable int m_shown = 0;
    // The m_number that m_pictures[m_shown] was made from. Both start at 0, so before the first
    // frame Picture converts nothing and returns a null image.
    mutable qint64 m_converted = 0;
};

} // namespace

bool Camera::Connected()
{
    return !::Devices::Get<Camera>().Devices().empty();
}

std::vector<CameraDevice> LinuxCamera::Devices() const
{
    std::vector<CameraDevice> devices;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        devices.push_back(
            {QString::fromUtf8(device.id()), device.description(), device.position() == QCameraDevice::FrontFace});
    return devices;
}

std::unique_ptr<CameraStream> LinuxCamera::Open(const CameraDevice& wanted, QSize size, int framesPerSecond)
{
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (QString::fromUtf8(device.id()) == wanted.id)
            return std::make_unique<LinuxCameraStream>(device, size, framesPerSecond);
    }
    return nullptr;
}
