/*
 * Keeps the run's counts, combo and score, and passes each judgment on to the frame, the rating
 * picture and the combo label. Show drives the displays and calls AddData, which updates the
 * counts and has CalculationScore renew the score and its text. The displays are optional: the
 * data is counted without them.
 */
#include "ScoreManager.h"

#include "ComboCtrl.h"
#include "RatingShow.h"
#include "ScoreBox.h"
#include "WallPiece.h"

#include <cmath>

namespace WallComing {

void ScoreManager::Awake()
{
    instance = this;
}

void ScoreManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

int ScoreManager::NoteCount()
{
    const EditData* const piece = WallPiece::Loaded();
    return piece ? int(piece->notes.size()) : 0;
}

void ScoreManager::Show(Judgment judgment)
{
    switch (judgment) {
    case Judgment::excellent:
        if (scoreBox)
            scoreBox->ImageShow(ScoreBox::Blue);
        AddData(judgment);
        if (ratingShow)
            ratingShow->ShowImage(RatingShow::excellent);
        // Relies on AddData having counted this one already, so the label first appears as X2, on
        // the second excellent in a row.
        if (comboNow >= 2 && textCombo)
            textCombo->setComboValue(comboNow);
        break;
    case Judgment::great:
        if (scoreBox)
            scoreBox->ImageShow(ScoreBox::Blue);
        AddData(judgment);
        if (ratingShow)
            ratingShow->ShowImage(RatingShow::great);
        break;
    case Judgment::good:
        if (scoreBox)
            scoreBox->ImageShow(ScoreBox::Orange);
        AddData(judgment);
        if (ratingShow)
            ratingShow->ShowImage(RatingShow::good);
        break;
    case Judgment::miss:
        if (scoreBox)
            scoreBox->ImageShow(ScoreBox::Red);
        AddData(judgment);
        if (ratingShow)
            ratingShow->ShowImage(RatingShow::miss);
        break;
    }
}

void ScoreManager::AddData(Judgment judgment)
{
    switch (judgment) {
    case Judgment::excellent:
        ++scoreData.excellent;
        CalculationScore(ScoreConst::excellent);
        ++comboNow;
        scoreData.maxCombo = std::max(scoreData.maxCombo, comboNow);
        return;
    case Judgment::great:
        ++scoreData.great;
        CalculationScore(ScoreConst::great);
        break;
    case Judgment::good:
        ++scoreData.good;
        CalculationScore(ScoreConst::good);
        break;
    case Judgment::miss:
        ++scoreData.miss;
        CalculationScore(ScoreConst::miss);
        break;
    }
    // Reached by everything except an excellent, which returns above, so even a great breaks the
    // combo.
    comboNow = 0;
}

void ScoreManager::CalculationScore(int val)
{
    m_points += val;
    const int notes = NoteCount();
    // Divides by all the notes of the piece, not just those judged so far, so the score builds up
    // during play: 250 points over 10 notes give 25. With no piece loaded or no notes it stays 0.
    score = notes > 0 ? float(m_points) / float(notes) : 0.f;
    // Only the text is rounded; the score keeps its fraction.
    setTextScore(QString::number(std::lround(score)));
}

void ScoreManager::ClearScore()
{
    score = 0;
    m_points = 0;
    scoreData = {};
    setTextScore("0");
    comboNow = 0;
}

} // namespace WallComing
