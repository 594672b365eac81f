#pragma once

#include "platform/framework/forms/ButtonMessage.h"

class UIViewForm;

/// What the network-error page retries.
enum class NetworType { NONE, HomeToggle, FitnessToggle, GameToggle, MyToggle, Lesson, GroupList };

class MiscUtils {
public:
    static inline NetworType type = NetworType::NONE;
    static inline ButtonMessage msg;
    static inline QPointer<UIViewForm> uiForm;

    /// Back closes pages. Cleared while the consent page is up.
    static inline bool isOpenEvent = true;
    // Each says that its root page is shown and settled, so that the back key counts towards quitting.
    static inline bool isOpenHome = true;
    static inline bool isFitnessHome = true;
    static inline bool isHomePage = true;
    static inline bool isF01_Data = true;
    static inline bool IsOpenBack = true;

    /// The scene that SceneActive last found loaded last.
    static inline QString SceneName;

    /// The MD5 of the UTF-8 bytes, as 32 lower-case hexadecimal digits.
    static QString MD5Encrypt32Small(const QString& content);
    static QString LinkText(const QStringList& parts);
    /// Whether the device is on any network; nothing is sent.
    static bool PingIsHaveNet();
    /// Whether a game's scene is loaded beside the main one.
    static bool SceneActive();
    static NetworType GetNetType() { return type; }

private:
    static inline QString stringBuilder;
};
