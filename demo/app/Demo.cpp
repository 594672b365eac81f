#include "Demo.h"

#include "devices/SimulatedGallery.h"
#include "devices/SimulatedWallet.h"
#include "shell/forms/UIStack.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "shell/forms/UIFormAssetNames.h"

#include "app/DeploymentFile.h"
#include "demo/belt/SimulatedBluetoothCentral.h"
#include "demo/camera/SimulatedCamera.h"
#include "demo/hand/WallPerformer.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "demo/standin/BackendCommand.h"
#include "demo/standin/BackendControl.h"
#include "demo/standin/BackendProcess.h"
#include "gallery/Gallery.h"
#include "games/SummarySample.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"
#include "platform/devices/AppLinks.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/Screen.h"
#include "script/GameHandCommands.h"
#include "script/ScriptRunner.h"
#include "shell/data/DataNodeVariables.h"
#include "training/video/VideoManager.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

/// The coach's joints at the playing video's time, from the reference motion that motion-sensing training holds, which
/// it has mirrored already: what a user who mirrors the coach would do. None while no course video plays.
std::optional<Joints> MirroredCoach()
{
    VideoManager* video = GameEntry::Video.get();
    const std::shared_ptr<DetectRedis>* reference = GameEntry::DataNode.get() ? VarDetectRedis::Get() : nullptr;
    if (!video || !reference || !*reference || video->length() <= 0)
        return std::nullopt;
    // Reference frames come every 100 ms; the performer moves smoothly between them.
    const double time = video->time();
    const double first = std::floor(time * 10) / 10;
    const auto frameAt = [&](double at) {
        return Korvato::EngineUtils::GetSSIFromVideoSSI(reference->get(),
                                                        Korvato::EngineUtils::CvtTime2String(float(at)));
    };
    const SSIModel* from = frameAt(first);
    const SSIModel* to = frameAt(first + 0.1);
    if (!from)
        from = to;
    if (!to)
        to = from;
    // Between units, the last frame before or the first after within a second.
    for (double step = 0.1; !from && step <= 1.0; step += 0.1) {
        from = to = frameAt(first - step);
        if (!from)
            from = to = frameAt(first + step);
    }
    if (!from || from->keypoints.size() != Joints().size() || to->keypoints.size() != Joints().size())
        return std::nullopt;
    const double share = std::clamp((time - first) * 10, 0.0, 1.0);
    Joints joints;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const auto& a = from->keypoints[i];
        const auto& b = to->keypoints[i];
        joints[i] = QPointF(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share);
    }
    return joints;
}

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
    settings.PushServiceAddress = backendAddress + "/push-service";
    // The stand-in serves the partner's page too.
    settings.ZmkUrl = backendAddress + "/pages/partner.html";
    settings.ExamFailureUrl = backendAddress + "/pages/exam-failed.html";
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

/// A new user of the demo sees the beginner's guide; a script asks for it (backend newcomers guide=1).
QStringList NewcomerArguments(const DemoOptions& options)
{
    return options.scripted ? QStringList() : QStringList{"--newcomer-guide", "1"};
}

} // namespace

