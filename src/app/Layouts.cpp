#include "Layouts.h"

#include "App.h"
#include "account/AccountLayouts.h"
#include "app/startup/StartScreenProcedure.h"
#include "device/DeviceLayouts.h"
#include "games/kit/AudioManager.h"
#include "games/torch/HandTorch.h"
#include "shell/ShellLayouts.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/pools/KorvatoObjectPool.h"

std::vector<Asset> Layouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    std::vector<Asset> layouts = {
        {Scene, App::StartScene, "Korvato/App/scenes/StartScene.qml"},
        {Scene, "Login", "Korvato/App/scenes/LoginScene.qml"},
        {Scene, "Main", "Korvato/App/scenes/MainScene.qml"},
        {Scene, "Torch", "Korvato/Games/torch/TorchScene.qml"},
        {Scene, "Mole", "Korvato/Games/mole/MoleScene.qml"},
        {Scene, "ReactionFlow", "Korvato/Games/reaction/ReactionFlowScene.qml"},

        {Form, StartScreen, "Korvato/App/startup/StartScreen.qml"},
        {Form, View_HomePage, "Korvato/Training/home/HomePage.qml"},
        {Form, GetAssetBundleName(View_CourseDetails), "Korvato/Training/details/CourseDetailsPage.qml"},
        {Form, GetAssetBundleName(View_CourseResolve), "Korvato/Training/resolve/CourseResolvePage.qml"},
        {Form, View_D01, "Korvato/Training/modes/ModeChoicePage.qml"},
        {Form, View_D01_4_1, "Korvato/Training/calibration/CalibrationPage.qml"},
        {Form, View_D03, "Korvato/Training/forms/MotionTrainingPage.qml"},
        {Form, View_D03_Exam, "Korvato/Training/forms/ExamTrainingPage.qml"},
        {Form, View_D03_1, "Korvato/Training/forms/CinemaPage.qml"},
        {Form, View_D02_2, "Korvato/Training/forms/TrainingSettingsPage.qml"},
        {Form, View_D06, "Korvato/Training/results/ResultsPage.qml"},
        {Form, View_D06_1, "Korvato/Training/results/CinemaResultsPage.qml"},
        {Form, GetAssetBundleName(View_FitnessHome), "Korvato/Training/catalogue/FitnessHomePage.qml"},
        {Form, GetAssetBundleName(View_CourseList), "Korvato/Training/catalogue/CourseListPage.qml"},
        {Form, GetAssetBundleName(View_Search), "Korvato/Training/search/SearchPage.qml"},
        {Form, GetAssetBundleName(View_SearchResults), "Korvato/Training/search/SearchResultsPage.qml"},
        {Form, UIView_G01_HomePage, "Korvato/Games/pages/GamesPage.qml"},
        {Form, View_G02_GameDetail, "Korvato/Games/pages/WallDetailPage.qml"},
        {Form, View_GameDetail, "Korvato/Games/pages/GameDetailPage.qml"},
        {Form, View_GameMaskUI, "Korvato/Games/pages/GameMaskPage.qml"},

        {Template, FitnessPrefabName::CourseToShowItem, "Korvato/Training/catalogue/CourseToShowItem.qml"},
        {Template, FitnessPrefabName::CourseToShowItem1, "Korvato/Training/catalogue/CourseToShowItem.qml"},
        {Template, FitnessPrefabName::CourseLink, "Korvato/Training/details/CourseLinkRow.qml"},
        {Template, FitnessPrefabName::DecompositionTeaching, "Korvato/Training/resolve/DecompositionTeachingRow.qml"},
        {Template, FitnessPrefabName::FitnessC01Item, "Korvato/Training/catalogue/GroupTile.qml"},
        {Template, FitnessPrefabName::FitnessC03LableGroupItem, "Korvato/Training/catalogue/LabelRow.qml"},
        {Template, FitnessPrefabName::SearchLable, "Korvato/Training/catalogue/LabelChip.qml"},
        {Template, FitnessPrefabName::SearchLableHistory, "Korvato/Training/search/WordChip.qml"},

        {File, "BuildInfo", "Korvato/App/BuildInfo.json"},
        {File, UIView_StartScreen::StartScreenPath + UIView_StartScreen::StartScreenFileName,
         "Korvato/App/startup/StartScreen3.png"},
        {File, AudioManager::SoundsPath + AudioManager::CountDown321, "Korvato/Games/kit/sounds/countdown-321.wav"},
        {File, AudioManager::SoundsPath + AudioManager::TimeWarning, "Korvato/Games/kit/sounds/time-warning.wav"},
        {File, AudioManager::SoundsPath + AudioManager::FireTorch, "Korvato/Games/kit/sounds/torch-light.wav"},
        {File, AudioManager::SoundsPath + AudioManager::MissTorch, "Korvato/Games/kit/sounds/torch-miss.wav"},
        {File, AudioManager::SoundsPath + AudioManager::UpLevel, "Korvato/Games/kit/sounds/level-up.wav"},
        {File, AudioManager::SoundsPath + AudioManager::ClearPoint, "Korvato/Games/kit/sounds/right.wav"},
        {File, AudioManager::SoundsPath + AudioManager::ClearWrongPoint, "Korvato/Games/kit/sounds/wrong.wav"},
        {File, AudioManager::SoundsPath + AudioManager::MoleGameStart, "Korvato/Games/kit/sounds/mole-start.wav"},
        {File, AudioManager::SoundsPath + AudioManager::ShowNormalMole, "Korvato/Games/kit/sounds/mole-pop.wav"},
        {File, AudioManager::SoundsPath + AudioManager::RedMoleWarning, "Korvato/Games/kit/sounds/mole-warning.wav"},
        {File, AudioManager::SoundsPath + AudioManager::HitMole, "Korvato/Games/kit/sounds/mole-hit.wav"},
        {File, AudioManager::SoundsPath + AudioManager::HitBadMole, "Korvato/Games/kit/sounds/mole-hurt.wav"},
        {File, AudioManager::SoundsPath + AudioManager::GetHeart, "Korvato/Games/kit/sounds/heart.wav"},
        {Template, "ScorePromptText", "Korvato/Games/kit/ScorePrompt.qml"},
        {Template, TorchGame::HandTorch::TemplateName, "Korvato/Games/torch/HandTorchMarker.qml"},
        {Template, "CirclePoint", "Korvato/Games/reaction/FlowOrb.qml"},
        {Template, "CircleAni", "Korvato/Games/reaction/FlowRing.qml"},
        {Template, "MoleScorePromptText", "Korvato/Games/mole/MoleScorePrompt.qml"},
    };
    std::ranges::move(AccountLayouts(), std::back_inserter(layouts));
    std::ranges::move(DeviceLayouts(), std::back_inserter(layouts));
    std::ranges::move(ShellLayouts(), std::back_inserter(layouts));
    return layouts;
}
