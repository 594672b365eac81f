/*
 * Fits a text to a label so that its visible area ends with a "see more" suffix. The text is
 * padded past the label's end, the visible units are counted, and the suffix replaces the last of
 * them.
 */
#include "TextSL.h"

#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"

QString TextSL::Fit(const QString& value, const LabelLayout& label, const QString& seeMore)
{
    const QString v = KorvatoExtension::OneParagraph(value);
    // The ideographic spaces overflow any label, so that the suffix lands at the end of its last visible line.
    const QString t = v + QStringLiteral("…") + QString(100, QChar(0x3000));
    const int visible = label.VisibleCharacters(t);
    if (visible >= t.size())
        return t;
    // With 40 visible units and a suffix of 8, 32 are kept. A text of 20 becomes 20 units, "…", 11
    // spaces and the suffix; a text of 50 becomes 31 units, "…" and the suffix.
    const int kept = visible - int(seeMore.size());
    if (v.size() < kept)
        return KorvatoExtension::Leading(t, kept) + seeMore;
    return KorvatoExtension::Leading(t, kept - 1) + QStringLiteral("…") + seeMore;
}

void TextSL::SetTextWithEllipsis(QQuickItem* label, const QString& value)
{
    if (!label)
        return;
    label->setProperty("text", Fit(value, LabelLayout::Of(label), GameEntry::GetLocalText(TEXT_KEY("see more"))));
}

void TextSL::SetText()
{
    if (QQuickItem* const label = item())
        SetTextWithEllipsis(label, label->property("text").toString());
}
