/*
 * Holds the state behind the profile's input widgets and converts backend values for display. The
 * choice lists share one base that keeps names and on/off flags in two lists of equal length,
 * matched by row, and announces changes to both with rowsChanged. The lists built on it only fill
 * those rows and read the chosen ones back. The free functions at the end prepare the area table
 * and turn measures into whole units and text.
 */
#include "ProfileWidgets.h"

#include "backend/images/WebTextureManager.h"
#include "shell/GameEntry.h"
#include "ui/text/Format.h"

#include <cmath>

void SelectSex::Awake()
{
    const auto follow = [this](ToggleState& toggle, ToggleState& other) {
        // Keeps exactly one toggle on after a change. With man on, pressing woman finds both on
        // and switches man off; switching man off finds both off and switches woman on. The silent
        // setter stops the two handlers from calling each other.
        toggle.OnValueChanged(this, [this, &other](bool on) {
            if (on == other.isOn())
                other.SetIsOnWithoutNotify(!on);
            emit coloursChanged();
        });
    };
    follow(man, woman);
    follow(woman, man);
    emit coloursChanged();
}

void SelectSex::SetSex(bool isMan)
{
    // Both are set silently, so no handler runs and the colour signal has to be sent by hand.
    man.SetIsOnWithoutNotify(isMan);
    woman.SetIsOnWithoutNotify(!isMan);
    emit coloursChanged();
}

void SetSliderValue::SetVlaue(float v)
{
    // Minimum must not exceed Maximum, or std::clamp is undefined. Start calls this again to write
    // the label from the properties set by then.
    m_value = std::clamp(v, Minimum, Maximum);
    SliderValueText.setText(QString::number(std::round(double(ValueScale) * m_value), 'f', 0) + ' '
                            + GameEntry::GetLocalText(Suffix));
    emit valueChanged();
}

void ChoiceListComp::Fill(const QStringList& names, const QList<int>& selected)
{
    m_names = names;
    m_chosen = QList<bool>(names.size(), false);
    for (const int row : selected) {
        if (row >= 0 && row < m_chosen.size())
            m_chosen[row] = true;
        // A single-choice list looks at the first entry only, even when that is out of range: {-1,
        // 2} leaves no row on.
        if (single())
            break;
    }
    emit rowsChanged();
}

void ChoiceListComp::toggle(int row)
{
    if (row < 0 || row >= m_chosen.size())
        return;
    if (single())
        m_chosen.fill(false);
    // In a single-choice list the pressed row always ends on, so pressing it again does not clear
    // it; otherwise the row flips.
    m_chosen[row] = single() || !m_chosen[row];
    emit rowsChanged();
}

QList<int> ChoiceListComp::Chosen() const
{
    QList<int> rows;
    for (int row = 0; row < m_chosen.size(); ++row) {
        if (m_chosen[row])
            rows << row;
    }
    return rows;
}

void ExperienceSportsUIComp::SetExperienceSports(const ExperienceSports& dictionary, int selected)
{
    Fill(dictionary.ExperienceNames, {selected});
}

int ExperienceSportsUIComp::GetValue() const
{
    const QList<int> rows = Chosen();
    return rows.isEmpty() ? 0 : rows.first();
}

void SportPurposeUIComp::SetSportPurpose(const SportPurpose& dictionary, const QList<int>& selected)
{
    SportPurposesData = dictionary;
    QStringList names;
    // The rows of the last filling go with it; a late picture for one of them finds it gone.
    qDeleteAll(std::exchange(m_backgrounds, {}));
    qDeleteAll(std::exchange(m_checkMarks, {}));
    // Each entry adds one name, one background and one check mark, so a row number means the same
    // entry in all three.
    for (const SportPurposeItem& item : dictionary.sportPurposeItems) {
        names << item.name;
        BrennoltExtension::SetWebImage(m_backgrounds.emplace_back(new ImageState(this)), item.bgUrl);
        BrennoltExtension::SetWebImage(m_checkMarks.emplace_back(new ImageState(this)), item.selectedUrl);
    }
    // Last, so that a view asking for pictures on rowsChanged finds them in place.
    Fill(names, selected);
}

void DontMovePartsUIComp::SetSportPurpose(const DontMoveParts& dictionary, const QList<int>& selected)
{
    Fill(dictionary.PartNames, selected);
}

namespace Profile {

KorvatoCityPicker::Table AreaTable(const AreaProvince& provinces)
{
    KorvatoCityPicker::Table table;
    for (const AreaCity& province : provinces.Provinces) {
        table.provinces << province.Province;
        table.cities << province.Citys;
    }
    return table;
}

int Millimetres(float centimetres)
{
    // Rounded, because a float such as 65.7 is held as about 65.699997 and truncating would give
    // 656, not 657.
    return int(std::lround(double(centimetres) * 10));
}

int Grams(float kilograms)
{
    return int(std::lround(double(kilograms) * 1000));
}

QString HeightText(int millimetres)
{
    return Format::Decimal(millimetres / 10.0) + "cm";
}

QString WeightText(int grams)
{
    return Format::Decimal(grams / 1000.0, 2) + "kg";
}

} // namespace Profile
