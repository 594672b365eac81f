#pragma once

#include "platform/framework/Framework.h"

#include <QDateTime>

class BluetoothComponent;
class BuiltinDataComponent;
class DataNodeComponent;
class EventComponent;
class PoseControlComponent;
class ProcedureComponent;
class ReplayCameraComponent;
class ResourceComponent;
class SettingComponent;
class UIComponent;
class UIStack;
class UserDataConfigComponent;
class VideoManager;
class WebSocketMessageComponent;

/// One entry of the registry: the current scene's component of a class, or nothing. Using an empty entry throws.
class ServiceSlot {
public:
    explicit ServiceSlot(const char* className);
    Q_DISABLE_COPY_MOVE(ServiceSlot)

    explicit operator bool() const { return !m_component.isNull(); }

protected:
    friend class GameEntry;
    FrameworkComponent* Required() const;

    const char* const m_className;
    QPointer<FrameworkComponent> m_component;
};

template <typename T = FrameworkComponent>
class Service : public ServiceSlot {
public:
    using ServiceSlot::ServiceSlot;

    T* get() const { return static_cast<T*>(m_component.data()); }
    T* operator->() const { return static_cast<T*>(Required()); }
    void operator=(T* component) { m_component = component; }
};

/// How all code reaches the services of the scene it runs in. Filled when the scene's framework root starts.
class GameEntry : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // The framework's own. Those without a class of their own are on no scene, and stay empty.
    static inline Service<BaseComponent> Base{"BaseComponent"};
    static inline Service<> Config{"ConfigComponent"};
    static inline Service<DataNodeComponent> DataNode{"DataNodeComponent"};
    static inline Service<> DataTable{"DataTableComponent"};
    static inline Service<> Debugger{"DebuggerComponent"};
    static inline Service<> Download{"DownloadComponent"};
    static inline Service<> Entity{"EntityComponent"};
    static inline Service<EventComponent> Event{"EventComponent"};
    static inline Service<> FileSystem{"FileSystemComponent"};
    static inline Service<> Fsm{"FsmComponent"};
    static inline Service<> Localization{"LocalizationComponent"};
    static inline Service<> Network{"NetworkComponent"};
    static inline Service<> ObjectPool{"ObjectPoolComponent"};
    static inline Service<ProcedureComponent> Procedure{"ProcedureComponent"};
    static inline Service<ResourceComponent> Resource{"ResourceComponent"};
    static inline Service<> Scene{"SceneComponent"};
    static inline Service<SettingComponent> Setting{"SettingComponent"};
    static inline Service<> Sound{"SoundComponent"};
    static inline Service<UIComponent> UI{"UIComponent"};
    static inline Service<> WebRequest{"WebRequestComponent"};
    static inline Service<BuiltinDataComponent> BuiltinData{"BuiltinDataComponent"};

    // The app's own.
    static inline Service<::UIStack> UIStack{"UIStack"};
    static inline Service<VideoManager> Video{"VideoManager"};
    static inline Service<UserDataConfigComponent> UserData{"UserDataConfigComponent"};
    static inline Service<BluetoothComponent> BlueTooth{"BluetoothComponent"};
    static inline Service<WebSocketMessageComponent> WebSocket{"WebSocketMessageComponent"};
    static inline Service<PoseControlComponent> PoseControl{"PoseControlComponent"};
    static inline Service<ReplayCameraComponent> ReplayCamera{"ReplayCameraComponent"};

    /// The one way between the start, "Login" and "Main" scenes: once the running frame or callback is over, the
    /// framework is shut down and the scene is loaded alone. No component, form, subscription or data node survives.
    static void ChangeScene(const QString& sceneName);

    /// The text of the key in the current language; the key itself when it has none.
    static QString GetLocalText(const QString& key);

    // Sharing has the backend draw a picture and hands it to the share sheet, so these are defined with the share
    // sheet, in device/share/GameEntryShare.cpp, and only code above that layer calls them.

    /// Shares the address of the course's page, in the user's language.
    static void ShareCourse(const QString& courseName, const QString& courseUuid);
    static QString CourseShareUrl(const QString& courseUuid);
    // These have the backend draw a picture of the user's results, and share that.
    static void SharePictureBySettleIntelligentModelData(const QString& videoPlayUuid, const QString& shareKey);
    static void SharePictureByUserData();
    static void SharePictureByUserHistoryData(const QDateTime& start, const QDateTime& end);
    static void SharePictureByUserTimeRankingData(const QDateTime& start, const QDateTime& end);

    // These write nothing: their callers pass them launch links, which may hold a token.
    static void Log(const auto&) {}
    static void LogInfo(const auto&) {}
    static void LogWarning(const auto&) {}
    static void LogError(const auto&) {}

protected:
    void Start() override;
};
