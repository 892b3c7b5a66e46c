/*
 * Maps languages to their names and locale strings to languages, using two constant tables.
 * DeviceLanguage picks a locale string from the environment and passes it to LanguageOfLocale,
 * which cuts out the language code and searches the code table. Whatever cannot be matched ends as
 * Unknown.
 */
#include "framework/localization/SystemLanguage.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace bw {

namespace {

// The position is the enum value, so "Russian" must stay at index 30. Too few names would still
// compile and leave empty ones at the end. Unknown must stay last, because NameOf falls back to
// the last entry.
constexpr std::array<std::string_view, SystemLanguageCount> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// ISO 639-1 codes of the languages (Chinese is told apart by its script or region below).
constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

// The argument's value is ignored; its type alone selects this overload.
std::span<const std::string_view> EnumNames(SystemLanguage) {
    return Names;
}

std::string_view NameOf(SystemLanguage language) {
    const int index = static_cast<int>(language);
    // An enum cast from a number can hold any int, so the index is checked first: -1 and 43 both
    // give "Unknown".
    return index >= 0 && index < SystemLanguageCount ? Names[index] : Names.back();
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8" is cut at index 2, giving "ru". Without a separator codeEnd is npos and substr
    // keeps the whole string.
    const size_t codeEnd = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, codeEnd));
    // Lowers ASCII letters only, so the result does not depend on the C locale: "EN" becomes "en".
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // Chinese is decided before the table search, since its code alone does not tell the script.
    // "zh_TW.UTF-8" leaves "_TW.UTF-8" and is traditional; "zh_CN" and plain "zh" are simplified.
    // The plain Chinese value is never returned.
    if (code == "zh") {
        const std::string_view rest = codeEnd == std::string_view::npos ? "" : locale.substr(codeEnd);
        const bool traditional = rest.find("Hant") != rest.npos || rest.find("TW") != rest.npos ||
                                 rest.find("HK") != rest.npos || rest.find("MO") != rest.npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a language: "nb", "nn" and "no" all give Norwegian.
    for (const auto& [isoCode, language] : Codes) {
        if (code == isoCode) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    // The first variable that is set and not empty decides, even when its locale is unlisted:
    // LC_ALL=C gives Unknown although LANG names Russian.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace bw
