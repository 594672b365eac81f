#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQuickItem;

// The rules of the wheel pickers. Each wheel is a list whose centred row is the chosen one; these objects keep the
// chosen rows and what they stand for, and the layouts (`RulerPicker`, `DatePicker`, `CityPicker`) turn the wheels.

/// A ruler of numbers in tenths: row i stands for (i + startValue) / 10, such as a height in centimetres.
class SelectHeight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The value of row 0, in tenths.
    Q_PROPERTY(int startValue READ startValue WRITE setStartValue NOTIFY rangeChanged)
    Q_PROPERTY(int valueCount READ valueCount WRITE setValueCount NOTIFY rangeChanged)
    /// The dictionary's word for the unit, put after the chosen value.
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY indexChanged)
    /// The centred row.
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY indexChanged)

public:
    using QObject::QObject;

    int startValue() const { return m_startValue; }
    void setStartValue(int tenths);
    int valueCount() const { return m_valueCount; }
    void setValueCount(int count);
    QString suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix);
    int index() const { return m_index; }
    void setIndex(int index);

    /// Goes to the row of v, cut to tenths toward zero and kept within the ruler.
    Q_INVOKABLE void SetValue(double v);
    /// The value of the centred row.
    Q_INVOKABLE float GetValue() const { return float(Tenths()) / 10; }
    /// The value of the centred row in tenths, exactly.
    int Tenths() const { return m_index + m_startValue; }
    /// The value that the ruler goes to whenever its range is set, until SetValue.
    void SetSstartValue(float v);

    /// The chosen value with one decimal and the unit: "175.5 cm".
    QString selectedText() const;
    /// A long tick with its number on every tenth row, counted from row 0: "12", "12.5".
    Q_INVOKABLE bool major(int row) const { return row % 10 == 0; }
    Q_INVOKABLE QString label(int row) const;

signals:
    void rangeChanged();
    void indexChanged();

private:
    int m_startValue = 120;
    int m_valueCount = 200;
    QString m_suffix;
    int m_index = 0;
    float m_initial = 0;
};

/// The fade of a picker's panel: in when its layout starts, out when it hands its choice on. The share of the way
/// is the fourth power of the time passed over a quarter second, in real time unless `useUnscaledTime` is off.
class WheelPickerFade : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY alphaChanged)
    Q_PROPERTY(bool useUnscaledTime MEMBER _UseUnscaledTime)

public:
    static constexpr float SCROLL_DURATION1 = 0.2f;
    static constexpr float SCROLL_DURATION2 = 0.35f;
    static constexpr float SCROLL_DURATION3 = 0.5f;
    static constexpr float ANIM_DURATION = 0.25f;
    static constexpr int DEFAULT_WIDTH = 660;
    static constexpr int DEFAULT_HEIGHT = 330;

    using QObject::QObject;

    double alpha() const { return m_alpha; }
    bool animating() const { return m_animating; }
    /// The alpha after `seconds` of a fade from `start` to `end`.
    static double FadeAlpha(double start, double end, float seconds);

    /// Called by the layout as it starts: from nothing to full.
    Q_INVOKABLE virtual void FadeIn();
    /// From the alpha of now to `end`, then the action; a fade still running is replaced, its action dropped.
    void FadeTo(double end, std::function<void()> done = {});

    bool _UseUnscaledTime = true;

signals:
    void alphaChanged();
    /// The picker has handed its choice on and faded out: a panel made by Show goes with it.
    void dismissed();

private:
    float Now() const;
    void SetAlpha(double alpha);

    double m_alpha = 1;
    bool m_animating = false;
    int m_fade = 0;
};

/// A year, month and day, each on its wheel: row i is year, month or day i + 1. The day stays one of its month.
class KorvatoDateTimePicker : public WheelPickerFade {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY changed)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY changed)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY changed)
    Q_PROPERTY(int yearCount READ yearCount CONSTANT)
    Q_PROPERTY(QDate selectedValue READ SelectedValue NOTIFY changed)

