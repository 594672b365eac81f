/*
 * Builds the table that ties each name the games ask for to a QML or sound file of the Korvato
 * module. A row holds the kind, the name and the path, so a file can move by changing its path
 * here while the code that asks for it stays as it is. The fixed rows come first and the wall
 * game's content is appended after them.
 */
#include "GamesLayouts.h"

#include "games/kit/AudioManager.h"
#include "games/torch/HandTorch.h"
#include "games/wall/music/WallAssets.h"
#include "shell/forms/UIFormAssetNames.h"

// Each call builds a new vector, which the caller owns and may extend. The two using lines let the
// rows write the kinds and the form names bare.
std::vector<Asset> GamesLayouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    // Not const, because the wall game's rows are added below. Sound names are joined from the
    // same AudioManager constants that the games pass to PlaySound: the count-down in
    // PointerGameManager plays CountDown321, which leads here to countdown-321.wav. Names given as
    // plain literals, such as "CirclePoint", have no such tie and must be changed together with
    // the code that asks for them.
    std::vector<Asset> rows{
        {Scene, "Torch", "Korvato/Games/torch/TorchScene.qml"},
        {Scene, "Mole", "Korvato/Games/mole/MoleScene.qml"},
        {Scene, "ReactionFlow", "Korvato/Games/reaction/ReactionFlowScene.qml"},
        {Scene, "WallComing", "Korvato/Games/wall/WallScene.qml"},

        {Form, UIView_G01_HomePage, "Korvato/Games/pages/GamesPage.qml"},
        {Form, View_G02_GameDetail, "Korvato/Games/pages/WallDetailPage.qml"},
        {Form, View_GameDetail, "Korvato/Games/pages/GameDetailPage.qml"},
        {Form, View_GameMaskUI, "Korvato/Games/pages/GameMaskPage.qml"},
        {Form, View_WallComingUI, "Korvato/Games/wall/pages/WallComingHost.qml"},
        {Form, UIView_G06_ScorePage, "Korvato/Games/wall/pages/ScorePage.qml"},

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
    // The wall game's content is made at build time and lies beside the executable.
    std::ranges::move(WallComing::ContentAssets(), std::back_inserter(rows));
    return rows;
}
