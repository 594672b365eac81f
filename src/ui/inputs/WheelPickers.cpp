/*
 * Holds the logic behind wheel pickers for a tenths value, a date and a province with its city.
 * Each wheel sets a row index, which is clamped, stored and announced by a signal. The date and
 * city pickers close through ReturnCurrent, which fades out and only then sends the choice,
 * followed by dismissed.
 */
#include "WheelPickers.h"

#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/framework/Texts.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <stdexcept>

// A fade lasts a quarter of a second and starts slowly: after 0.125 seconds p is 0.5 to the
// fourth, 0.0625, so a fade from 1 to 0 still stands at 0.9375.
double WheelPickerFade::FadeAlpha(double start, double end, float seconds)
{
    const double p = std::pow(std::clamp(double(seconds) * 4, 0.0, 1.0), 4);
    return start + (end - start) * p;
}

float WheelPickerFade::Now() const
{
    return _UseUnscaledTime ? Time::RealNow() : Time::Now();
}

void WheelPickerFade::SetAlpha(double alpha)
{
    m_alpha = alpha;
    emit alphaChanged();
}

void WheelPickerFade::FadeIn()
{
    SetAlpha(0);
    FadeTo(1);
}

void WheelPickerFade::FadeTo(double end, std::function<void()> done)
{
    // Each fade takes a new number, and an older routine stops when it sees that its own is
    // outdated; its `done` is then never called. Starting from the present alpha avoids a jump
    // when a fade is interrupted.
    const int fade = ++m_fade;
    const double start = m_alpha;
    const float since = Now();
    m_animating = true;
    // The lambda takes parameters rather than captures because a coroutine copies its parameters
    // into its frame, while captures would die with the lambda. The QPointer covers a picker
    // destroyed between two frames.
    StartRoutine(this,
                 [](QPointer<WheelPickerFade> self, int fade, double start, double end, float since,
                    std::function<void()> done) -> Routine {
                     while (self && self->m_fade == fade) {
                         const float passed = self->Now() - since;
                         self->SetAlpha(FadeAlpha(start, end, passed));
                         if (passed * 4 >= 1) {
                             // SetAlpha has already signalled while the flag was still set, so a
                             // second signal follows its change.
                             self->m_animating = false;
                             emit self->alphaChanged();
                             if (done)
                                 done();
                             co_return;
                         }
                         co_await NextFrame();
                     }
                 }(this, fade, start, end, since, std::move(done)));
}

void SelectHeight::setStartValue(int tenths)
{
    if (tenths == m_startValue)
        return;
    m_startValue = tenths;
    emit rangeChanged();
    // Starts again from the last value given to SetValue, so it does not matter whether the value
    // or the range is set first. A row picked since then through setIndex is not kept.
    SetValue(m_initial);
}

void SelectHeight::setValueCount(int count)
{
    // At least one row, or the clamps to m_valueCount - 1 would get an upper bound below the lower
    // one.
    count = std::max(count, 1);
    if (count == m_valueCount)
        return;
    m_valueCount = count;
    emit rangeChanged();
    SetValue(m_initial);
}

void SelectHeight::setSuffix(const QString& suffix)
{
    if (suffix == m_suffix)
        return;
    m_suffix = suffix;
    // The suffix is part of selectedText, so its change is announced like that of the row.
    emit indexChanged();
}

