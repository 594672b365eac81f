#pragma once

#include "ProfileWidgets.h"
#include "shell/forms/UIViewForm.h"

#include <QPointer>

/// The personal-information menu: a row for each page about the user.
class MyInfoForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, PersonalData)
    UI_FIELD(ButtonState, AccountAndSecurity)
    UI_FIELD(ButtonState, HealthData)
    UI_FIELD(ButtonState, MovementInformation)
    UI_FIELD(ButtonState, HeartRateBelt)
    UI_FIELD(ButtonState, IntelligentCourseScreenSetting)

protected:
    void OnInit(const OpenRequest& request) override;
};

/// The avatar, nickname, sex, birthday, area and, for members of a group, the full name, each edited in a pop-up.
class MyInfoPersonalDataForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, ChangeIconBtn)
    UI_FIELD(ImageState, IconImage)
    UI_FIELD(ButtonState, NicknameBtn)
    UI_FIELD(TextState, NickNameText)
    UI_FIELD(ButtonState, SexBtn)
    UI_FIELD(TextState, SexText)
    UI_FIELD(ButtonState, BirthDayBtn)
    UI_FIELD(TextState, BirthDayText)
    UI_FIELD(ButtonState, AreaBtn)
    UI_FIELD(TextState, AreaText)
    UI_FIELD(ButtonState, RealNameBtn)
    UI_FIELD(TextState, RealNameText)
    UI_FIELD(ObjectState, realNameObj)
    /// The reload of the profile, which a failure offers to try again.
    UI_FIELD(LoadState, ProfileState)
    UI_FIELD(ButtonState, RetryProfile)

public:
    static constexpr int IconSide = 512;
    /// Whether a full name may be sent: Han characters only, and at least one.
    static bool IsRealName(const QString& name);

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Reload();
    /// Shows the stored profile.
    void Fill();
    void ShowIcon(const QString& url);
    void ChangeIcon();
    void ChangeArea();
    void ChangeRealName();
    QString showName;
};

/// Height and weight, and the weight's history as a chart.
class HealthDataForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, HeightBtn)
    UI_FIELD(TextState, HeightText)
    UI_FIELD(ButtonState, WeightBtn)
    UI_FIELD(TextState, WeightText)
    UI_FIELD(TextState, ChartTitle)
    UI_FIELD(LoadState, HistoryState)
    UI_FIELD(ButtonState, RetryHistory)
    Q_PROPERTY(QList<qreal> weights READ weights NOTIFY historyChanged)
    Q_PROPERTY(QStringList dates READ dates NOTIFY historyChanged)

public:
    QList<qreal> weights() const { return m_weights; }
    QStringList dates() const { return m_dates; }

signals:
    void historyChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void ReloadAfterSave();
    void LoadHistory();
    void FillTexts();
    void SaveHeight(float centimetres);
    void SaveWeight(float kilograms);
    QList<qreal> m_weights;
    QStringList m_dates;
};

/// The sports experience, the sport purposes and the body parts not to move.
class MovementInformationForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, ExperienceSportsBtn)
    UI_FIELD(TextState, ExperienceSportsText)
    UI_FIELD(ButtonState, TrainingPurposeBtn)
    UI_FIELD(TextState, TrainingPurposeText)
    UI_FIELD(ButtonState, DontMovePartsBtn)
    UI_FIELD(TextState, DontMovePartsText)
    UI_FIELD(LoadState, ProfileState)
    UI_FIELD(ButtonState, RetryProfile)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Reload();
    void Fill();
};

/// Step 1 of the newcomer questionnaire: sex and birthday.
class SelectSexAndDateVIew : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, SelectTimeView)
    UI_FIELD(ButtonState, TimePickerOkBtn)
    UI_FIELD(ButtonState, TimePickerCancelBtn)
    UI_FIELD(TextState, DateText)
    UI_FIELD(ButtonState, DateTimePickerBtn)
    Q_PROPERTY(KorvatoDateTimePicker* picker READ picker CONSTANT)

public:
    KorvatoDateTimePicker* picker() { return &DateTimePicker; }
    KorvatoDateTimePicker DateTimePicker{this};
    void SetSex(bool isMan);
    bool GetSex() const;
    void SetDate(int year, int month, int day);
    QDate GetDate() const { return DateTimePicker.SelectedValue(); }
    bool isChangeDate = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void SaveData();
    ::SelectSex* Sex() const;
};

/// Step 2: height and weight.
class SelectHeightView : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectHeight* height READ height CONSTANT)
    Q_PROPERTY(SelectHeight* weight READ weight CONSTANT)

public:
    SelectHeight* height() { return &HeightRuler; }
    SelectHeight* weight() { return &WeightRuler; }
    SelectHeight HeightRuler{this};
    SelectHeight WeightRuler{this};
    float GetHeight() const { return HeightRuler.GetValue(); }
    float GetWeight() const { return WeightRuler.GetValue(); }
    void SetHeight(float centimetres) { HeightRuler.SetValue(centimetres); }
    void SetWeight(float kilograms) { WeightRuler.SetValue(kilograms); }

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void SaveUserData();
};

/// Step 3: the sports experience and the training purposes.
class SelectSportsView : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The purposes chosen at the last "NextStep", which the recommendations follow.
    static inline QList<int> ChosenPurposes;

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
};

/// Step 4: the weekly goals, then the recommended courses.
class SetTargetView : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the list of courses of those labels under that title, as app installs it.
    static inline std::function<void(const QString& title, const QStringList& labelUuids)> OpenRecommendations;
    /// The uuids of the purposes at those rows of the configuration's list.
    static QStringList PurposeUuids(const SportPurpose& purposes, const QList<int>& rows);

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
};

/// The weekly goals alone, opened from the "my" page; leaving saves them.
class SetTargetView_OnlyForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, backEvent)
    /// The reload of the profile, which a failure offers to try again.
    UI_FIELD(LoadState, ProfileState)
    UI_FIELD(ButtonState, RetryProfile)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonBackClickMessage(const ButtonMessage& message) override;

private:
    void Reload();
    /// Sets the sliders to the stored goals, and remembers what they show.
    void Fill();
    std::pair<float, float> shown;
};

namespace Profile {

/// The week and calorie sliders of a goal page.
std::pair<SetSliderValue*, SetSliderValue*> GoalSliders(const QQuickItem* page);
void SaveGoals(const QQuickItem* page);

} // namespace Profile
