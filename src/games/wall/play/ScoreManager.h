#pragma once

#include "Judgment.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

class ComboCtrl;
class RatingShow;
class ScoreBox;

/// The score of a play: each judgement counted, the total out of 100 and the excellents in a row, shown on the flash
/// box, the rating picture and the combo label. The score page finds it on the object "WallComing" / "Managers" /
/// "Score".
class ScoreManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WallComing::ComboCtrl* textCombo MEMBER textCombo)
    Q_PROPERTY(WallComing::ScoreBox* scoreBox MEMBER scoreBox)
    Q_PROPERTY(WallComing::RatingShow* ratingShow MEMBER ratingShow)
    /// The total as a whole number, as the game shows it.
    OBSERVABLE(QString, textScore, setTextScore, "0")

public:
    struct ScoreData {
        float accuracy = 0; ///< Not filled.
        int maxCombo = 0;
        int number = 0; ///< Not filled.
        int excellent = 0;
        int great = 0;
        int good = 0;
        int miss = 0;
    };
    struct ScoreConst {
        static constexpr int excellent = 100;
        static constexpr int great = 80;
        static constexpr int good = 60;
        static constexpr int miss = 0;
    };

    using Behaviour::Behaviour;

    static inline QPointer<ScoreManager> instance;

    void Show(Judgment judgment);
    void AddData(Judgment judgment);
    /// Adds the points of one judgement. The total is reckoned from the whole points over the number of notes, so a
    /// perfect run comes to exactly 100 whatever that number.
    void CalculationScore(int val);
    void ClearScore();
    void ComboNowClear() { comboNow = 0; }

    /// The notes of the loaded piece; 0 without one.
    static int NoteCount();

    int comboNow = 0;
    float score = 0;
    ScoreData scoreData;
    QPointer<ComboCtrl> textCombo;
    QPointer<ScoreBox> scoreBox;
    QPointer<RatingShow> ratingShow;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_points = 0;
};

} // namespace WallComing
