#pragma once

#include "backend/records/StatisticsRecords.h"
#include "shell/forms/UIViewForm.h"
#include "ui/charts/GaugeState.h"

struct SelectSettlementData;

/// The figures that both layouts of a run's result show: its length, its calories and what they amount to as food.
class NormalMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the result page")
    UI_FIELD(TextState, time)
    UI_FIELD(TextState, k)
    UI_FIELD(TextState, calorieFood)
    UI_FIELD(ImageState, calorieFoodIcon)

public:
    using QObject::QObject;
};

/// What a run in smart mode adds: its score, its rank with the way to the leaderboard, and three rings.
class SmartMode : public NormalMode {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the result page")
    UI_FIELD(TextState, Left)
    UI_FIELD(ButtonState, LeftButton)
    UI_FIELD(TextState, ScoreNumber)
    /// Completion, amount of exercise and accuracy.
    UI_FIELD(GaugeState, LeftDowm)
    UI_FIELD(GaugeState, middleDown)
    UI_FIELD(GaugeState, rightDown)

public:
    using NormalMode::NormalMode;
};

/// The run's mode in words.
class F02_4_PlayMode : public TextState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the result page")

public:
    using TextState::TextState;
    void SetData(const QString& playStyle);
};

/// How often the user has played the course.
class F02_4_PlayCount : public TextState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the result page")

public:
    using TextState::TextState;
    void SetData(const QString& count);
};

/// The result of one past run, opened with its play-log record: the course, the day, the mode, the calories as food and
/// the length, how often the course was played, and for smart mode the score, the rank and three rings. It leads to the
/// run's intensity analysis, its comparison with earlier runs (smart mode) and the video's leaderboard.
class F02_4_0_NormalModeSettlement : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NormalMode* normalMode READ normal CONSTANT)
    Q_PROPERTY(SmartMode* smartMode READ smart CONSTANT)
    UI_FIELD(ObjectState, normalModelParent)
    UI_FIELD(ObjectState, smartModelParent)
    UI_FIELD(ButtonState, strengthButton)
    UI_FIELD(ButtonState, historyButton)
    UI_FIELD(TextState, playTime)
    UI_FIELD(TextState, totalName)
    UI_FIELD(F02_4_PlayCount, playCount)
    UI_FIELD(F02_4_PlayMode, playMode)
    UI_FIELD(TextState, myName)
    UI_FIELD(ImageState, myPhoto)
    UI_FIELD(ObjectState, NoPhoto)
    /// The result's request, which the page asks again for when it fails.
    UI_FIELD(LoadState, SettlementState)
    UI_FIELD(ButtonState, RetrySettlement)

public:
    enum class Mode { normalMode = 0, smartMode = 1, VrMode = 2 };

    /// The share picture's kind for a play style; it is stored in `shareKey`.
    QString ShareKey(const QString& playStyle);
    void SelectMode(Mode mode);
    /// The texts and rings of a result reply.
    void Fill(const SelectSettlementData& data);

    /// A span of seconds as a clock of hours, minutes and seconds; whole days are not shown.
    static QString Duration(qint64 seconds);
    /// The amount of exercise as a share of 100: a fraction up to 1 is taken as a share of 1.
    static float AmountOfExercise(const QString& amountExercise);

    NormalMode* normal() { return &normalMode; }
    SmartMode* smart() { return &smartMode; }

    LogListItem logListItem;
    QString shareKey;
    NormalMode normalMode{this};
    SmartMode smartMode{this};

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void RequestSettlement();
    void ShowUser();
};