void SelectHeight::setIndex(int index)
{
    index = std::clamp(index, 0, m_valueCount - 1);
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void SelectHeight::SetValue(double v)
{
    m_initial = float(v);
    // Cut toward zero, but let a value that float arithmetic left a hair below a tenth keep that tenth: 65.2 kg, read
    // from 65200 g, is the row of 65.2.
    const double tenths = std::trunc(v * 10 + (v < 0 ? -1e-4 : 1e-4));
    // With a start of 300 tenths, 65.2 becomes 652 and so row 352. Clamping happens before the
    // cast, as a double too large for int must not be converted.
    const double clamped = std::clamp(tenths, double(m_startValue), double(m_startValue + m_valueCount - 1));
    setIndex(int(clamped) - m_startValue);
}

void SelectHeight::SetSstartValue(float v)
{
    SetValue(v);
}

QString SelectHeight::selectedText() const
{
    // Always one decimal, so 65 reads "65.0", whereas label writes it as "65".
    const QString value = QString::number(Tenths() / 10.0, 'f', 1);
    return m_suffix.isEmpty() ? value : value + ' ' + Texts::Lookup(m_suffix);
}

QString SelectHeight::label(int row) const
{
    return major(row) ? QString::number((row + m_startValue) / 10.0) : QString();
}

void KorvatoDateTimePicker::setYearIndex(int index)
{
    // Index 0 stands for year 1; months and days are shifted by one in the same way.
    const int year = std::clamp(index + 1, 1, YearCount);
    if (year == m_year)
        return;
    m_year = year;
    // Comes after the new year is stored and before the signal, so listeners do not see a day
    // beyond dayCount().
    KeepDayInMonth();
    emit changed();
}

void KorvatoDateTimePicker::setMonthIndex(int index)
{
    const int month = std::clamp(index + 1, 1, 12);
    if (month == m_month)
        return;
    m_month = month;
    KeepDayInMonth();
    emit changed();
}

void KorvatoDateTimePicker::setDayIndex(int index)
{
    const int day = std::clamp(index + 1, 1, dayCount());
    if (day == m_day)
        return;
    m_day = day;
    emit changed();
}

void KorvatoDateTimePicker::KeepDayInMonth()
{
    m_day = std::min(m_day, dayCount());
}

void KorvatoDateTimePicker::InitWithDate(QDate date)
{
    // An unusable date leaves the present choice untouched, whereas SetDate forces each part into
    // range.
    if (!date.isValid() || date.year() < 1 || date.year() > YearCount)
        return;
    SetDate(date.year(), date.month(), date.day());
}

void KorvatoDateTimePicker::SetDate(int year, int month, int day)
{
    m_year = std::clamp(year, 1, YearCount);
    m_month = std::clamp(month, 1, 12);
    m_day = std::clamp(day, 1, dayCount());
    emit changed();
}

void KorvatoDateTimePicker::ReturnCurrent()
{
    // The value is read when the fade ends, so a change made during it still counts.
    // OnDateSelected has to precede dismissed, which makes Show's panel delete itself.
    FadeTo(0, [this] {
        emit OnDateSelected(SelectedValue());
        emit dismissed();
    });
}

// Opens a picker centred on the canvas and throws if the canvas or the template's picker is not
// found. The returned panel belongs to the canvas and deletes itself after dismissal, so callers
// must not keep the bare pointer beyond that.
QQuickItem* KorvatoDateTimePicker::Show(QDate start, std::function<void(QDate)> selected, int width, int height)
{
    QQuickItem* const canvas = Screen::Instance().Window().contentItem()->findChild<QQuickItem*>("UICanvas");
    if (!canvas)
        throw std::runtime_error("KorvatoDateTimePicker: no Canvas was found in the scene");
    QQuickItem* const panel = Assets::Instance().Instantiate(AssetKind::Template, TemplateName, canvas);
    auto* const picker = panel ? panel->property("picker").value<KorvatoDateTimePicker*>() : nullptr;
    if (!picker) {
        delete panel;
        throw std::runtime_error("KorvatoDateTimePicker: its template has no picker");
    }
    picker->InitWithDate(start.isValid() ? start : QDate::currentDate());
    // With the panel as context, the callback is disconnected when the panel goes.
    if (selected)
        connect(picker, &KorvatoDateTimePicker::OnDateSelected, panel, std::move(selected));
    // Deferred, because the picker is still sending its signal at this point.
    connect(picker, &WheelPickerFade::dismissed, panel, &QObject::deleteLater);
    panel->setSize(QSizeF(width, height));
    panel->setPosition(QPointF((canvas->width() - width) / 2, (canvas->height() - height) / 2));
    panel->setZ(std::numeric_limits<float>::max());
    return panel;
}

void KorvatoCityPicker::ReturnCurrent()
{
    FadeTo(0, [this] {
        emit OnDateSelected(SelectedValue());
        emit dismissed();
    });
}

void KorvatoCityPicker::FadeIn()
{
    Log::Info("22222222222");
    WheelPickerFade::FadeIn();
}

void KorvatoCityPicker::OnSpaceKey()
{
    Log::Info("SetDate(int year, int month)");
    SetDate(p, c);
}

void KorvatoCityPicker::SetInitDate(Table table, int provinceIndex, int cityIndex)
{
    Log::Info("1111111111111");
    // A province without its list of cities has none.
    table.cities.resize(table.provinces.size());
    m_table = std::move(table);
    // Clears the old choice first, so that listeners to tableChanged do not apply its rows to the
    // new table.
    m_province = m_city = -1;
    emit tableChanged();
    SetDate(provinceIndex, cityIndex);
    Log::Info(QString("%1 %2 333333").arg(m_province).arg(m_city));
}

void KorvatoCityPicker::SetDate(int provinceIndex, int cityIndex)
{
    const int provinces = int(m_table.provinces.size());
    // An index out of range falls back to the first row, not to the nearest as in the setters. The
    // province is stored before cityNames() is asked for the city's range.
    m_province = provinceIndex >= 0 && provinceIndex < provinces ? provinceIndex : 0;
    const int cities = int(cityNames().size());
    m_city = cityIndex >= 0 && cityIndex < cities ? cityIndex : 0;
    emit changed();
}

void KorvatoCityPicker::setProvinceIndex(int index)
{
    index = std::clamp(index, 0, std::max(int(m_table.provinces.size()) - 1, 0));
    if (index == m_province)
        return;
    m_province = index;
    // The city's row is kept where possible: row 9 becomes row 4 in a province of five cities. The
    // inner max keeps the bounds valid when there are no cities.
    m_city = std::clamp(m_city, 0, std::max(int(cityNames().size()) - 1, 0));
    emit changed();
}

void KorvatoCityPicker::setCityIndex(int index)
{
    index = std::clamp(index, 0, std::max(int(cityNames().size()) - 1, 0));
    if (index == m_city)
        return;
    m_city = index;
    emit changed();
}

QString KorvatoCityPicker::SelectedValue() const
{
    if (m_table.provinces.isEmpty())
        return {};
    // Joins the names in the form that Find splits again. A city row without an entry adds nothing
    // after the dash.
    return m_table.provinces.value(m_province) + '-' + cityNames().value(m_city);
}

// Blank text means the first rows, and text that does not split into exactly two parts gives no
// result. A name that is not in the table falls back to row 0, since indexOf returns -1 for it.
std::optional<std::pair<int, int>> KorvatoCityPicker::Find(const Table& table, const QString& area)
{
    if (area.trimmed().isEmpty())
        return std::pair(0, 0);
    const QStringList parts = area.split('-');
    if (parts.size() != 2)
        return std::nullopt;
    const int province = std::max(int(table.provinces.indexOf(parts[0])), 0);
    const int city = std::max(int(table.cities.value(province).indexOf(parts[1])), 0);
    return std::pair(province, city);
}
