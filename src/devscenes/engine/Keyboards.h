#pragma once

#include <QString>
#include <QStringList>

#include <span>

class QQuickItem;

/// The kinds of on-screen keyboard that a text field can ask for, in their order.
enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
};

namespace Keyboards {

struct Kind {
    KeyboardType type;
    /// What the panels call it.
    QString caption;
    /// What the field tells the input method it accepts, so that the system can offer the fitting keys.
    Qt::InputMethodHints hints;
};

std::span<const Kind> All();
const Kind& Of(KeyboardType type);
KeyboardType Next(KeyboardType type);
QStringList Captions();

/// Gives the text field the keyboard's hints.
void SetType(QQuickItem* field, KeyboardType type);
/// Gives the text field the keyboard's hints and the focus, and asks the input method to show its keyboard. True
/// when the system shows one; a desktop may have none, and then the field takes what the hardware keyboard types.
bool Open(QQuickItem* field, KeyboardType type);

} // namespace Keyboards
