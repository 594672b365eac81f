#pragma once

#include "backend/records/AccountRecords.h"
#include "platform/engine/Behaviour.h"

/// Tells the backend how long the user has the app in the foreground. The open session is stored, so that one which a
/// killed app left behind is closed at the next start.
namespace BuriedPoint {

/// Why a session opens.
namespace Access {
inline const QString AppStart = "1";
inline const QString FocusGained = "2";
} // namespace Access

/// Why it closes.
namespace Quit {
inline const QString Replaced = "0";
inline const QString Logout = "1";
inline const QString FocusLost = "2";
inline const QString AppQuit = "3";
} // namespace Quit

/// Does nothing while nobody is signed in.
void InsertUserOnlineTimeOpen(const QString& access);
/// Does nothing while no session is stored.
void QuitOrLogout(const QString& quit);

bool HasInsertUserOnlineTimeSetting();
std::optional<InsertUserOnlineTime> GetOnlineTimeSetting();
void SetOnlineTimeSetting(const InsertUserOnlineTime& session);

} // namespace BuriedPoint

/// Opens and closes the sessions as the app starts, gains and loses the focus and quits, and keeps their end current.
class BuriedPoint_UseDuration : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static Routine OpenAtStart();
    static Routine UpdateOnlineTime();
};
