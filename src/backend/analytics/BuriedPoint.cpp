/*
 * Keeps at most one online session in a stored setting and mirrors it to the backend. An open
 * request stores the session that its reply carries, a routine moves the stored end time forward
 * while the app runs, and closing sends that end time and deletes the setting. The component
 * drives this from start, focus and quit, and shares no state with the functions except the
 * setting.
 */
#include "BuriedPoint.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/framework/SettingComponent.h"
#include "shell/GameEntry.h"

namespace {

const QString InsertUserOnlineTimeSetting = "InsertUserOnlineTime";
constexpr float TickSeconds = 5;

} // namespace

void BuriedPoint::InsertUserOnlineTimeOpen(const QString& access)
{
    if (!GameEntry::UserData->HasUserInfo())
        return;
    const QString user = GameEntry::UserData->GetUserInfo().userInfo.uuid;
    // Closing comes first, so of two opens in quick succession, as at the start and on gaining the
    // focus, the session of the later reply stays and the earlier one is reported as replaced.
    const auto store = [user](const InsertUserOnlineTimeOpenResponse& reply) {
        QuitOrLogout(Quit::Replaced);
        if (!reply.data)
            return;
        SetOnlineTimeSetting(*reply.data);
        // The user may have changed while the request was under way. The session just stored
        // belongs to the earlier one, so it is closed at once.
        if (GameEntry::UserData->GetUserInfo().userInfo.uuid != user)
            QuitOrLogout(Quit::Logout);
    };
    KorvatoWebAPI::InsertUserOnlineTimeOpen(access, user, GameEntry::UserData->WhileAlive(store));
}

void BuriedPoint::QuitOrLogout(const QString& quit)
{
    if (const std::optional<InsertUserOnlineTime> session = GetOnlineTimeSetting())
        KorvatoWebAPI::InsertUserOnlineTimeQuit(session->onlineEndTime, quit, session->uuid);
    // Goes without waiting for the reply, so a second call finds no session and sends nothing.
    GameEntry::Setting->RemoveSetting(InsertUserOnlineTimeSetting);
}

bool BuriedPoint::HasInsertUserOnlineTimeSetting()
{
    return GetOnlineTimeSetting().has_value();
}

std::optional<InsertUserOnlineTime> BuriedPoint::GetOnlineTimeSetting()
{
    return GameEntry::Setting->GetObject<InsertUserOnlineTime>(InsertUserOnlineTimeSetting);
}

void BuriedPoint::SetOnlineTimeSetting(const InsertUserOnlineTime& session)
{
    GameEntry::Setting->SetObject(InsertUserOnlineTimeSetting, session);
}

void BuriedPoint_UseDuration::Start()
{
    StartCoroutine(UpdateOnlineTime());
    StartCoroutine(OpenAtStart());
}

void BuriedPoint_UseDuration::OnApplicationFocus(bool focused)
{
    if (focused)
        BuriedPoint::InsertUserOnlineTimeOpen(BuriedPoint::Access::FocusGained);
    else
        BuriedPoint::QuitOrLogout(BuriedPoint::Quit::FocusLost);
}

void BuriedPoint_UseDuration::OnApplicationQuit()
{
    BuriedPoint::QuitOrLogout(BuriedPoint::Quit::AppQuit);
}

Routine BuriedPoint_UseDuration::OpenAtStart()
{
    co_await Seconds(1);
    BuriedPoint::InsertUserOnlineTimeOpen(BuriedPoint::Access::AppStart);
}

Routine BuriedPoint_UseDuration::UpdateOnlineTime()
{
    for (;;) {
        co_await Seconds(TickSeconds);
        // An end time that cannot be read must not stop the clock for the sessions after it.
        Guard([] {
            // Read afresh on each tick, because the session may have been closed or replaced
            // during the wait. One that is stored for 12 seconds meets two or three ticks, so its
            // end moves by 10 or 15 seconds.
            if (std::optional<InsertUserOnlineTime> session = BuriedPoint::GetOnlineTimeSetting()) {
                session->AddOnlineEndTime(TickSeconds);
                BuriedPoint::SetOnlineTimeSetting(*session);
            }
        });
    }
}
