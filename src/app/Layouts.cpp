#include "Layouts.h"

#include "App.h"
#include "account/login/PopUpdataVer.h"
#include "account/membership/CourseRightsPops.h"
#include "account/membership/PaymentPop.h"
#include "account/membership/SubscriptionPages.h"
#include "account/tools/Food.h"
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
        {Form, GetAssetBundleNameMy(UIView_NetworkAnomalies), "Korvato/Account/login/NetworkAnomalies.qml"},
        {Form, View_UIView_PrivacyPolicy, "Korvato/Account/login/PrivacyPolicyPage.qml"},
        {Form, View_Login, "Korvato/Account/login/LoginPage.qml"},
        {Form, View_GetVerificationCode, "Korvato/Account/login/VerificationCodePage.qml"},
        {Form, UIView_E01_Member, "Korvato/Account/membership/MemberPage.qml"},
        {Form, UIView_E01_1_Payment, "Korvato/Account/membership/AutoRenewalPage.qml"},
        {Form, UIView_E01_2_Sub_Manage, "Korvato/Account/membership/SubscriptionsPage.qml"},
        {Form, UIView_E03_Coupon, "Korvato/Account/coupons/CouponsPage.qml"},
        {Form, UIView_E03_1_Coupon, "Korvato/Account/coupons/RedeemPage.qml"},
        {Form, UIView_E03_1_1Coupon, "Korvato/Account/coupons/RedeemResultPage.qml"},
        {Form, UIView_UserOrderRecords, "Korvato/Account/orders/OrderRecordsPage.qml"},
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

        {Popup, PopUpdataVer::PopupName, "Korvato/Account/login/NewVersionPopup.qml"},
        {Popup, PaymentPop::PopupName, "Korvato/Account/membership/PaymentPopup.qml"},
        {Popup, MemberNumberPop::PopupName, "Korvato/Account/membership/MemberNumberPopup.qml"},
        {Popup, MemberNumberPop_Call::PopupName, "Korvato/Account/membership/CastPermissionPopup.qml"},
        {Popup, RedemptionCodePop::PopupName, "Korvato/Account/membership/RedemptionCodePopup.qml"},
        {Popup, BuyMemberPop::PopupName, "Korvato/Account/membership/BuyMemberPopup.qml"},
        {Popup, "UIPopup_Info", "Korvato/Account/membership/NoticePopup.qml"},
        {Popup, "UIPopup_Error", "Korvato/Account/membership/NoticePopup.qml"},
        {Popup, "UIPopup_Wam", "Korvato/Account/membership/NoticePopup.qml"},
        {Popup, E01_2Sub::UnsubscribePopupName, "Korvato/Account/membership/UnsubscribePopup.qml"},
        {Popup, "UIPopup_Logout", "Korvato/Account/login/LogoutPopup.qml"},

        {Template, "E01_2Sub", "Korvato/Account/membership/SubscriptionRow.qml"},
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
        {File, Brennolt::Tool::GetFoodTextureAsset("burger"), "Korvato/Account/tools/food/burger.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("egg"), "Korvato/Account/tools/food/egg.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("ham"), "Korvato/Account/tools/food/ham.svg"},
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
    std::ranges::move(DeviceLayouts(), std::back_inserter(layouts));
    std::ranges::move(ShellLayouts(), std::back_inserter(layouts));
    return layouts;
}
