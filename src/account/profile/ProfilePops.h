#pragma once

#include "ProfileWidgets.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"

#include <functional>

// The pop-ups in which the profile's pages edit one value each. The page fills one with SetPopValue and shows it; its
// save button hands the value back and hides it.

/// Holds the save button and hides the pop-up once it has handed its value on.
class ProfilePopBase : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, SaveBtn)

protected:
    void Start() override;
    /// Hands the value to the page; false keeps the pop-up open.
    virtual bool OnSaveBtnClick() = 0;
};

/// "CahngeNickname".
class InputFieldPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, Nickname)

public:
    static inline const QString PopupName = "CahngeNickname";
    void SetPopValue(const QString& nickname, std::function<void(const QString&)> changed);
    std::function<void(const QString&)> OnChangeNickName;

protected:
    void Awake() override;
    bool OnSaveBtnClick() override;
};

/// "ChangeSex": 0 for a man, 1 for a woman.
class SelectSexPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PopupName = "ChangeSex";
    void SetPopValue(int sex, std::function<void(int)> changed);
    ::SelectSex* SelectSex = nullptr; ///< The toggle pair on the pop-up.
    std::function<void(int)> OnChangeNickName;

protected:
    void Awake() override;
    bool OnSaveBtnClick() override;
};

/// "ChangeBirthday".
class SelectBirthdayPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KorvatoDateTimePicker* picker READ picker CONSTANT)

public:
    static inline const QString PopupName = "ChangeBirthday";
    void SetPopValue(QDate birthday, std::function<void(QDate)> changed);
    KorvatoDateTimePicker* picker() { return &SelectBirthday; }
    KorvatoDateTimePicker SelectBirthday{this};
    std::function<void(QDate)> OnChangeBirthday;

protected:
    bool OnSaveBtnClick() override;
};

/// "ChangeArea": "Province-City".
class SelectAreaPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KorvatoCityPicker* picker READ picker CONSTANT)

public:
    static inline const QString PopupName = "ChangeArea";
    void SetPopValue(const AreaProvince& table, int province, int city, std::function<void(const QString&)> changed);
    KorvatoCityPicker* picker() { return &SelectBirthday; }
    KorvatoCityPicker SelectBirthday{this};
    std::function<void(const QString&)> OnChangeBirthday;

protected:
    bool OnSaveBtnClick() override;
};

/// "ChangeRealName": the name as typed, which the page checks.
class RealNameInputField : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, Realname)
    UI_FIELD(ButtonState, deleteBtn)

public:
    static inline const QString PopupName = "ChangeRealName";
    static constexpr int CharacterLimit = 10;
    void SetPopValue(const QString& name, std::function<void(const QString&)> changed);
    std::function<void(const QString&)> OnChangeRealName;

protected:
    void Awake() override;
    bool OnSaveBtnClick() override;
};

/// "Height" and "Weight": a ruler in tenths of the unit.
class SelectHeightAndWeightPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectHeight* picker READ picker CONSTANT)

public:
    static inline const QString HeightPopupName = "Height";
    static inline const QString WeightPopupName = "Weight";
    void SetPopValue(float start, std::function<void(float)> changed);
    SelectHeight* picker() { return &Ruler; }
    SelectHeight Ruler{this};
    std::function<void(float)> OnChangeHeight;

protected:
    bool OnSaveBtnClick() override;
};

/// "ExperienceSports".
class ExperienceSportsPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PopupName = "ExperienceSports";
    void SetPopValue(const ExperienceSports& dictionary, int selected, std::function<void(int)> changed);
    std::function<void(int)> OnChangeHeight;

protected:
    bool OnSaveBtnClick() override;
};

/// "SportPurpose" and "DontMoveParts".
class SportPurposePop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PopupName = "SportPurpose";
    void SetPopValue(const SportPurpose& dictionary, const QList<int>& selected,
                     std::function<void(const QList<int>&)> changed);
    std::function<void(const QList<int>&)> OnChangeHeight;

protected:
    bool OnSaveBtnClick() override;
};

class DontMovePartsPop : public ProfilePopBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PopupName = "DontMoveParts";
    void SetPopValue(const DontMoveParts& dictionary, const QList<int>& selected,
                     std::function<void(const QList<int>&)> changed);
    std::function<void(const QList<int>&)> OnChangeHeight;

protected:
    bool OnSaveBtnClick() override;
};

namespace Profile {

/// Fetches the pop-up, hands its behaviour to `fill` and shows it; false, with a log line, when there is none.
template <typename Pop>
bool ShowPop(const QString& name, const std::function<void(Pop&)>& fill)
{
    UIPopup* const popup = UIPopup::GetPopup(name);
    Pop* const pop = popup ? GetComponent<Pop>(popup) : nullptr;
    if (!pop)
        return false;
    fill(*pop);
    popup->Show();
    return true;
}

} // namespace Profile
