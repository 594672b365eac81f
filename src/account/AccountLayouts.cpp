/*
 * Supplies the table that ties the names under which the account area's pages, popups, templates
 * and images are known to the resource files that hold them. It has a single function, which keeps
 * no state and builds the list anew on each call. An entry has three parts: the kind of asset, its
 * name and the path of its file. The included headers are needed mainly for the name constants
 * that the popup and page classes define, so a name is spelled in one place and used both there
 * and here.
 */
#include "AccountLayouts.h"

#include "account/groups/GroupForms.h"
#include "account/login/PopUpdataVer.h"
#include "account/membership/CourseRightsPops.h"
#include "account/membership/PaymentPop.h"
#include "account/membership/SubscriptionPages.h"
#include "account/profile/ProfilePops.h"
#include "account/ranking/RankingForms.h"
#include "account/security/AccountSecurity.h"
#include "account/tools/Food.h"
#include "shell/forms/UIFormAssetNames.h"

// The two using declarations let the entries name the asset kinds and the form constants without a
// prefix, and they end with the function, so these short names do not leak into the rest of the
// source. The result is returned by value and belongs to the caller, who may change or extend it
// without touching later calls. The table itself checks nothing: a wrong constant fails to
// compile, but a mistyped literal such as "UIPopup_Info", or a mistyped path, compiles like a
// correct one.
std::vector<Asset> AccountLayouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    // Names and files need not pair off one to one: UIView_E04_2_AbotePage2 and UIView_E04_2_Abote
    // both lead to FaqListPage.qml, and three notice popups share NoticePopup.qml, so a change to
    // either file shows under each of its names. Some form names go through GetAssetBundleNameMy
    // and others are used as they stand; the name stored is the result, so adding or dropping that
    // call can change the name an asset is listed under. The File entries at the end are SVG
    // images whose names come from GetFoodTextureAsset: "egg" there goes with egg.svg.
    return {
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
        {Form, UIView_E02_2_AccountAndSecurity, "Korvato/Account/security/AccountSecurityPage.qml"},
        {Form, UIView_E02_2_1_2_InputChangePhoneNumber2, "Korvato/Account/security/ChangePhonePage.qml"},
        {Form, UIView_E02_2_2_2_Logout, "Korvato/Account/security/CancelAccountPage.qml"},
        {Form, UIView_E04_1_1_Feedback, "Korvato/Account/feedback/FeedbackPage.qml"},
        {Form, UIViewE04_1_1_1FeedbackOK, "Korvato/Account/feedback/FeedbackSentPage.qml"},

        // The Me tab's root, the settings with the language and the about pages, and the messages.
        {Form, GetAssetBundleNameMy(UIView_F01_Data), "Korvato/Account/mypage/MyPage.qml"},
        {Form, UIView_E00_SettingHome, "Korvato/Account/settings/SettingHomePage.qml"},
        {Form, UIView_E00_1_LanguageSetting, "Korvato/Account/settings/LanguagePage.qml"},
        {Form, UIView_E02_6, "Korvato/Account/settings/SmartScreenPage.qml"},
        {Form, UIView_E04_AbotePage, "Korvato/Account/settings/AboutPage.qml"},
        {Form, UIView_E04_2_AbotePage2, "Korvato/Account/settings/FaqListPage.qml"},
        {Form, UIView_E04_2_Abote, "Korvato/Account/settings/FaqListPage.qml"},
        {Form, UIView_E04_2_HelpAndFeedback, "Korvato/Account/settings/HelpPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F00_MessageType), "Korvato/Account/messages/MessageTypesPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F00_MessageList), "Korvato/Account/messages/MessageListPage.qml"},

        // A past run's result and its two analyses.
        {Form, UIView_F02_4_DataSettlement, "Korvato/Account/results/DataSettlementPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F02_4_2_ExerciseIntensityAnalysis),
         "Korvato/Account/results/IntensityAnalysisPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F02_4_3_HistoricalDataAnalysis),
         "Korvato/Account/results/HistoricalAnalysisPage.qml"},

        // The groups and the leaderboards.
        {Form, UIView_E05_1_MyGroup, "Korvato/Account/groups/GroupListPage.qml"},
        {Form, UIView_E05_2_GroupDetails, "Korvato/Account/groups/GroupDetailsPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F02_1_FitnessTimeRanking),
         "Korvato/Account/ranking/FitnessTimeRankingPage.qml"},
        {Form, UIView_F02_4_1_ScoreLeaderboard, "Korvato/Account/ranking/ScoreLeaderboardPage.qml"},
        {Popup, GroupDetails::RenamePopupName, "Korvato/Account/groups/ChangeGroupNamePopup.qml"},
        {Popup, GroupDetails::CoverPopupName, "Korvato/Account/groups/ChangeGroupCoverPopup.qml"},
        {Popup, RankingPageBase::SmartPopupName, "Korvato/Account/ranking/JoinRankingPopup.qml"},
        {Template, GroupPrefabName::GroupToShowItem, "Korvato/Account/groups/GroupCard.qml"},
        {Template, GroupPrefabName::GroupMember, "Korvato/Account/groups/GroupMemberItem.qml"},

        // The statistics of the Me tab: the exercise history and the calories.
        {Form, GetAssetBundleNameMy(UIView_F02_3_HistoricalData), "Korvato/Account/history/HistoryPage.qml"},
        {Form, GetAssetBundleNameMy(UIView_F02_ConsumeDetails), "Korvato/Account/consume/ConsumePage.qml"},

        {Form, UIView_E02_Myinfo, "Korvato/Account/profile/MyInfoPage.qml"},
        {Form, UIView_E02_1_PersonalData, "Korvato/Account/profile/PersonalDataPage.qml"},
        {Form, UIView_E02_3_HealthData, "Korvato/Account/profile/HealthDataPage.qml"},
        {Form, UIView_E02_4_MovementInformation, "Korvato/Account/profile/MovementInformationPage.qml"},
        {Form, UIView_F03_SelectDate, "Korvato/Account/profile/SelectDatePage.qml"},
        {Form, UIView_F03_1_SelectHeight, "Korvato/Account/profile/SelectHeightPage.qml"},
        {Form, UIView_F00_SelectSports, "Korvato/Account/profile/SelectSportsPage.qml"},
        {Form, UIView_F01_1_SelectSetTarget, "Korvato/Account/profile/SetTargetPage.qml"},
        {Form, UIView_F01_2_SelectSetTarget, "Korvato/Account/profile/GoalPage.qml"},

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
        {Popup, AccountAndSecurityForm::SheetName, "Korvato/Account/security/ChangePhoneSheet.qml"},
        {Popup, VerificationCodePop::PopupName, "Korvato/Account/security/VerificationCodePopup.qml"},

        {Popup, InputFieldPop::PopupName, "Korvato/Account/profile/NicknamePopup.qml"},
        {Popup, SelectSexPop::PopupName, "Korvato/Account/profile/SexPopup.qml"},
        {Popup, SelectBirthdayPop::PopupName, "Korvato/Account/profile/BirthdayPopup.qml"},
        {Popup, SelectAreaPop::PopupName, "Korvato/Account/profile/AreaPopup.qml"},
        {Popup, RealNameInputField::PopupName, "Korvato/Account/profile/RealNamePopup.qml"},
        {Popup, SelectHeightAndWeightPop::HeightPopupName, "Korvato/Account/profile/HeightPopup.qml"},
        {Popup, SelectHeightAndWeightPop::WeightPopupName, "Korvato/Account/profile/WeightPopup.qml"},
        {Popup, ExperienceSportsPop::PopupName, "Korvato/Account/profile/ExperiencePopup.qml"},
        {Popup, SportPurposePop::PopupName, "Korvato/Account/profile/PurposePopup.qml"},
        {Popup, DontMovePartsPop::PopupName, "Korvato/Account/profile/PartsPopup.qml"},

        {Template, "E01_2Sub", "Korvato/Account/membership/SubscriptionRow.qml"},

        {File, Brennolt::Tool::GetFoodTextureAsset("burger"), "Korvato/Account/tools/food/burger.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("egg"), "Korvato/Account/tools/food/egg.svg"},
        {File, Brennolt::Tool::GetFoodTextureAsset("ham"), "Korvato/Account/tools/food/ham.svg"},
    };
}
