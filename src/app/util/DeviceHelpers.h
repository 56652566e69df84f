#pragma once

#include <QLocale>

namespace LanguageHelper {

// The system language by its English name, such as "Korean".
inline QString GetLanguage() {
    const QLocale::Language language = QLocale::system().language();
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

}  // namespace LanguageHelper

namespace OSHelper {

// The one platform that the servers know.
inline QString GetPlatform() { return "Android"; }

}  // namespace OSHelper
