#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class InputState;
class QQuickItem;

/// How a label lays its text out: what decides how much of a text it can show.
struct LabelLayout {
    QFont font;
    QSizeF size;
    bool wrap = true;
    qreal lineSpacing = 1; ///< A factor of the font's line height.

    /// The settings of a Text item, in its own units.
    static LabelLayout Of(const QQuickItem* label);
    /// How many UTF-16 units of the text, from its start, fit into the rectangle. Lines that do not fit whole are cut.
    int VisibleCharacters(const QString& text) const;
};

/// How texts of any length are cut for labels of fixed size. Cuts never split a surrogate pair.
class KorvatoExtension {
public:
    /// The symbols that fields which hold plain names refuse.
    static inline const QString kEmailSpecialCharacters = QStringLiteral("!#$%&'*+-/=?^_`{|}~@()<>\\,.");

    /// Display width: 2 for each basic CJK ideograph, 1 for each unit below 256, 0 for anything else.
    static int CalculatePlaces(const QString& value);
    /// The leading units, taken while the width so far is below the given width.
    static QString InterceptPlaces(const QString& value, int width);
    /// The value fitted to the label with the end mark at its end; the label is not changed.
    static QString SetTextWithEllipsis(const QString& value, const QQuickItem* label, const QString& endStr);
    static QString SetTextWithEllipsis(const QString& value, const LabelLayout& label, const QString& endStr);
    /// The value cut to that many units, the last of them "…".
    static QString SetTextWithEllipsis(const QString& value, int visibleCount);
    /// The character, or the null character for one of kEmailSpecialCharacters.
    static QChar FilterSymbol(QChar character);
    static void AddFilterSymbol(InputState* field);
    static bool IsOne(int value) { return value == 1; }

    /// Every white-space character as a space, so that the text is one paragraph.
    static QString OneParagraph(QString value);
    /// The first count units, one fewer where the last would be the first half of a surrogate pair.
    static QString Leading(const QString& value, int count);
};
