#include "KorvatoExtension.h"

#include "platform/framework/forms/PageState.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextLayout>

namespace {

int UnitWidth(QChar unit)
{
    if (unit.unicode() >= 0x4E00 && unit.unicode() <= 0x9FA5)
        return 2;
    return unit.unicode() < 256 ? 1 : 0;
}

} // namespace

LabelLayout LabelLayout::Of(const QQuickItem* label)
{
    LabelLayout layout;
    layout.font = label->property("font").value<QFont>();
    layout.size = label->size();
    // Text.NoWrap is 0; every other mode breaks lines.
    layout.wrap = label->property("wrapMode").toInt() != 0;
    // Text.ProportionalHeight is 0: the line height is then a factor.
    if (label->property("lineHeightMode").toInt() == 0)
        layout.lineSpacing = label->property("lineHeight").toReal();
    return layout;
}

int LabelLayout::VisibleCharacters(const QString& text) const
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height() * lineSpacing;
    int visible = 0;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping the line holds all of the text, and is cut below where the rectangle ends.
        line.setLineWidth(size.width());
        // The last line needs only its own height, not the spacing below it.
        if (y + metrics.height() > size.height() + 0.01)
            break;
        line.setPosition({0, y});
        // Only what lies inside the rectangle counts: Qt lets the spaces at the end of a line run past its edge
        // (where the line's own positions stop), and a line that does not wrap runs on as far as the text goes.
        const int start = line.textStart(), end = start + line.textLength();
        visible = start;
        while (visible < end && metrics.horizontalAdvance(text.mid(start, visible + 1 - start)) <= size.width() + 0.01)
            ++visible;
        // The spaces where a line wraps belong to it; those that run off the last line are lost.
        const bool wrapsHere =
            end < text.size()
            && std::all_of(text.begin() + visible, text.begin() + end, [](QChar unit) { return unit.isSpace(); });
        if (visible < end && !wrapsHere)
            break;
        visible = end;
        y += lineHeight;
    }
    layout.endLayout();
    return visible;
}

int KorvatoExtension::CalculatePlaces(const QString& value)
{
    int sum = 0;
    for (const QChar unit : value)
        sum += UnitWidth(unit);
    return sum;
}

QString KorvatoExtension::InterceptPlaces(const QString& value, int width)
{
    int sum = 0, taken = 0;
    while (sum < width && taken < value.size()) {
        sum += UnitWidth(value[taken]);
        ++taken;
        // A surrogate pair is taken whole; both its halves count 0.
        if (value[taken - 1].isHighSurrogate() && taken < value.size() && value[taken].isLowSurrogate())
            ++taken;
    }
    return value.left(taken);
}

QString KorvatoExtension::SetTextWithEllipsis(const QString& value, const QQuickItem* label, const QString& endStr)
{
    return SetTextWithEllipsis(value, LabelLayout::Of(label), endStr);
}

QString KorvatoExtension::SetTextWithEllipsis(const QString& value, const LabelLayout& label, const QString& endStr)
{
    const QString text = OneParagraph(value);
    const int visible = label.VisibleCharacters(text);
    if (visible >= text.size())
        return text;
    return Leading(text, visible - int(endStr.size())) + endStr;
}

QString KorvatoExtension::SetTextWithEllipsis(const QString& value, int visibleCount)
{
    if (visibleCount >= value.size())
        return value;
    return Leading(value, visibleCount - 1) + QStringLiteral("…");
}

QChar KorvatoExtension::FilterSymbol(QChar character)
{
    return kEmailSpecialCharacters.contains(character) ? QChar() : character;
}

void KorvatoExtension::AddFilterSymbol(InputState* field)
{
    if (field)
        field->AddValidator([](QChar character) { return !FilterSymbol(character).isNull(); });
}

QString KorvatoExtension::OneParagraph(QString value)
{
    for (QChar& character : value) {
        if (character.isSpace())
            character = u' ';
    }
    return value;
}

QString KorvatoExtension::Leading(const QString& value, int count)
{
    count = std::clamp(count, 0, int(value.size()));
    if (count > 0 && count < value.size() && value[count - 1].isHighSurrogate() && value[count].isLowSurrogate())
        --count;
    return value.left(count);
}
