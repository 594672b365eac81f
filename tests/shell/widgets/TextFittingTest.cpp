/*
 * Checks how text is measured, shortened and filtered, both by counting character widths and by
 * laying it out in a label. Label builds layouts whose height is a whole number of lines, and
 * VisibleCharacters tells how much of a text such a layout shows; the fitting functions are
 * compared with that count. Lengths are in UTF-16 units, so several tests place a surrogate pair
 * across a cut to show that it is never split. The last test covers the symbol filter, alone and
 * attached to an input field.
 */
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/text/KorvatoExtension.h"
#include "shell/widgets/text/TextSL.h"
#include "tests/support/Testing.h"

#include <QFontMetricsF>

namespace {

const QString Yoshi = QString::fromUtf8("𠮷"); // One character outside the basic plane: a surrogate pair.

LabelLayout Label(qreal width, int lines, bool wrap = true)
{
    LabelLayout label;
    label.font.setFamily("Noto Sans");
    label.font.setPixelSize(20);
    label.wrap = wrap;
    // The height is measured with the label's own font, so exactly the given number of lines fits.
    label.size = {width, lines * QFontMetricsF(label.font).height()};
    return label;
}

TEST(TextWidth, CountsIdeographsTwiceLatinOnceAndAllElseNot)
{
    // 2 + 2 for the ideographs and 1 + 1 for the letters.
    EXPECT_EQ(KorvatoExtension::CalculatePlaces("中文ab"), 6);
    EXPECT_EQ(KorvatoExtension::CalculatePlaces(QString(QChar(0xE9))), 1);
    // The full-width comma is neither ideograph nor letter, so it adds nothing.
    EXPECT_EQ(KorvatoExtension::CalculatePlaces(QString(QChar(0xFF0C))), 0);
    EXPECT_EQ(KorvatoExtension::CalculatePlaces(Yoshi), 0);
    // The ends of the basic block.
    EXPECT_EQ(KorvatoExtension::CalculatePlaces(QString(QChar(0x4E00)) + QChar(0x9FA5) + QChar(0x9FA6)), 4);
}

TEST(TextWidth, InterceptTakesUnitsWhileTheWidthIsBelowTheLimit)
{
    // The sum is tested before each unit is taken: 0 and 2 are below 3, so two ideographs are
    // taken and the width ends at 4, one over the limit.
    EXPECT_EQ(KorvatoExtension::InterceptPlaces("一二三四五", 3), "一二");
    EXPECT_EQ(KorvatoExtension::InterceptPlaces("abcdef", 3), "abc");
    EXPECT_EQ(KorvatoExtension::InterceptPlaces("ab中d", 3), "ab中");
    // Units of no width come free while the sum is below the limit, a pair always whole.
    EXPECT_EQ(KorvatoExtension::InterceptPlaces("a，" + Yoshi + "b", 2), "a，" + Yoshi + "b");
    // The sum 0 is not below a limit of 0, so nothing is taken.
    EXPECT_EQ(KorvatoExtension::InterceptPlaces("abc", 0), "");
}

TEST(TextWidth, AnEllipsisByCountKeepsThatManyUnitsAndNeverHalfAPair)
{
    // The mark counts as one of the five units, which leaves four for the text.
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("1234567", 5), "1234…");
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("12345", 5), "12345");
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("12345", 0), "…");
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("12345", -3), "…");
    // Four units would end in the first half of the pair.
    const QString cut = KorvatoExtension::SetTextWithEllipsis("ab" + Yoshi + "cd", 4);
    // The mark takes one of the four units. The other three would be a, b and the pair's first
    // half, so that half is dropped too.
    EXPECT_EQ(cut, "ab…");
    // Qt turns a lone surrogate into U+FFFD when it converts to UCS-4, so finding none proves that
    // no half was left.
    EXPECT_FALSE(cut.toUcs4().contains(0xFFFD));
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("ab" + Yoshi + "cd", 5), "ab" + Yoshi + "…");
}

TEST(TextWidth, ALabelKeepsWhatFitsAndEndsWithTheMark)
{
    // The extra half unit keeps rounding from pushing the sixth letter out. The inner label serves
    // only for its font.
    const LabelLayout oneLine = Label(QFontMetricsF(Label(0, 1).font).horizontalAdvance("abcdef") + 0.5, 1, false);
    EXPECT_EQ(oneLine.VisibleCharacters("abcdefgh"), 6);
    // Six characters fit, and the mark takes the place of the sixth.
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("abcdefgh", oneLine, "…"), "abcde…");
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("abc", oneLine, "…"), "abc");
    // Tabs and line breaks are spaces, so the fitted text is one paragraph.
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("a\tb\nc", Label(400, 3), "…"), "a b c");
    // A mark longer than what fits leaves the mark alone.
    EXPECT_EQ(KorvatoExtension::SetTextWithEllipsis("abcdefgh", Label(1, 1, false), "…"), "…");
}

