/*
 * Carries out host calls with desktop programs and facts about the computer. Call picks the action
 * by method name and reports through SendMessage, which finds the scene object in a later turn of
 * the event loop and invokes the method on its behaviours. CallStatic sends nothing back; it uses
 * the notice when no program could be started. Both throw to the caller at once for a method they
 * do not know.
 */
#include "HostBridge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/Texts.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QLatin1String Receiver("AndroidCommunicate");
const QLatin1String PaymentReceiver("ALiPayMobileCall");

/// Starts the first of the commands that is installed.
bool StartAny(const QList<QStringList>& commands)
{
    // Stops at the first program that starts; one that is installed but fails to start gives the
    // next its turn. Each command needs at least its program name.
    return std::ranges::any_of(commands, [](const QStringList& command) {
        const QString program = QStandardPaths::findExecutable(command.first());
        return !program.isEmpty() && QProcess::startDetached(program, command.mid(1));
    });
}

bool OpenSystemSettings()
{
    return StartAny({{"gnome-control-center"}, {"systemsettings"}, {"xfce4-settings-manager"}});
}

bool OpenScreenCast()
{
    return StartAny({{"gnome-network-displays"}});
}

bool OpenSettingsAction(const QString& action)
{
    // Only the end is compared, so "android.settings.CAST_SETTINGS" matches. An action that fits
    // neither ending opens the general settings.
    if (action.endsWith(".CAST_SETTINGS"))
        return OpenScreenCast();
    if (action.endsWith(".BLUETOOTH_SETTINGS"))
        return StartAny(
            {{"gnome-control-center", "bluetooth"}, {"systemsettings", "kcm_bluetooth"}, {"blueman-manager"}});
    return OpenSystemSettings();
}

QString HardwareFact(const QString& name)
{
    QFile file("/sys/class/dmi/id/" + name);
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : "unknown";
}

QString SystemFact(const QString& question)
{
    // A locale of "de_DE" gives "de".
    if (question == "getSystemLanguage")
        return QLocale::system().name().section('_', 0, 0);
    if (question == "getSystemVersion")
        return QSysInfo::prettyProductName();
    if (question == "getSystemModel")
        return HardwareFact("product_name");
    if (question == "getDeviceBrand")
        return HardwareFact("sys_vendor");
    throw Error("The host cannot answer " + question);
}

Error NoSuchMethod(const HostObject& object, const QString& method)
{
    return Error(QString("The host has no method %1.%2").arg(object.className, method));
}

} // namespace

void HostBridge::SendMessage(const QString& objectName, const QString& method, const QString& text)
{
    // The strings are captured by value, since the caller's may be gone when the timer fires. With
    // the engine as context, the message is dropped if the engine is destroyed first.
    QTimer::singleShot(0, &Engine::Instance(), [=] {
        const QByteArray name = method.toLatin1();
        bool received = false;
        for (Behaviour* behaviour : BehavioursIn(FindObject(objectName))) {
            // The signature must match exactly: a method that takes another type, or that Qt's
            // meta-object system does not know, is passed over.
            if (behaviour->metaObject()->indexOfMethod(name + "(QString)") >= 0)
                Guard([&] { received = QMetaObject::invokeMethod(behaviour, name, Q_ARG(QString, text)); });
        }
        if (!received)
            Log::Warning(QString("Nothing on \"%1\" took the host's message %2").arg(objectName, method));
    });
}

LinuxHostBridge::LinuxHostBridge(DeviceNotice notice)
    : m_notice(std::move(notice))
{
}

HostObject LinuxHostBridge::CurrentActivity()
{
    return {"desktop"};
}

HostObject LinuxHostBridge::CreateObject(const QString& className)
{
    return {className};
}

void LinuxHostBridge::Call(const HostObject& object, const QString& method, const QVariantList& arguments)
{
    // Without arguments this is an empty string, for which CallSetting opens the general settings.
    const QString argument = arguments.value(0).toString();
    if (method == "CallSetting")
        SendMessage(Receiver, "AndroidLog", (OpenSettingsAction(argument) ? "Opened " : "Unavailable: ") + argument);
    else if (method == "GetSystem")
        SendMessage(Receiver, "AndroidReturnSystemData", SystemFact(argument));
    else if (method == "aliPay")
        // No payment service stands behind a desktop: every payment fails, and says so in the service's own form.
        SendMessage(PaymentReceiver, "AliPayResult",
                    "resultStatus={4000};memo={No payment service is available on this computer};result={}");
    else
        throw NoSuchMethod(object, method);
}

void LinuxHostBridge::CallStatic(const HostObject& object, const QString& method, const QVariantList&)
{
    if (method == "OpenSettings") {
        if (!OpenSystemSettings())
            m_notice(TEXT_KEY("System settings cannot be opened from here"));
    } else if (method == "OpenCastPage") {
        if (!OpenScreenCast())
            m_notice(TEXT_KEY("Screen casting is not available on this computer"));
    } else {
        throw NoSuchMethod(object, method);
    }
}
