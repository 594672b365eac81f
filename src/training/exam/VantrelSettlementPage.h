#pragma once

#include "shell/forms/UIViewForm.h"

#include <memory>

struct ExamResultsData;
struct GetExamResult;

/// The outcome of an exam of the partner's exercise standard: its name, the score, the level and dan reached and
/// whether they were passed. Its button leads back to the partner's page.
class VantrelSettlementPage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, UpTitleTxt)
    UI_FIELD(TextState, TitleTxt)
    UI_FIELD(TextState, ScoreNumTxt)
    UI_FIELD(TextState, DanradingTxt) ///< Rich text.
    UI_FIELD(ButtonState, mBtn)
    UI_FIELD(ObjectState, resultObj) ///< Shown for a passed exam.
    /// The pass-state pictures: all passed, not passed, this stage passed, the top dan.
    Q_PROPERTY(QQmlListProperty<ObjectState> aryImage READ aryImageProperty CONSTANT)

public:
    enum Picture { AllPassed = 0, NotPassed = 1, StagePassed = 2, TopDan = 3 };

    VantrelSettlementPage();

    /// Shows the picture at this index and hides the others.
    void SetImageActive(int index);
    QList<ObjectState*> aryImageList() const { return aryImage; }
    QQmlListProperty<ObjectState> aryImageProperty() { return {this, &aryImage}; }

    /// The result of the open request; none when it handed something else.
    std::shared_ptr<GetExamResult> Data;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void ShowResult(const ExamResultsData& result);
    void BtnEvent();

    QList<ObjectState*> aryImage;
};