TEST(TextWidth, ALabelOfTwoLinesShowsTwoLinesOfText)
{
    const LabelLayout label = Label(200, 2);
    const QString text = "Warm up slowly, then hold each plank until the timer ends and breathe out as you rise";
    const int visible = label.VisibleCharacters(text);
    EXPECT_GT(visible, 10);
    // The text must overflow the label, or the comparisons below would prove nothing.
    EXPECT_LT(visible, text.size());
    // One more line takes more of the text.
    EXPECT_GT(Label(200, 3).VisibleCharacters(text), visible);
    const QString fitted = KorvatoExtension::SetTextWithEllipsis(text, label, "…");
    EXPECT_EQ(fitted, text.left(visible - 1) + "…");
}

TEST(TextWidth, SeeMoreEndsTheVisibleArea)
{
    const QString seeMore = "see more";
    const QString shortValue = TextSL::Fit("Plank", Label(300, 1), seeMore);
    EXPECT_TRUE(shortValue.startsWith("Plank…"));
    EXPECT_TRUE(shortValue.endsWith(seeMore));
    // The 6 is the length of "Plank…"; what lies between it and the closing words is the filler.
    const QString gap = shortValue.mid(6, shortValue.size() - 6 - seeMore.size());
    EXPECT_FALSE(gap.isEmpty());
    // Ideographic spaces push the closing words towards the end of the label.
    EXPECT_EQ(gap, QString(gap.size(), QChar(0x3000)));
    EXPECT_EQ(Label(300, 1).VisibleCharacters(shortValue), shortValue.size());

    const LabelLayout label = Label(300, 2);

    const QString longValue = "A gentle full-body flow for the first minutes of the day: joint circles, cat and cow, "
                              "a slow squat ladder and a standing balance to finish.";
    const QString fitted = TextSL::Fit(longValue, label, seeMore);
    EXPECT_TRUE(fitted.endsWith("…" + seeMore));
    // Without the mark and the closing words, what remains must be an unchanged beginning of the
    // value.
    EXPECT_TRUE(longValue.startsWith(fitted.chopped(1 + seeMore.size())));
    // The padding makes the measured text long enough that the label, not the end of the text,
    // sets the bound.
    EXPECT_LE(fitted.size(), label.VisibleCharacters(longValue + "…" + QString(100, QChar(0x3000))));
}

TEST(TextWidth, SeeMoreNeverSplitsAPair)
{
    // Find where a plain value is cut, then put a pair across that place.
    const LabelLayout label = Label(240, 1, false);
    const QString plain = QString(40, 'x');
    // The 5 is the length of "…more", so kept is the number of x that stay.
    const int kept = TextSL::Fit(plain, label, "more").size() - 5;
    // The pair fills units kept - 1 and kept, and the length stays 40. With kept at 12, it lies at
    // 11 and 12, and a cut after 12 units would fall between its halves.
    const QString paired = plain.left(kept - 1) + Yoshi + plain.mid(kept + 1);
    const QString fitted = TextSL::Fit(paired, label, "more");
    EXPECT_FALSE(fitted.chopped(5).back().isHighSurrogate());
    EXPECT_TRUE(fitted.endsWith("…more"));
}

TEST(TextWidth, TheSymbolFilterRefusesWhatNamesMayNotHold)
{
    // The string below lists 27 different symbols, so a symbol added to the set but not to the
    // list fails here.
    EXPECT_EQ(KorvatoExtension::kEmailSpecialCharacters.size(), 27);
    for (const QChar symbol : QString("@.!#$%&'*+-/=?^_`{|}~()<>\\,"))
        EXPECT_TRUE(KorvatoExtension::FilterSymbol(symbol).isNull()) << symbol.toLatin1();
    for (const QChar kept : QString("aZ09中 ，"))
        EXPECT_EQ(KorvatoExtension::FilterSymbol(kept), kept);

    InputState field(nullptr);
    KorvatoExtension::AddFilterSymbol(&field);
    field.edit("mara.l@gym 跑步7");
    // Refused symbols drop out one by one, and the rest of the same edit still goes in.
    EXPECT_EQ(field.text(), "maralgym 跑步7");
    EXPECT_TRUE(KorvatoExtension::IsOne(1));
    EXPECT_FALSE(KorvatoExtension::IsOne(2));
}

} // namespace
