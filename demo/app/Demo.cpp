#include "Demo.h"

#include "devices/SimulatedWallet.h"
#include "shell/forms/UIStack.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "shell/forms/UIFormAssetNames.h"

#include "app/DeploymentFile.h"
#include "demo/camera/SimulatedCamera.h"
#include "demo/standin/BackendCommand.h"
#include "demo/standin/BackendControl.h"
#include "demo/standin/BackendProcess.h"
#include "gallery/Gallery.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/SystemServices.h"
#include "script/ScriptRunner.h"

#include <QStandardPaths>

namespace {

/// The demo's backend is on this computer, so the network counts as up unless a script takes it down. A script never
/// starts another program.
class DemoSystemServices final : public LinuxSystemServices {
public:
    explicit DemoSystemServices(bool scripted)
        : m_scripted(scripted)
    {
    }

    NetworkReachability Reachability() const override
    {
        return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }

    bool OpenUrl(const QUrl& url) override
    {
        lastOpened = url;
        return m_scripted || LinuxSystemServices::OpenUrl(url);
    }

    bool online = true;
    QUrl lastOpened;

private:
    const bool m_scripted;
};

DemoSystemServices& System()
{
    return static_cast<DemoSystemServices&>(Devices::Get<SystemServices>());
}

/// The drawn performer's camera; throws while the webcam is used.
SimulatedCamera& Simulated()
{
    auto* const camera = dynamic_cast<SimulatedCamera*>(&Devices::Get<Camera>());
    if (!camera)
        throw Error("The webcam is in use: start the demo with --camera to steer the drawn performer");
    return *camera;
}

DeploymentSettings SettingsFor(const QString& backendAddress)
{
    DeploymentSettings settings = ReadDeploymentFile(DefaultDeploymentFile());
    settings.KorvatoWebApiAddrSetting.Addrs = {
        {true, "Demo", backendAddress, BackendProcess::WebSocketAddressOf(backendAddress)}};
    settings.AnalyticsAddress = BackendProcess::AnalyticsAddressOf(backendAddress);
    // The stand-in serves the partner's page too.
    settings.ZmkUrl = backendAddress + "/pages/partner.html";
    settings.TrustedWebHosts << QUrl(backendAddress).host();
    return settings;
}

/// The courses made at build time lie in a folder beside the executables. A build without them still runs, with
/// the backend's own few fixtures.
QStringList DemoCatalogueArguments()
{
    const QString catalogue = QCoreApplication::applicationDirPath() + "/content/catalogue.json";
    if (!QFileInfo::exists(catalogue)) {
        Log::Warning("No demo courses at " + catalogue);
        return {};
    }
    return {"--catalogue", QFileInfo(catalogue).canonicalFilePath()};
}

} // namespace

Demo::Demo(const DemoOptions& options)
    : m_dataFolder(DataFolder(options))
    , m_backend(options.backendAddress.isEmpty()
                    ? std::make_unique<BackendProcess>(m_dataFolder + "/backend", DemoCatalogueArguments())
                    : nullptr)
    , m_backendAddress(m_backend ? m_backend->HttpAddress() : options.backendAddress)
    , m_app(SettingsFor(m_backendAddress),
            {.folders = AppFolders::Below(m_dataFolder), .fixedWindow = options.scripted})
{
    Assets::Instance().Add(GalleryLayouts());
    Devices::Install<SystemServices, DemoSystemServices>(options.scripted);
    // A script keeps the clips that it saves in its own profile, out of the user's videos.
    if (options.scripted)
        Devices::Install<Gallery, LinuxGallery>(m_dataFolder + "/Videos");
    Assets::Instance().Add(
        {{AssetKind::Popup, SimulatedWalletHost::PopupName, "Korvato/Demo/devices/SimulatedWalletPopup.qml"}});
    Devices::Install<HostBridge>([address = m_backendAddress] {
        return std::make_unique<SimulatedWalletHost>(
            address, [](const QString& textKey) { GameEntry::UIStack->ShowToastPopWidthLocalText(textKey); });
    });

    // A script always sees the drawn performer, and so does a desk without a webcam.
    if (options.scripted || !options.camera.isEmpty() || LinuxCamera().Devices().empty()) {
        Devices::Install<Camera, SimulatedCamera>();
        if (!options.camera.isEmpty())
            Simulated().SetMode(options.camera.split(' ', Qt::SkipEmptyParts));
    }
}

Demo::~Demo() = default;

QString Demo::DataFolder(const DemoOptions& options) const
{
    if (!options.dataFolder.isEmpty())
        return options.dataFolder;
    if (options.scripted)
        return m_freshFolder.path();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvato-demo";
}

void Demo::AddCommands(ScriptRunner& runner)
{
    runner.Add("backend", [this](const ScriptLine& line) {
        const QString output = RunBackendCommand(line.Rest(1), BackendControl(m_backendAddress), m_backend.get());
        if (!output.isEmpty())
            ScriptRunner::Print(output);
    });
    runner.Add("camera", [](const ScriptLine& line) { Simulated().SetMode(line.Rest(1).split(' ')); });
    runner.Add("network", [](const ScriptLine& line) { System().online = line.Choice(1, {"off", "on"}) == 1; });
    // As a course card would: the course details of the course with that uuid, over the showing pages.
    runner.Add("course", [&runner](const ScriptLine& line) {
        struct Answer {
            bool answered = false;
            std::optional<CourseToShowInfo> card;
        };
        // Shared with the callbacks, which may come after a wait that gave up.
        const auto answer = std::make_shared<Answer>();
        KorvatoWebAPI::GetCourseToShowInfoFormCourseUuid(
            line.Word(1),
            [answer](const CourseToShowListInfo& reply) {
                answer->answered = true;
                if (!reply.data.isEmpty())
                    answer->card = reply.data.first();
            },
            [answer](const ResponseData&) { answer->answered = true; });
        if (!runner.WaitUntil([answer] { return answer->answered; }) || !answer->card)
            throw Error("there is no such course");
        using namespace UIFormAssetNames;
        if (GameEntry::UIStack->PushAndOpen(GetAssetBundleName(View_CourseDetails), *answer->card) == 0)
            throw Error("the form cannot be opened");
        runner.Settle();
    });
    runner.Add("opened", [&runner](const ScriptLine& line) {
        if (!runner.WaitUntil([&] { return System().lastOpened.toString().contains(line.Word(1)); }))
            throw Error(QString("the system was last handed \"%1\"").arg(System().lastOpened.toString()));
    });
}
