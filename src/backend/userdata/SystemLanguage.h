#pragma once

#include <QLocale>

/// The backend's code for a device language; empty for a language that it does not know.
namespace SystemLanguage {

QString SystemLanguageChangToAbb(const QLocale& language);
QString GetSystemLanguageAbb();

} // namespace SystemLanguage
