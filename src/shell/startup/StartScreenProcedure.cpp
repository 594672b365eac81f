/*
 * Fills in the build information first, then opens the start screen from the callback of
 * InitResources, so the page waits for the resources.
 */
#include "StartScreenProcedure.h"

#include "platform/framework/ResourceComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

void StartScreenProcedure::OnEnter()
{
    GameEntry::BuiltinData->InitBuildInfo();
    GameEntry::Resource->InitResources([] {
        Log::Debug("InitResources");
        GameEntry::UI->OpenUIForm(UIFormAssetNames::StartScreen);
    });
}
