/*
 * Shows one exam's score, sentence and pass-state picture, and leads back to the partner's page.
 * OnOpen blanks the page, takes the result out of the request and gives its data to ShowResult,
 * which chooses picture and sentence by dan and status. BtnEvent turns the screen upright, closes
 * the form and opens the web page.
 */
#include "VantrelSettlementPage.h"

#include "backend/DeploymentSettings.h"
#include "backend/records/ExamRecords.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"

namespace {

/// The dan of a sentence, set off in the darker colour; the server's text is escaped before it enters rich text.
QString Dan(const QString& danName)
{
    return "<font color=\"#333333\">" + danName.toHtmlEscaped() + "</font>";
}

/// The pattern's %1, %2, … filled in one pass, so that a "%" in the server's text stays as it is.
QString Sentence(const char* pattern, const QStringList& parts)
{
    // The placeholders are sought in the localized text, so a translation may put them in another
    // order.
    const QString text = GameEntry::GetLocalText(pattern);
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A non-digit gives -1, and so does the end of the text, so a lone "%" is copied as it is.
        // "%1分" with "85" gives "85分"; with one part, "%2" stays. Only one digit is read.
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == '%' && n >= 1 && n <= parts.size()) {
            filled += parts[n - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

VantrelSettlementPage::VantrelSettlementPage()
{
    // One picture for each value of the Picture enum, whose numbers are indexes into this list.
    for (int i = 0; i < 4; ++i)
        aryImage.push_back(new ObjectState(this, QString("aryImage%1").arg(i)));
}

void VantrelSettlementPage::SetImageActive(int index)
{
    // An index of -1 matches no picture and hides them all, which is how OnOpen blanks the page.
    for (int i = 0; i < int(aryImage.size()); ++i)
        aryImage[i]->setActive(i == index);
}

void VantrelSettlementPage::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    mBtn.OnClick(this, [this] { BtnEvent(); });
}

void VantrelSettlementPage::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Every opening starts over, so that one exam's outcome never shows with another's.
    ThirdPartySdkManager::Instance()->Source = false;
    resultObj.setActive(false);
    SetImageActive(-1);
    UpTitleTxt.setText({});
    ScoreNumTxt.setText({});
    DanradingTxt.setText({});
    TitleTxt.setText(GameEntry::GetLocalText("测评结果"));

    // The cast yields null for another type instead of throwing. The request must hold exactly
    // this shared pointer type, as D03_ExamForm hands it over.
    const auto* result = std::any_cast<std::shared_ptr<GetExamResult>>(&request);
    Data = result ? *result : nullptr;
    Screen::Instance().setNeverSleep(true);
    if (Data)
        ShowResult(Data->data);
}

void VantrelSettlementPage::ShowResult(const ExamResultsData& result)
{
    UpTitleTxt.setText(result.examName);
    ScoreNumTxt.setText(Sentence("%1分", {QString::number(result.score)}));
    const QString level = result.levelName.toHtmlEscaped();
    const QString dan = Dan(result.danName);
    int picture = -1;
    QString sentence;
    // Tested first, because status 0 also matches the last case, which would show the AllPassed
    // picture instead.
    if (result.danName == "9段" && result.examStatus == 0) {
        picture = TopDan;
        sentence = Sentence("恭喜你，%1全部测评已达标", {dan});
    } else if (result.examStatus == 2) {
        picture = NotPassed;
        sentence = Sentence("%1%2测评未达标，请继续努力", {level, dan});
    } else if (result.examStatus == 1) {
        picture = StagePassed;
        sentence = Sentence("%1%2第%3次测评已达标，请继续参加评测",
                            {level, dan, result.userStageQualifiedCount.toHtmlEscaped()});
    } else if (result.examStatus == 0) {
        picture = AllPassed;
        sentence = Sentence("恭喜你，%1%2全部测评已达标", {level, dan});
    } else {
        // The exam's name and score are already set and stay; the picture and resultObj remain
        // hidden from OnOpen.
        return; // A status of its own: nothing more to say.
    }
    SetImageActive(picture);
    DanradingTxt.setText(sentence);
    resultObj.setActive(picture != NotPassed);
}

void VantrelSettlementPage::BtnEvent()
{
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    GameEntry::UI->CloseUIForm(this);
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->SettlementPage = true;
    GameStart::Open({Deployment().PartnerPageTitle, sdk->ZmkUrl});
}
