#pragma once

#include "platform/devices/ShareSheet.h"
#include "platform/engine/Behaviour.h"

/// The install-attribution service on a scene object, for the pages that ask where the installation came from. The
/// login scene carries it on the object InstallSdk::ObjectName.
class InstallSdk : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString ObjectName = "InstallSdk";

    /// The one on the scene object of that name, if there is one.
    static InstallSdk* Find();

    void Init();
    /// Answers once, while this behaviour lives, with the channel code and the data bound to the link.
    void GetInstall(int timeOutSeconds, std::function<void(const InstallData&)> answer);
    /// Tells the service that this installation has led to a new user.
    void ReportRegister();

private:
    bool m_initialised = false;
};