public:
    static constexpr int YearCount = 3000;

    using WheelPickerFade::WheelPickerFade;

    /// The template of the panel that Show makes.
    static inline const QString TemplateName = "KorvatoDateTimePicker";
    /// A panel of the wheels on the starting date, the last child of the "UICanvas", centred at that size; it fades
    /// out and goes once its choice is handed to `selected`. Throws when there is no canvas.
    static QQuickItem* Show(QDate start, std::function<void(QDate)> selected, int width = DEFAULT_WIDTH,
                            int height = DEFAULT_HEIGHT);
    static QQuickItem* Show(std::function<void(QDate)> selected)
    {
        return Show(QDate::currentDate(), std::move(selected));
    }

    int yearIndex() const { return m_year - 1; }
    void setYearIndex(int index);
    int monthIndex() const { return m_month - 1; }
    void setMonthIndex(int index);
    int dayIndex() const { return m_day - 1; }
    void setDayIndex(int index);
    int dayCount() const { return QDate(m_year, m_month, 1).daysInMonth(); }
    int yearCount() const { return YearCount; }

    /// The wheels on that day; an invalid date leaves them.
    Q_INVOKABLE void InitWithDate(QDate date);
    void InitWithNow() { InitWithDate(QDate::currentDate()); }
    /// The wheels on those rows; a day past its month's end becomes the month's last.
    Q_INVOKABLE void SetDate(int year, int month, int day);
    QDate SelectedValue() const { return QDate(m_year, m_month, m_day); }
    /// Fades out, then hands the chosen date to OnDateSelected.
    Q_INVOKABLE void ReturnCurrent();

signals:
    void changed();
    void OnDateSelected(QDate date);

private:
    void KeepDayInMonth();

    int m_year = 1991;
    int m_month = 1;
    int m_day = 1;
};

/// A province and one of its cities, each on its wheel.
class KorvatoCityPicker : public WheelPickerFade {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList provinceNames READ provinceNames NOTIFY tableChanged)
    Q_PROPERTY(QStringList cityNames READ cityNames NOTIFY changed)
    Q_PROPERTY(int provinceIndex READ provinceIndex WRITE setProvinceIndex NOTIFY changed)
    Q_PROPERTY(int cityIndex READ cityIndex WRITE setCityIndex NOTIFY changed)
    Q_PROPERTY(QString selectedValue READ SelectedValue NOTIFY changed)

public:
    /// The provinces in their order, each with its cities.
    struct Table {
        QStringList provinces;
        QList<QStringList> cities;
    };

    using WheelPickerFade::WheelPickerFade;

    /// The table, and the rows to start on; rows outside it become its first.
    void SetInitDate(Table table, int provinceIndex, int cityIndex);
    /// Both wheels on those rows, as far as the table reaches.
    Q_INVOKABLE void SetDate(int provinceIndex, int cityIndex);

    QStringList provinceNames() const { return m_table.provinces; }
    QStringList cityNames() const { return m_table.cities.value(m_province); }
    int provinceIndex() const { return m_province; }
    /// Another province keeps the city's row where that province has as many, and takes its last one otherwise.
    void setProvinceIndex(int index);
    int cityIndex() const { return m_city; }
    void setCityIndex(int index);

    /// "Province-City"; empty while the table is.
    QString SelectedValue() const;
    /// Fades out, then hands the chosen area to OnDateSelected.
    Q_INVOKABLE void ReturnCurrent();
    void FadeIn() override;
    /// The Space key of an attached keyboard: both wheels on the rows `p` and `c`.
    Q_INVOKABLE void OnSpaceKey();
    int p = 0;
    int c = 0;

    /// Where an area text of the form "Province-City" lies in the table, each row 0 where a name is not found, or
    /// nothing when the text does not split into exactly two parts.
    static std::optional<std::pair<int, int>> Find(const Table& table, const QString& area);

signals:
    void tableChanged();
    void changed();
    void OnDateSelected(QString area);

private:
    Table m_table;
    int m_province = 0;
    int m_city = 0;
};
