#pragma once

#include "Devices.h"

#include <QImage>

/// One camera of the device.
struct CameraDevice {
    QString id;
    QString name;
    bool isFrontFacing = false;

    bool operator==(const CameraDevice&) const = default;
};

/// The live picture of one opened camera. Its size is 0 by 0 until the first picture has arrived.
class CameraStream {
public:
    virtual ~CameraStream() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual QSize Size() const = 0;
    /// The rows come bottom first.
    virtual bool VerticallyMirrored() const { return false; }
    /// Counts the pictures, so that a viewer repaints only when there is a new one.
    virtual qint64 PictureNumber() const = 0;
    /// The latest picture, four bytes to a pixel (R, G, B and one that is ignored). Null before the first.
    virtual QImage Picture() const = 0;
};

/// The cameras of the device.
class Camera : public Device {
public:
    virtual std::vector<CameraDevice> Devices() const = 0;
    /// Opens the camera at the size and rate that come nearest; it starts when it is played. None for a device that
    /// is gone.
    virtual std::unique_ptr<CameraStream> Open(const CameraDevice& device, QSize size, int framesPerSecond) = 0;

    /// Whether the installed camera device has any camera at all now.
    static bool Connected();
};

/// The cameras that Qt Multimedia finds.
class LinuxCamera final : public Camera {
public:
    std::vector<CameraDevice> Devices() const override;
    std::unique_ptr<CameraStream> Open(const CameraDevice& device, QSize size, int framesPerSecond) override;
};
