#include "Keyboards.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>

namespace {

const Keyboards::Kind Kinds[] = {
    {KeyboardType::Default, "Default", Qt::ImhNone},
    {KeyboardType::ASCIICapable, "ASCIICapable", Qt::ImhLatinOnly},
    {KeyboardType::NumbersAndPunctuation, "Numbers and Punctuation", Qt::ImhPreferNumbers},
    {KeyboardType::URL, "URL", Qt::ImhUrlCharactersOnly},
    {KeyboardType::NumberPad, "NumberPad", Qt::ImhDigitsOnly},
    {KeyboardType::PhonePad, "PhonePad", Qt::ImhDialableCharactersOnly},
    {KeyboardType::NamePhonePad, "NamePhonePad", Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText},
    {KeyboardType::EmailAddress, "EmailAddress", Qt::ImhEmailCharactersOnly},
    {KeyboardType::Social, "Social", Qt::ImhNoAutoUppercase | Qt::ImhPreferLowercase},
    {KeyboardType::Search, "Search", Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
};

} // namespace

namespace Keyboards {

std::span<const Kind> All()
{
    return Kinds;
}

const Kind& Of(KeyboardType type)
{
    return Kinds[std::size_t(type)];
}

KeyboardType Next(KeyboardType type)
{
    return KeyboardType((std::size_t(type) + 1) % std::size(Kinds));
}

QStringList Captions()
{
    QStringList captions;
    for (const Kind& kind : Kinds)
        captions << kind.caption;
    return captions;
}

void SetType(QQuickItem* field, KeyboardType type)
{
    if (field)
        field->setProperty("inputMethodHints", QVariant::fromValue(Of(type).hints));
}

bool Open(QQuickItem* field, KeyboardType type)
{
    if (!field)
        return false;
    SetType(field, type);
    field->forceActiveFocus();
    QInputMethod* const inputMethod = QGuiApplication::inputMethod();
    inputMethod->update(Qt::ImHints);
    inputMethod->show();
    return inputMethod->isVisible();
}

} // namespace Keyboards
