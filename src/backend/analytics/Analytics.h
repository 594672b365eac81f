#pragma once

#include "platform/devices/Devices.h"

#include <variant>

/// The analytics service. Until it is started, which needs the user's consent, whatever it is told to send is dropped.
class Analytics : public Device {
public:
    using Value = std::variant<QString, float, int, bool>; ///< A null text is sent without a value.
    using Properties = QList<std::pair<QString, Value>>;

    virtual void Start() = 0;
    virtual void SetLoginId(const QString& id) = 0;

    virtual void Track(const QString& event, const Properties& properties) = 0;
    virtual void StartTimedEvent(const QString& event) = 0;
    /// Tracks the event, with the time since it was started.
    virtual void EndTimedEvent(const QString& event, const Properties& properties) = 0;

    virtual void SetProfile(const Properties& properties) = 0;
    /// Values that the profile already has stay.
    virtual void SetProfileOnce(const Properties& properties) = 0;
    /// Added to every later event.
    virtual void RegisterGlobalProperties(const Properties& properties) = 0;
};
