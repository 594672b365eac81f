/*
 * Runs the installers of the backend, device and training layers, then fills the questionnaire's
 * hook itself.
 */
#include "Hooks.h"

#include "account/profile/ProfileForms.h"
#include "backend/BackendHooks.h"
#include "device/DeviceHooks.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/TrainingHooks.h"
#include "training/search/ShowSearchCourseUI.h"

void InstallHooks()
{
    InstallBackendHooks();
    InstallDeviceHooks();
    InstallTrainingHooks();
    // The questionnaire ends on the courses of the purposes chosen, with the way to all courses.
    SetTargetView::OpenRecommendations = [](const QString& title, const QStringList& labelUuids) {
        using UIFormAssetNames::GetAssetBundleName, UIFormAssetNames::View_SearchResults;
        // GameEntry::UI is read when the questionnaire ends, not when the hook is installed, so
        // InstallHooks can run before there is a UI component. The chosen label identifiers travel
        // in the message as a search by course labels.
        GameEntry::UI->OpenUIForm(GetAssetBundleName(View_SearchResults),
                                  ShowSearchCourseUI::SearchUIMessage(ShowSearchCourseUI::SearchType::CourseLabUUIDs,
                                                                      title, {}, labelUuids, true));
    };
}
