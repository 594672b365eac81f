/*
 * Checks notifications from three sides: registering and sending through the push service, the
 * spans of repeat intervals, and local notifications on the Linux desktop. The push tests run in a
 * stepped scene and read their results from the installed facility or from the tables of a test
 * backend. The desktop tests use a real D-Bus session, on which a Python script plays the service
 * and prints a line for what it is asked. The bus address travels in an environment variable, so
 * it must be set before the process first uses its session bus.
 */
#include "backend/DeploymentSettings.h"
#include "backend/http/HttpClient.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/push/PushNotifications.h"
#include "platform/devices/Notifications.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/SteppedDevice.h"
#include "tests/support/TestBackend.h"

#include <QProcess>

namespace {

class Push : public SteppedDevice {
protected:
    Push()
    {
        // The Linux facility is installed before the scene loads, so the components find it from
        // their start. The cast in Facility() relies on this very type being installed.
        Devices::Install<PushFacility, LinuxPushFacility>();
        LoadSceneWith("Item { objectName: 'PushHost'; PushRegistration {} PushRequestSender {} }");
        Frames();
    }

    static LinuxPushFacility& Facility() { return static_cast<LinuxPushFacility&>(Devices::Get<PushFacility>()); }

    static void SignIn(const QString& phoneNumber)
    {
        GameEntry::UserData->SetUserLoginData({.token = "t", .phoneNumber = phoneNumber, .phoneArea = "86"});
    }
};

TEST_F(Push, RegistersTheLoginNumberOnlyOnceTheUserHasConsented)
{
    SignIn("13800000001");
    // Consent is read from this stored key, so it is removed first. Init must then leave the alias
    // empty although a number is already logged in.
    Preferences::Instance().DeleteKey("PrivacyStr");
    PushRegistration::Instance()->Init();
    EXPECT_FALSE(Facility().HasConsent());
    EXPECT_TRUE(Facility().Alias().isEmpty());

    Preferences::Instance().SetInt("PrivacyStr", 1);
    PushRegistration::Instance()->Init();
    EXPECT_TRUE(Facility().HasConsent());
    EXPECT_EQ(Facility().Alias(), "13800000001");

    // A login without a number registers an empty alias.
    SignIn("");
    PushRegistration::Instance()->Init();
    EXPECT_EQ(Facility().Alias(), "");
}

TEST_F(Push, TheSignedRequestReachesThePushServiceAndAnAlteredOneIsRefused)
{
    TestBackend backend;
    // The address has to be in place before SetNotification, which signs the request and sends it
    // without a further call.
    Deployment().PushServiceAddress = backend.HttpAddress() + "/push-service";
    PushRequestSender* const sender = PushRequestSender::Instance();
    sender->SetNotification("13800000001", 2, 1767225600000, 1, 1, "Time to train", 0);
    // The body in the order of its records, signed with the shipped secret (MD5 worked out apart from this code).
    const QByteArray body =
        R"({"source":"webapi","appkey":"3f2a9c71d04be","pushTarget":{"target":2,"alias":["13800000001"],)"
        R"("appPackages":["com.Korvato.korvato.BrennoltCN"]},"pushNotify":{"plats":[1],"content":"Time to train",)"
        R"("type":1,"taskCron":0,"taskTime":1767225600000,"policy":1}})";
    EXPECT_EQ(sender->sign, "a7036682d1e03492e4e457d616b5ee68");
    ASSERT_TRUE(Eventually([&] { return backend.Table("pushes").size() == 1; }));
    const QJsonObject kept = backend.Table("pushes")[0].toObject();
    EXPECT_EQ(kept["alias"].toString(), "13800000001");
    EXPECT_EQ(kept["body"].toString().toUtf8(), body);

    int status = 0;
    QByteArray altered = body;
    // Both texts are 13 characters long, so the altered body differs from the signed one in
    // content alone, not in length.
    altered.replace("Time to train", "Time to pay!!");
    HttpClient::Post(Deployment().PushServiceAddress + PushRequestSender::CreatePushPath,
                     {"application/json;charset=utf-8", altered}, {{"key", sender->key}, {"sign", sender->sign}},
                     [&status](const HttpResponse& response) { status = response.status; });
    ASSERT_TRUE(Eventually([&] { return status != 0; }));
    EXPECT_EQ(status, 403);
    EXPECT_EQ(backend.Table("pushes").size(), 1);
}

TEST(RepeatInterval, UnitsBecomeTheirSpans)
{
    using namespace std::chrono;
    const std::pair<RepeatInterval, seconds> spans[] = {
        {RepeatInterval::Month, days(30)},         {RepeatInterval::Hour, hours(1)},
        {RepeatInterval::Minute, minutes(1)},      {RepeatInterval::Week, days(7)},
        {RepeatInterval::WeekdayOrdinal, days(7)}, {RepeatInterval::Quarter, days(91)},
        {RepeatInterval::Year, days(1)},           {RepeatInterval::Second, days(1)},
    };
    for (const auto& [unit, span] : spans)
        EXPECT_EQ(NotificationTool::GetTimeInterval(unit), span) << int(unit);
}

/// The desktop's notification service as fake_notifications.py plays it, on a session bus of its own. Qt keeps its
/// first session bus for good, so each test needs a process of its own, as ctest runs them.
class FakeNotifications {
public:
    FakeNotifications()
    {
        m_process.start("dbus-run-session",
                        {"--", "/usr/bin/python3", SourcePath("tests/device/fake_notifications.py")});
        // If the ready line does not come within ten seconds, the constructor throws. The
        // destructor then does not run, and the QProcess member ends the child as it is destroyed.
        if (!Eventually([this] { return !Said("ready ").isEmpty(); }, std::chrono::seconds(10)))
            throw std::runtime_error("The fake notifications did not start: "
                                     + m_process.readAllStandardError().toStdString());
        qputenv("DBUS_SESSION_BUS_ADDRESS", Said("ready ").first().mid(6).toUtf8());
    }

