/*
 * Builds the training layer's table of layouts, each row giving a kind, a name and the path of a
 * QML file. Forms come first, then the popup, then the row templates. The table holds no state:
 * each call builds a new vector, which the caller owns.
 */
#include "TrainingLayouts.h"

#include "shell/forms/UIFormAssetNames.h"
#include "shell/pools/KorvatoObjectPool.h"

std::vector<Asset> TrainingLayouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    // Some form names are passed through GetAssetBundleName and others stand as the bare constant,
    // so a new row has to use the same spelling as the code that opens the form. The AR placement
    // page, for instance, opens View_D09_2 by its bare constant, and the row here is bare too.
    // Names and files need not pair one to one: CourseToShowItem and CourseToShowItem1 are
    // separate names for the same QML file, so an edit to that file changes both.
    return {
        {Form, View_HomePage, "Korvato/Training/home/HomePage.qml"},
        {Form, GetAssetBundleName(View_CourseDetails), "Korvato/Training/details/CourseDetailsPage.qml"},
        {Form, GetAssetBundleName(View_CourseResolve), "Korvato/Training/resolve/CourseResolvePage.qml"},
        {Form, View_D01, "Korvato/Training/modes/ModeChoicePage.qml"},
        {Form, View_D01_4_1, "Korvato/Training/calibration/CalibrationPage.qml"},
        {Form, View_D03, "Korvato/Training/forms/MotionTrainingPage.qml"},
        {Form, View_D03_Exam, "Korvato/Training/forms/ExamTrainingPage.qml"},
        {Form, View_D03_1, "Korvato/Training/forms/CinemaPage.qml"},
        {Form, View_D02_2, "Korvato/Training/forms/TrainingSettingsPage.qml"},
        {Form, View_D09_1, "Korvato/Training/ar/PlacementPage.qml"},
        {Form, View_D09_2, "Korvato/Training/ar/ARTrainingPage.qml"},
        {Form, View_D06, "Korvato/Training/results/ResultsPage.qml"},
        {Form, View_D06_1, "Korvato/Training/results/CinemaResultsPage.qml"},
        {Form, View_SettlementPage, "Korvato/Training/exam/ExamResultPage.qml"},
        {Form, GetAssetBundleName(View_FitnessHome), "Korvato/Training/catalogue/FitnessHomePage.qml"},
        {Form, GetAssetBundleName(View_CourseList), "Korvato/Training/catalogue/CourseListPage.qml"},
        {Form, GetAssetBundleName(View_Search), "Korvato/Training/search/SearchPage.qml"},
        {Form, GetAssetBundleName(View_SearchResults), "Korvato/Training/search/SearchResultsPage.qml"},

        {Popup, "Beginners", "Korvato/Training/guide/BeginnersGuidePopup.qml"},

        {Template, FitnessPrefabName::CourseToShowItem, "Korvato/Training/catalogue/CourseToShowItem.qml"},
        {Template, FitnessPrefabName::CourseToShowItem1, "Korvato/Training/catalogue/CourseToShowItem.qml"},
        {Template, FitnessPrefabName::CourseLink, "Korvato/Training/details/CourseLinkRow.qml"},
        {Template, FitnessPrefabName::DecompositionTeaching, "Korvato/Training/resolve/DecompositionTeachingRow.qml"},
        {Template, FitnessPrefabName::FitnessC01Item, "Korvato/Training/catalogue/GroupTile.qml"},
        {Template, FitnessPrefabName::FitnessC03LableGroupItem, "Korvato/Training/catalogue/LabelRow.qml"},
        {Template, FitnessPrefabName::SearchLable, "Korvato/Training/catalogue/LabelChip.qml"},
        {Template, FitnessPrefabName::SearchLableHistory, "Korvato/Training/search/WordChip.qml"},
    };
}
