#include "App.h"

#include "Hooks.h"
#include "Layouts.h"
#include "backend/analytics/QueuedAnalytics.h"
#include "backend/api/ApiBasics.h"
#include "backend/http/HttpClient.h"
#include "platform/devices/BluetoothCentral.h"
#include "platform/devices/Camera.h"
#include "platform/devices/ClipRecorder.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/Haptics.h"
#include "platform/devices/HostBridge.h"
#include "platform/devices/Notifications.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/ShareSheet.h"
#include "platform/devices/SoundPlayer.h"
#include "platform/devices/SystemServices.h"
#include "platform/devices/VideoPlayer.h"
#include "platform/devices/WebView.h"
#include "shell/forms/UIStack.h"
#include "ui/Look.h"

#include <QGuiApplication>
#include <malloc.h>

namespace {

void InstallLinuxDevices(const AppFolders& folders)
{
    const DeviceNotice toast = [](const QString& textKey) { GameEntry::UIStack->ShowToastPopWidthLocalText(textKey); };

    Devices::Install<Analytics, QueuedAnalytics>(Deployment().AnalyticsAddress);
    Devices::Install<BluetoothCentral, LinuxBluetoothCentral>();
    Devices::Install<Camera, LinuxCamera>();
    Devices::Install<ClipRecorder, LinuxClipRecorder>(folders.cache + "/replays");
    Devices::Install<Gallery, LinuxGallery>();
    Devices::Install<Haptics, LinuxHaptics>();
    Devices::Install<HostBridge, LinuxHostBridge>(toast);
    Devices::Install<Permissions, LinuxPermissions>();
    Devices::Install<SystemServices, LinuxSystemServices>();
    Devices::Install<ShareSheet, LinuxShareSheet>(toast);
    Devices::Install<SoundPlayer, LinuxSoundPlayer>();
    Devices::Install<InstallAttribution, LinuxInstallAttribution>();
    Devices::Install<LocalNotifications, LinuxLocalNotifications>();
    Devices::Install<PushFacility, LinuxPushFacility>();
    Devices::Install<VideoPlayback, MpvVideoPlayback>();
}

} // namespace

void App::PrepareProcess()
{
    WebView::PrepareProcess();
    QGuiApplication::setApplicationName("korvato");
    QGuiApplication::setApplicationDisplayName("Korvato");
    QGuiApplication::setApplicationVersion(KORVATO_VERSION);
}

App::App(DeploymentSettings settings, EngineOptions options)
    : m_engine(std::move(options))
{
    // Each clip is encoded on a thread of its own, and the allocator would give every such thread an arena of its own
    // that stays when the thread ends: a few arenas serve them all.
    mallopt(M_ARENA_MAX, 4);
    // Pictures of a megabyte and more come and go every frame. Under the allocator's sliding threshold they would soon
    // be carved from the heap, whose freed room it keeps, and the app would grow with each training; a fixed one maps
    // each picture and gives it back to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Deployment() = std::move(settings);
    KorvatoWebAPISetting::ForgetChoice();
    KorvatoWebAPI::ForgetUser();
    InstallLinuxDevices(m_engine.Folders());
    // Clips live only as long as the run that recorded them; those of a run that was killed are still there.
    Devices::Get<ClipRecorder>().SweepLeftovers();
    InstallLook();
    InstallHooks();
    Assets::Instance().Add(Layouts());

    QObject::connect(&Screen::Instance(), &Screen::neverSleepChanged,
                     [] { Devices::Get<SystemServices>().InhibitSleep(Screen::Instance().neverSleep()); });
}

int App::Run(const QString& firstScene)
{
    QObject::connect(&m_engine, &Engine::quitting, qGuiApp, &QGuiApplication::quit, Qt::QueuedConnection);
    GameEntry::ChangeScene(firstScene);
    m_engine.Run();
    const int exitCode = QGuiApplication::exec();
    HttpClient::Drain(std::chrono::seconds(1)); // The end of the online time, and the last analytics events.
    return exitCode;
}
