#pragma once

#include <array>
#include <span>
#include <string_view>

namespace bw {

// The languages a device can report. The numbers are stored (the language preference) and the names
// head table columns, so neither may change.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

inline constexpr int SystemLanguageCount = 43;

// The names of all values in value order (Is::Enum reads them).
std::span<const std::string_view> EnumNames(SystemLanguage);
std::string_view NameOf(SystemLanguage language);

// The language of a locale name such as "ru_RU.UTF-8", "en-US" or "pt" (by its ISO 639 code); Unknown
// for an empty, "C" or unlisted one.
SystemLanguage LanguageOfLocale(std::string_view locale);
// The device's language: the environment's locale (LC_ALL, LC_MESSAGES, else LANG).
SystemLanguage DeviceLanguage();

}  // namespace bw