    ~FakeNotifications()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    /// The lines that it has said that start so.
    QStringList Said(const QString& start)
    {
        m_partial += m_process.readAllStandardOutput();
        // Output can arrive cut at any point, so only full lines move to m_lines. If "close 1", a
        // line end and "clo" arrive together, "close 1" is kept as a line and "clo" waits in
        // m_partial for its rest.
        while (m_partial.contains('\n')) {
            const qsizetype end = m_partial.indexOf('\n');
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
        // The pattern is anchored and escaped, since a plain filter would also match inside a
        // line, such as a notification whose title contains "close ".
        return m_lines.filter(QRegularExpression("^" + QRegularExpression::escape(start)));
    }

private:
    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
};

TEST(LinuxLocalNotifications, ShowAtTheirTimeOnTheDesktopServiceAndAreTakenBack)
{
    // The service comes first so that the bus address is set before the notifications connect, and
    // so that it is destroyed after them.
    FakeNotifications service;
    LinuxLocalNotifications notifications;
    notifications.Send(
        {.title = "Training", .text = "Time to move", .smallIcon = "korvato", .largeIcon = "/tmp/a.png"});
    ASSERT_TRUE(Eventually([&] { return service.Said("notify ").size() == 1; }));
    EXPECT_EQ(service.Said("notify "), QStringList{"notify Training|Time to move|korvato|/tmp/a.png"});

    // One to come shows only at its time, and one taken back before it never does.
    notifications.Send({.title = "Later", .fireTime = QDateTime::currentDateTime().addMSecs(300)});
    EXPECT_EQ(service.Said("notify ").size(), 1);
    ASSERT_TRUE(Eventually([&] { return service.Said("notify ").size() == 2; }));
    EXPECT_EQ(service.Said("notify ").last(), "notify Later|||");
    // This one is due in a second, and the last check watches for 1.5 seconds, long enough for it
    // to show if CancelAll had left it waiting. The two already shown are closed by their ids, 1
    // and 2.
    notifications.Send({.title = "Never", .fireTime = QDateTime::currentDateTime().addSecs(1)});
    notifications.CancelAll();
    ASSERT_TRUE(Eventually([&] { return service.Said("close ").size() == 2; }));
    EXPECT_EQ(service.Said("close "), (QStringList{"close 1", "close 2"}));
    EXPECT_FALSE(Eventually([&] { return service.Said("notify ").size() > 2; }, std::chrono::milliseconds(1500)));
}

TEST(LinuxLocalNotifications, WithoutAServiceSayOnceThatNoneCanBeShown)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // The capture starts before the object is made, so a message from its constructor would be
    // counted along with those from the two calls of Send.
    const LogCapture log;
    LinuxLocalNotifications notifications;
    notifications.Send({.title = "Training"});
    notifications.Send({.title = "Training"});
    EXPECT_EQ(log.Lines().filter("No notification can be shown").size(), 1);
}

} // namespace