Demo::Demo(const DemoOptions& options)
    : m_dataFolder(DataFolder(options))
    , m_backend(options.backendAddress.isEmpty() ? std::make_unique<BackendProcess>(
                    m_dataFolder + "/backend", DemoCatalogueArguments() + NewcomerArguments(options))
                                                 : nullptr)
    , m_backendAddress(m_backend ? m_backend->HttpAddress() : options.backendAddress)
    , m_app(SettingsFor(m_backendAddress),
            {.folders = AppFolders::Below(m_dataFolder), .fixedWindow = options.scripted})
{
    Assets::Instance().Add(GalleryLayouts());
    Assets::Instance().Add({{AssetKind::Scene, SummarySample::SceneName, "Korvato/Demo/games/SummarySampleScene.qml"}});
    Devices::Install<SystemServices, DemoSystemServices>(options.scripted);
    // A script keeps the clips that it saves in its own profile, out of the user's videos, and picks the demo's
    // pictures without a chooser.
    if (options.scripted)
        Devices::Install<Gallery, SimulatedGallery>(SimulatedGallery::ContentPictures("png"), m_dataFolder + "/Videos");
    Assets::Instance().Add(
        {{AssetKind::Popup, SimulatedWalletHost::PopupName, "Korvato/Demo/devices/SimulatedWalletPopup.qml"}});
    Devices::Install<HostBridge>([address = m_backendAddress] {
        return std::make_unique<SimulatedWalletHost>(
            address, [](const QString& textKey) { GameEntry::UIStack->ShowToastPopWidthLocalText(textKey); });
    });

    // A script cannot listen: it keeps a list of the sounds instead.
    if (options.scripted)
        Devices::Install<SoundPlayer, SimulatedSoundPlayer>();

    // A desk seldom has a belt: the demo's is always there, at a steady rate.
    Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();

    // A script always sees the drawn performer, and so does a desk without a webcam. In a game it reaches for the
    // mouse; in the camera mode "wall" it takes the pose of each wall of the rhythm game.
    m_hand = std::make_unique<PerformerHand>(Screen::Instance().Window());
    if (options.scripted || !options.camera.isEmpty() || LinuxCamera().Devices().empty()) {
        Devices::Install<Camera>([hand = m_hand.get()] {
            auto camera = std::make_unique<SimulatedCamera>();
            camera->coach = [](double) { return MirroredCoach(); };
            camera->hand = [hand] { return hand->Aim(); };
            camera->wall = [] { return WallPerformer::Now(); };
            return camera;
        });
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
    // As the desktop hands the running app a link.
    runner.Add("link", [](const ScriptLine& line) {
        if (line.Rest(1).isEmpty())
            throw Error("link takes a link");
        AppLinks::Instance().Deliver(line.Rest(1));
    });
    runner.Add("camera", [](const ScriptLine& line) { Simulated().SetMode(line.Rest(1).split(' ')); });
    // Waits until the drawn performer's camera is streaming to the app, or no longer is.
    runner.Add("webcam", [&runner](const ScriptLine& line) {
        const bool on = line.Choice(1, {"off", "on"}) == 1;
        if (!runner.WaitUntil([on] { return (Simulated().playing > 0) == on; }))
            throw Error(on ? "the camera is not streaming" : "the camera is still streaming");
    });
    // Waits until a piece of music plays, or none does, on a script's sound output.
    runner.Add("music", [&runner](const ScriptLine& line) {
        const bool playing = line.Choice(1, {"stopped", "playing"}) == 1;
        const auto* const sound = dynamic_cast<const SimulatedSoundPlayer*>(&Devices::Get<SoundPlayer>());
        if (!sound)
            throw Error("music needs a script's simulated sound output");
        if (!runner.WaitUntil([sound, playing] { return sound->Record().MusicPlaying() == playing; }))
            throw Error(playing ? "no music plays" : "music still plays");
    });
    AddGameHandCommands(runner, *m_hand);
    // What the next pick of a picture hands back: a file, or nothing as when the user cancels.
    runner.Add("gallery", [](const ScriptLine& line) {
        auto* const gallery = dynamic_cast<SimulatedGallery*>(&Devices::Get<Gallery>());
        if (!gallery)
            throw Error("gallery needs a script's simulated gallery");
        if (line.Word(1) == "cancel")
            gallery->SetNextPick({});
        else if (line.Word(1) == "pick" && QFileInfo::exists(line.Rest(2)))
            gallery->SetNextPick(QFileInfo(line.Rest(2)).absoluteFilePath());
        else
            throw Error("gallery takes cancel, or pick and a picture file that exists");
    });
    // A rate for the simulated belt, or "off" to take it away.
    runner.Add("belt", [](const ScriptLine& line) {
        auto& central = static_cast<SimulatedBluetoothCentral&>(Devices::Get<BluetoothCentral>());
        if (line.Word(1) == "off") {
            central.TakeAway();
            return;
        }
        bool isNumber = false;
        const int bpm = line.Word(1).toInt(&isNumber);
        if (!isNumber || bpm < 0 || bpm > 65535)
            throw Error("belt takes a rate in beats per minute, or off");
        central.SetRate(bpm);
    });
    // The backend is on this computer: with the network off, it stops answering the app as a remote one would.
    runner.Add("network", [this](const ScriptLine& line) {
        System().online = line.Choice(1, {"off", "on"}) == 1;
        BackendControl(m_backendAddress).Command("offline", {{"value", System().online ? "false" : "true"}});
    });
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
