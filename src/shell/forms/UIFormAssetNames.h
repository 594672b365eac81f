/*
 * Composes the string keys by which forms are opened and looked up. Key joins a folder, a form
 * name and the suffix, and the constants made with it hold finished keys. The bare names at the
 * end become keys only through GetAssetBundleName or GetAssetBundleNameMy. The constants are
 * initialized in the order written, so the folders and the suffix have to stand above the keys
 * built from them.
 */
#pragma once

#include <QString>

/// The asset keys by which forms are opened. app/Layouts.cpp maps each to its layout.
namespace UIFormAssetNames {

// Key appends this, so form names are written without it.
inline const QString PrefabSuffix = ".prefab";
inline const QString LoginFormDir = "Assets/_Brennolt/Prefab/Login/UIForm/";
inline const QString HomeFormDir = "Assets/_Brennolt/Prefab/HomePage/UIForm/";
inline const QString MyFormDir = "Assets/_Brennolt/Prefab/My/UIForm/";
// A copy of MyFormDir, so it has to come after it; keys built from either are equal.
inline const QString SettingFormDir = MyFormDir;
inline const QString FitnessFormDir = "Assets/_Brennolt/Prefab/Fitness/UIForm/";
inline const QString GamesFormDir = "Assets/_Brennolt/Prefab/Game/UIForm/";

// Joins the parts as they stand and adds no separator, so the folder has to end in a slash.
// Key(LoginFormDir, "UIView_A04_Login") ends in Login/UIForm/UIView_A04_Login.prefab.
inline QString Key(const QString& folder, const QString& formName)
{
    return folder + formName + PrefabSuffix;
}

/// The key of a form in the Fitness folder.
inline QString GetAssetBundleName(const QString& formName)
{
    // Expects a bare name: H5 holds View_H5 and gives a key ending in
    // Fitness/UIForm/View_H5.prefab. A finished key passed here would get a folder and a suffix a
    // second time.
    return Key(FitnessFormDir, formName);
}

/// The key of a form in the My folder.
inline QString GetAssetBundleNameMy(const QString& formName)
{
    // UIView_F01_Data, for example, gives a key ending in My/UIForm/UIView_F01_Data.prefab, which
    // UIStack looks up as a root page for the back key.
    return Key(MyFormDir, formName);
}

inline const QString StartScreen = Key(LoginFormDir, "UIView_ScreenStart");
// A root page for the back key in UIStack, paired there with MiscUtils::IsOpenBack.
inline const QString View_Login = Key(LoginFormDir, "UIView_A04_Login");
inline const QString View_GetVerificationCode = Key(LoginFormDir, "UIView_A05_GetVerificationCode");
inline const QString View_UIView_PrivacyPolicy = Key(LoginFormDir, "UIView_PrivacyPolicy");

// UIStack pairs this root with MiscUtils::isOpenHome. The flag isHomePage belongs to
// UIView_G01_HomePage instead.
inline const QString View_HomePage = Key(HomeFormDir, "HomePage");
// ShellLayouts maps this key to BasePage.qml. The PushAndOpen of UIStack that takes no form to
// push skips the page named View_BasePage(Clone), a literal that does not follow a change made
// here.
inline const QString FirstPage = Key(HomeFormDir, "View_BasePage");

inline const QString View_D01 = Key(FitnessFormDir, "View_D01");
inline const QString View_D01_4_1 = Key(FitnessFormDir, "View_D01_4_1");
inline const QString View_D03 = Key(FitnessFormDir, "View_D03");
/// The motion-sensing training of an exam, which its start opens.
inline const QString View_D03_Exam = Key(FitnessFormDir, "View_D03_Exam");
inline const QString View_D03_BeginnersGuide = Key(FitnessFormDir, "View_D03_BeginnersGuide");
inline const QString View_D04 = Key(FitnessFormDir, "View_D04");
inline const QString View_D06 = Key(FitnessFormDir, "View_D06");
// The string has a longer form name than the constant, so a search for one does not find the
// other.
inline const QString View_SettlementPage = Key(FitnessFormDir, "View_VantrelSettlementPage");
inline const QString View_D03_1 = Key(FitnessFormDir, "View_D03_1");
inline const QString View_D06_1 = Key(FitnessFormDir, "View_D06_1");
inline const QString View_D09_1 = Key(FitnessFormDir, "View_D09_1");
inline const QString View_D09_2 = Key(FitnessFormDir, "View_D09_2");
inline const QString View_D02_2 = Key(FitnessFormDir, "View_D02_2");

inline const QString UIView_F02_4_1_ScoreLeaderboard = Key(MyFormDir, "UIView_F02_4_1_ScoreLeaderboard");
inline const QString UIView_F02_4_DataSettlement = Key(MyFormDir, "UIView_F02_4_DataSettlement");
inline const QString UIView_E03_Coupon = Key(MyFormDir, "UIView_E03_Coupon");
inline const QString UIView_E03_1_Coupon = Key(MyFormDir, "UIView_E03_1_Coupon");
// Constant and string agree in having no underscore before Coupon, unlike the two above.
inline const QString UIView_E03_1_1Coupon = Key(MyFormDir, "UIView_E03_1_1Coupon");
inline const QString UIView_E04_AbotePage = Key(MyFormDir, "UIView_E04_AbotePage");
// This key and the next two share the E04_2 part and differ only in their endings.
inline const QString UIView_E04_2_AbotePage2 = Key(MyFormDir, "UIView_E04_2_AbotePage2");
inline const QString UIView_E04_2_Abote = Key(MyFormDir, "UIView_E04_2_Abote");
inline const QString UIView_E04_2_HelpAndFeedback = Key(MyFormDir, "UIView_E04_2_HelpAndFeedback");
inline const QString UIView_E04_1_1_Feedback = Key(MyFormDir, "UIView_E04_1_1_Feedback");
// There is no underscore after UIView here, in the constant and in the string alike.
inline const QString UIViewE04_1_1_1FeedbackOK = Key(MyFormDir, "UIViewE04_1_1_1FeedbackOK");
inline const QString UIView_E05_1_MyGroup = Key(MyFormDir, "UIView_E05_1_MyGroup");
inline const QString UIView_E05_2_GroupDetails = Key(MyFormDir, "UIView_E05_2_GroupDetails");
inline const QString UIView_UserOrderRecords = Key(MyFormDir, "UIView_UserOrderRecords");
inline const QString UIView_F03_SelectDate = Key(MyFormDir, "UIView_F03_SelectDate");
inline const QString UIView_F03_1_SelectHeight = Key(MyFormDir, "UIView_F03_1_SelectHeight");
inline const QString UIView_F00_SelectSports = Key(MyFormDir, "UIView_F00_SelectSports");
inline const QString UIView_F01_1_SelectSetTarget = Key(MyFormDir, "UIView_F01_1_SelectSetTarget");
inline const QString UIView_F01_2_SelectSetTarget = Key(MyFormDir, "UIView_F01_2_SelectSetTarget");
inline const QString UIView_E01_Member = Key(MyFormDir, "UIView_E01_Member");
inline const QString UIView_E01_1_Payment = Key(MyFormDir, "UIView_E01_1_Payment");
inline const QString UIView_E01_2_Sub_Manage = Key(MyFormDir, "UIView_E01_2_Sub_Manage");
inline const QString UIView_E00_SettingHome = Key(MyFormDir, "UIView_E00_SettingHome");
inline const QString UIView_E00_1_LanguageSetting = Key(MyFormDir, "UIView_E00_1_LanguageSetting");
inline const QString UIView_E02_Myinfo = Key(MyFormDir, "UIView_E02_Myinfo");
inline const QString UIView_E02_1_PersonalData = Key(MyFormDir, "UIView_E02_1_PersonalData");
inline const QString UIView_E02_2_AccountAndSecurity = Key(MyFormDir, "UIView_E02_2_AccountAndSecurity");
inline const QString UIView_E02_2_2_2_Logout = Key(MyFormDir, "UIView_E02_2_2_2_Logout");
inline const QString UIView_E02_2_1_2_InputChangePhoneNumber2 =
    Key(MyFormDir, "UIView_E02_2_1_2_InputChangePhoneNumber2");
inline const QString UIView_E02_3_HealthData = Key(MyFormDir, "UIView_E02_3_HealthData");
inline const QString UIView_E02_4_MovementInformation = Key(MyFormDir, "UIView_E02_4_MovementInformation");
inline const QString UIView_E02_5_HeartRateBelt = Key(MyFormDir, "UIView_E02_5_HeartRateBelt");
inline const QString UIView_E02_5_1_HeartRateBelt = Key(MyFormDir, "UIView_E02_5_1_HeartRateBelt");
inline const QString UIView_E02_6 = Key(MyFormDir, "UIView_E02_6");

// The root page that UIStack pairs with MiscUtils::isHomePage.
inline const QString UIView_G01_HomePage = Key(GamesFormDir, "UIView_G01_HomePage");
inline const QString View_G02_GameDetail = Key(GamesFormDir, "View_G02_GameDetail");
inline const QString View_WallComingUI = Key(GamesFormDir, "View_WallComingUI");
inline const QString UIView_G06_ScorePage = Key(GamesFormDir, "UIView_G06_ScorePage");
// A different key from View_G02_GameDetail, though the names differ only by the G02 part.
inline const QString View_GameDetail = Key(GamesFormDir, "View_GameDetail");
inline const QString View_GameMaskUI = Key(GamesFormDir, "View_GameMaskUI");

// Form names alone, for GetAssetBundleName.
inline const QString View_FitnessHome = "View_FitnessHome";
// Handing such a bare name straight to UIStack would ask for another key than the one
// GetAssetBundleName makes of it.
inline const QString View_Search = "View_Search";
inline const QString View_SearchResults = "View_SearchResults";
inline const QString View_CourseList = "View_CourseList";
inline const QString View_CourseDetails = "View_CourseDetails";
inline const QString View_CourseResolve = "View_CourseResolve";
inline const QString H5 = "View_H5";
inline const QString H5new = "View_H5new";

// Form names alone, for GetAssetBundleNameMy.
inline const QString UIView_F01_Data = "UIView_F01_Data";
// The helper decides the folder: GetAssetBundleName would place this name under Fitness instead of
// My and so yield a different key.
inline const QString UIView_F02_ConsumeDetails = "UIView_F02_ConsumeDetails";
inline const QString UIView_F02_3_HistoricalData = "UIView_F02_3_HistoricalData";
inline const QString UIView_NetworkAnomalies = "UIView_NetworkAnomalies";
inline const QString UIView_F02_4_2_ExerciseIntensityAnalysis = "UIView_F02_4_2_ExerciseIntensityAnalysis";
inline const QString UIView_F02_4_3_HistoricalDataAnalysis = "UIView_F02_4_3_HistoricalDataAnalysis";
inline const QString UIView_F02_1_FitnessTimeRanking = "UIView_F02_1_FitnessTimeRanking";
inline const QString UIView_F00_MessageType = "UIView_F00_MessageType";
inline const QString UIView_F00_MessageList = "UIView_F00_MessageList";

} // namespace UIFormAssetNames
