/*
 * Drives the picker models without any view: values and rows are set, and the tests read back what
 * is then selected. The common rule is that a selection stays within its list when the range or
 * the list beside it changes.
 */
#include "ui/inputs/WheelPickers.h"
#include "tests/support/Testing.h"

namespace {

TEST(RulerPicker, ValuesAreCutToTenthsAndKeptOnTheRuler)
{
    SelectHeight ruler;
    // The first row is 12.0 and each row adds a tenth, so 17.04 is cut to 17.0 and stands at row
    // 50. With 200 rows the last is 31.9, where 40 ends up.
    const std::tuple<double, int, float> cases[] = {
        {17.04, 50, 17.0f}, {5, 0, 12.0f}, {40, 199, 31.9f}, {12.0, 0, 12.0f}, {17.09, 50, 17.0f},
    };
    for (const auto& [value, row, shown] : cases) {
        ruler.SetValue(value);
        EXPECT_EQ(ruler.index(), row) << value;
        EXPECT_FLOAT_EQ(ruler.GetValue(), shown) << value;
    }
    EXPECT_EQ(ruler.label(0), "12");
    EXPECT_EQ(ruler.label(5), "") << "only every tenth row is numbered";
    ruler.setIndex(0);
    EXPECT_EQ(ruler.selectedText(), "12.0");
}

TEST(RulerPicker, AWeightReadFromGramsKeepsItsTenth)
{
    SelectHeight ruler;
    // The start counts in tenths: 200 is 20.0, and 2800 rows reach 299.9. As a float, 65.2 is
    // slightly below 65.2, so a bare cut would give 651.
    ruler.setStartValue(200);
    ruler.setValueCount(2800);
    ruler.SetValue(65200 / 1000.0f);
    EXPECT_EQ(ruler.Tenths(), 652);
}

TEST(DatePicker, TheDayStaysInItsMonth)
{
    KorvatoDateTimePicker date;
    // Month indexes start at 0, so 1 is February. The date is set afresh before each step, because
    // a shortened day replaces the one chosen before.
    date.SetDate(2024, 1, 31);
    date.setMonthIndex(1);
    EXPECT_EQ(date.SelectedValue(), QDate(2024, 2, 29)) << "a leap year";
    date.SetDate(2023, 1, 31);
    date.setMonthIndex(1);
    EXPECT_EQ(date.SelectedValue(), QDate(2023, 2, 28));
    date.SetDate(2024, 2, 29);
    // Year index 0 is the year 1, so 2022 stands for 2023.
    date.setYearIndex(2022);
    EXPECT_EQ(date.SelectedValue(), QDate(2023, 2, 28)) << "from a leap year to a common one";
    date.SetDate(2024, 3, 31);
    date.setMonthIndex(3);
    EXPECT_EQ(date.SelectedValue(), QDate(2024, 4, 30));
    EXPECT_EQ(date.dayCount(), 30);
}

TEST(CityPicker, AProvinceWithFewerCitiesKeepsTheCityOnItsList)
{
    KorvatoCityPicker area;
    area.SetInitDate({{"A", "B"}, {{"a1", "a2", "a3"}, {"b1"}}}, 0, 2);
    EXPECT_EQ(area.SelectedValue(), "A-a3");
    area.setProvinceIndex(1);
    EXPECT_EQ(area.cityIndex(), 0);
    EXPECT_EQ(area.SelectedValue(), "B-b1");
    // Going back does not bring a3 back: the row moved to 0 with province B and stays there.
    area.setProvinceIndex(0);
    EXPECT_EQ(area.SelectedValue(), "A-a1");
}

TEST(CityPicker, AnAreaTextIsFoundInTheTable)
{
    const KorvatoCityPicker::Table table{{"A", "B"}, {{"a1", "a2"}, {"b1", "b2"}}};
    using Rows = std::optional<std::pair<int, int>>;
    // Two parts that are not in the table fall back to the first rows, while one part or three
    // give no result at all.
    const std::pair<const char*, Rows> cases[] = {
        {"B-b2", std::pair(1, 1)}, {"X-Y", std::pair(0, 0)}, {"", std::pair(0, 0)},
        {"A-a1-b", std::nullopt},  {"A", std::nullopt},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(KorvatoCityPicker::Find(table, text), rows) << text;
}

} // namespace
