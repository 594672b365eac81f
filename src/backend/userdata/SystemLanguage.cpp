/*
 * Maps a Qt locale to one of the backend's language codes, by language and, for Chinese, by
 * script.
 */
#include "SystemLanguage.h"

QString SystemLanguage::SystemLanguageChangToAbb(const QLocale& language)
{
    switch (language.language()) {
    // Chinese in any script other than Traditional Han counts as "zh-CN".
    case QLocale::Chinese: return language.script() == QLocale::TraditionalHanScript ? "zh-TW" : "zh-CN";
    case QLocale::English: return "en-US";
    case QLocale::Japanese: return "ja-JP";
    case QLocale::Thai: return "th-TH";
    default: return {};
    }
}

QString SystemLanguage::GetSystemLanguageAbb()
{
    return SystemLanguageChangToAbb(QLocale());
}
