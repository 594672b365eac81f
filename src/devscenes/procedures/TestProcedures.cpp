/*
 * Two start-up procedures that hand InitResources a callback on entering, so that what needs the
 * resources runs from there, while a line after the call does not wait for them.
 */
#include "TestProcedures.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"

void TestProcedureMyMessage::OnEnter()
{
    // The forms all lie in the one group "UI".
    GameEntry::Resource->InitResources([] { GameEntry::UI->OpenUIForm(FormAssetName); });
    Log::Info(QString::fromUtf8(Json::ToText(GameEntry::UserData->GetSysDontMoveParts())));
}

void TestProcedureMypage::OnEnter()
{
    GameEntry::Resource->InitResources([] { Log::Info(DoneLine); });
}
