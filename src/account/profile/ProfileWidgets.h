#pragma once

#include "backend/records/ConfigRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "ui/inputs/WheelPickers.h"

#include <QColor>

/// The choice between man and woman: two toggles of which one is on, each with its caption in the colour of its state.
class SelectSex : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, man)
    UI_FIELD(ToggleState, woman)
    Q_PROPERTY(QColor manColor READ manColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor womanColor READ womanColor NOTIFY coloursChanged)

public:
    QColor SelectColor = QColor::fromRgbF(0.929f, 0.317f, 0.254f, 1);
    QColor NotSelectColor = QColor::fromRgbF(1, 1, 1, 1);

    void SetSex(bool isMan);
    bool GetSex() const { return man.isOn(); }
    QColor GetColor(bool selected) const { return selected ? SelectColor : NotSelectColor; }
    QColor manColor() const { return GetColor(man.isOn()); }
    QColor womanColor() const { return GetColor(woman.isOn()); }

signals:
    void coloursChanged();

protected:
    void Awake() override;
};

/// A slider whose value stands under it, scaled and with its unit: "4 days".
class SetSliderValue : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, SliderValueText)
    Q_PROPERTY(float value READ GetValue WRITE SetVlaue NOTIFY valueChanged)
    Q_PROPERTY(float minimum MEMBER Minimum NOTIFY rangeChanged)
    Q_PROPERTY(float maximum MEMBER Maximum NOTIFY rangeChanged)
    Q_PROPERTY(float valueScale MEMBER ValueScale)
    /// The dictionary key of the unit.
    Q_PROPERTY(QString suffix MEMBER Suffix)

public:
    float Minimum = 0;
    float Maximum = 10;
    float ValueScale = 1;
    QString Suffix;

    void SetVlaue(float v);
    float GetValue() const { return m_value; }

signals:
    void valueChanged();
    void rangeChanged();

protected:
    void Start() override { SetVlaue(m_value); }

private:
    float m_value = 0;
};

/// A list of choices made from the backend's configuration, one row per entry: either one of them (the sports
/// experience) or any number (the sport purposes, the body parts not to move).
class ChoiceListComp : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names READ names NOTIFY rowsChanged)
    Q_PROPERTY(QList<bool> chosen READ chosen NOTIFY rowsChanged)
    Q_PROPERTY(bool single READ single CONSTANT)

public:
    QStringList names() const { return m_names; }
    QList<bool> chosen() const { return m_chosen; }
    virtual bool single() const { return false; }

    /// Rows for those names, the given ones switched on.
    void Fill(const QStringList& names, const QList<int>& selected);
    void ClearSportItems() { Fill({}, {}); }
    Q_INVOKABLE void toggle(int row);
    /// The rows that are on, in their order.
    QList<int> Chosen() const;

signals:
    void rowsChanged();

protected:
    QStringList m_names;
    QList<bool> m_chosen;
};

class ExperienceSportsUIComp : public ChoiceListComp {
    Q_OBJECT
    QML_ELEMENT

public:
    bool single() const override { return true; }
    void SetExperienceSports(const ExperienceSports& dictionary, int selected);
    /// The row that is on, or 0 when none is.
    int GetValue() const;
};

class SportPurposeUIComp : public ChoiceListComp {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSportPurpose(const SportPurpose& dictionary, const QList<int>& selected);
    QList<int> GetValue() const { return Chosen(); }
    /// The row's picture (`bgUrl`) and its check mark (`selectedUrl`); one that does not load stays empty.
    Q_INVOKABLE ImageState* background(int row) const { return m_backgrounds.value(row); }
    Q_INVOKABLE ImageState* checkMark(int row) const { return m_checkMarks.value(row); }
    SportPurpose SportPurposesData;

private:
    QList<ImageState*> m_backgrounds;
    QList<ImageState*> m_checkMarks;
};

class DontMovePartsUIComp : public ChoiceListComp {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSportPurpose(const DontMoveParts& dictionary, const QList<int>& selected);
    QList<int> GetValue() const { return Chosen(); }
};

namespace Profile {

/// The province table in the pickers' terms.
KorvatoCityPicker::Table AreaTable(const AreaProvince& provinces);
/// A height in millimetres from a ruler's centimetres, and a weight in grams from its kilograms, to the nearest unit.
int Millimetres(float centimetres);
int Grams(float kilograms);
/// "175.5cm", "65kg": the stored value in the unit shown, without trailing zeros.
QString HeightText(int millimetres);
QString WeightText(int grams);

} // namespace Profile
