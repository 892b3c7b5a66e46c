/*
 * Builds cultures from ICU locale data and hands out references to them. A requested name is
 * reduced to a locale id, which a process-wide registry looks up or fills in on first use. A new
 * culture starts with default formats that the readers overwrite, so a part ICU cannot supply
 * keeps its default. ICU date patterns are translated into the custom pattern language on the way.
 * The current culture is one atomic pointer for the whole process, chosen from the environment
 * unless it was set earlier.
 */
#include "engine/text/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace bw::engine {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// "ru_RU.UTF-8@euro" -> "ru_RU"; "" for the POSIX locale.
std::string LocaleIdFromName(std::string_view name) {
    std::string id(name.substr(0, name.find_first_of(".@")));
    // The empty id makes CultureRegistry::Get return the invariant culture.
    if (id == "C" || id == "POSIX") return {};
    // "en-US" and "en_US" must give the same id, or the registry would hold two cultures for one
    // locale.
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

// Appends a literal character so that the custom date pattern language does not read it.
void AppendLiteral(std::string& out, char32_t c) {
    if (c == U'\u202F') c = U' ';  // ICU's narrow no-break space before the day period
    // Only ASCII reaches std::isalpha, which is undefined for values beyond unsigned char.
    // Separators are escaped too, so "h:mm a" comes out as "h\:mm tt".
    if (c == U':' || c == U'/' || c == U'%' || c == U'"' || c == U'\'' || c == U'\\' ||
        (c < 0x80 && std::isalpha(static_cast<int>(c)))) {
        out += '\\';
    }
    icu::UnicodeString(static_cast<UChar32>(c)).toUTF8String(out);
}

// Translates an ICU date pattern ("M/d/yy", "h:mm a", "EEEE, d MMMM y") into the custom pattern
// language of DateTime ("M/d/yyyy", "h:mm tt", "dddd, d MMMM yyyy"). Years are always written in full.
std::string FromIcuPattern(const icu::UnicodeString& pattern) {
    std::string out;
    const int32_t length = pattern.length();
    int32_t i = 0;
    while (i < length) {
        const UChar32 c = pattern.char32At(i);
        // In ICU patterns a quoted stretch is literal text and a doubled quote is one quote
        // character, inside such a stretch or outside it. "d 'de' MMMM" becomes "d \d\e MMMM".
        if (c == '\'') {
            if (i + 1 < length && pattern.charAt(i + 1) == '\'') {
                AppendLiteral(out, U'\'');
                i += 2;
                continue;
            }
            ++i;
            while (i < length) {
                if (pattern.charAt(i) == '\'') {
                    if (i + 1 < length && pattern.charAt(i + 1) == '\'') {
                        AppendLiteral(out, U'\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                AppendLiteral(out, static_cast<char32_t>(pattern.char32At(i)));
                // Moves by a whole code point, so a surrogate pair is not split.
                i = pattern.moveIndex32(i, 1);
            }
            continue;
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            int32_t run = 0;
            // The length of the run selects the form of the field, so equal letters are gathered
            // before translating.
            while (i < length && pattern.charAt(i) == c) {
                ++run;
                ++i;
            }
            const auto repeat = [&](char letter, int count) {
                out.append(static_cast<std::size_t>(count), letter);
            };
            switch (c) {
                case 'y':
                case 'Y':
                case 'u':
                    repeat('y', 4);
                    break;
                case 'M':
                case 'L':
                    // One or two letters stay numeric, three mean the short name and four the full
                    // one. ICU's five-letter narrow form becomes the full name.
                    repeat('M', std::min(run, 4));
                    break;
                case 'd':
                    repeat('d', std::min(run, 2));
                    break;
                case 'E':
                case 'c':
                case 'e':
                    // Weekdays always come out as names: "E" to "EEE" give the short name "ddd",
                    // four or more letters the full "dddd".
                    repeat('d', run >= 4 ? 4 : 3);
                    break;
                case 'H':
                // ICU's 1-24 hour 'k' is folded into the 24-hour field, as its 0-11 hour 'K' is
                // into the 12-hour one below.
                case 'k':
                    repeat('H', std::min(run, 2));
                    break;
                case 'h':
                case 'K':
                    repeat('h', std::min(run, 2));
                    break;
                case 'm':
                    repeat('m', std::min(run, 2));
                    break;
                case 's':
                    repeat('s', std::min(run, 2));
                    break;
                case 'a':
                case 'b':
                case 'B':
                    out += "tt";
                    break;
                default:
                    break;  // eras, zones and the like have no place in the game's texts
            }
            continue;
        }
        AppendLiteral(out, static_cast<char32_t>(c));
        i = pattern.moveIndex32(i, 1);
    }
    // Dropped fields can leave separators at either end ("y G" -> "yyyy ").
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string DatePattern(icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
                        const icu::Locale& locale, const std::string& fallback) {
    // The callers set exactly one of the two styles; a date style other than kNone makes the time
    // style irrelevant.
    std::unique_ptr<icu::DateFormat> format(dateStyle == icu::DateFormat::kNone
                                                ? icu::DateFormat::createTimeInstance(timeStyle, locale)
                                                : icu::DateFormat::createDateInstance(dateStyle, locale));
    // The cast also yields null when ICU returned no format at all, so both cases end in the
    // fallback.
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (simple == nullptr) return fallback;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return FromIcuPattern(pattern);
}

std::string SkeletonPattern(const char* skeleton, const icu::Locale& locale, const std::string& fallback) {
    UErrorCode status = U_ZERO_ERROR;
    // A skeleton names just the wanted fields; ICU picks their order and punctuation for the
    // locale.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(skeleton), locale, status));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (U_FAILURE(status) || simple == nullptr) return fallback;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return FromIcuPattern(pattern);
}

// Reads where the percent sign stands in ICU's percent pattern ("#,##0%", "#,##0\u00A0%", "%#,##0").
void ReadPercentPattern(const icu::Locale& locale, NumberFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (U_FAILURE(status) || decimal == nullptr) return;
    icu::UnicodeString pattern;
    decimal->toPattern(pattern);
    const int32_t semicolon = pattern.indexOf(u';');
    // Without this cut, lastIndexOf below would find the zero of the negative half, which lies
    // beyond the percent sign.
    if (semicolon >= 0) pattern.truncate(semicolon);
    const int32_t percent = pattern.indexOf(u'%');
    const int32_t firstDigit = pattern.indexOf(u'#') >= 0 ? pattern.indexOf(u'#') : pattern.indexOf(u'0');
    // Returning here leaves both percent patterns at their defaults.
    if (percent < 0 || firstDigit < 0) return;
    if (percent > firstDigit) {
        const icu::UnicodeString gap = pattern.tempSubStringBetween(pattern.lastIndexOf(u'0') + 1, percent);
        const std::string between = ToUtf8(gap);
        info.percentPositivePattern = "#" + between + "%";
        info.percentNegativePattern = "-#" + between + "%";
    } else {
        // For "%#,##0" nothing stands between sign and digits, giving "%#" and "-%#".
        const std::string between = ToUtf8(pattern.tempSubStringBetween(percent + 1, firstDigit));
        info.percentPositivePattern = "%" + between + "#";
        info.percentNegativePattern = "-%" + between + "#";
    }
}

void ReadNumberFormat(const icu::Locale& locale, NumberFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return;
    const auto symbol = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
        return ToUtf8(symbols.getSymbol(which));
    };
    info.decimalSeparator = symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    info.groupSeparator = symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    info.negativeSign = symbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
    info.positiveSign = symbol(icu::DecimalFormatSymbols::kPlusSignSymbol);
    info.percentSymbol = symbol(icu::DecimalFormatSymbols::kPercentSymbol);
    info.perMilleSymbol = symbol(icu::DecimalFormatSymbols::kPerMillSymbol);
    info.currencySymbol = symbol(icu::DecimalFormatSymbols::kCurrencySymbol);
    info.nanSymbol = symbol(icu::DecimalFormatSymbols::kNaNSymbol);
    info.positiveInfinitySymbol = symbol(icu::DecimalFormatSymbols::kInfinitySymbol);
    // Composed from two symbols read above, so it has to follow them.
    info.negativeInfinitySymbol = info.negativeSign + info.positiveInfinitySymbol;
    info.numberNegativePattern = "-#";

    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(locale, status));
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(number.get()); U_SUCCESS(status) && decimal) {
        const int32_t primary = decimal->getGroupingSize();
        const int32_t secondary = decimal->getSecondaryGroupingSize();
        // The first size is the group next to the decimal separator. "#,##,##0" gives {3, 2},
        // "#,##0" gives {3}; a locale reporting no grouping also gets {3}.
        info.groupSizes = {primary > 0 ? primary : 3};
        if (secondary > 0 && secondary != primary) info.groupSizes.push_back(secondary);
    }
    ReadPercentPattern(locale, info);
}

void ReadNames(const icu::Locale& locale, DateTimeFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return;
    int32_t count = 0;
    const icu::UnicodeString* amPm = symbols.getAmPmStrings(count);
    if (count >= 2) {
        info.amDesignator = ToUtf8(amPm[0]);
        info.pmDesignator = ToUtf8(amPm[1]);
    }
    // Bounded by both arrays: surplus ICU names are ignored, and targets without a source keep
    // their defaults. With 8 weekday entries and `first` at 1, source indexes 1 to 7 can be read.
    const auto copy = [](auto& target, const icu::UnicodeString* source, int32_t sourceCount, int32_t first) {
        for (std::size_t i = 0; i < target.size() && first + static_cast<int32_t>(i) < sourceCount; ++i)
            target[i] = ToUtf8(source[first + static_cast<int32_t>(i)]);
    };
    using Symbols = icu::DateFormatSymbols;
    // Each getter overwrites `count`, so its copy must run before the next getter is called.
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::WIDE);
    copy(info.monthNames, names, count, 0);
    // The format form is the one used beside a day number; in Russian it is the genitive "марта",
    // where the stand-alone name is "март".
    names = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    copy(info.monthGenitiveNames, names, count, 0);
    names = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copy(info.abbreviatedMonthNames, names, count, 0);
    // ICU's weekday arrays start with an empty entry at index 0; Sunday is index 1.
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
    copy(info.dayNames, names, count, 1);
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copy(info.abbreviatedDayNames, names, count, 1);
}

void ReadDateTimeFormat(const icu::Locale& locale, DateTimeFormatInfo& info) {
    using Format = icu::DateFormat;
    // Each field is passed as its own fallback, so a failed lookup leaves it as it was.
    info.shortDatePattern = DatePattern(Format::kShort, Format::kNone, locale, info.shortDatePattern);
    info.longDatePattern = DatePattern(Format::kFull, Format::kNone, locale, info.longDatePattern);
    info.shortTimePattern = DatePattern(Format::kNone, Format::kShort, locale, info.shortTimePattern);
    // ICU's long and full time styles also carry a time zone, a field the translation drops.
    info.longTimePattern = DatePattern(Format::kNone, Format::kMedium, locale, info.longTimePattern);
    info.monthDayPattern = SkeletonPattern("MMMMd", locale, info.monthDayPattern);
    info.yearMonthPattern = SkeletonPattern("yMMMM", locale, info.yearMonthPattern);
    // The separators are the first non-letter characters of the short patterns.
    const auto separator = [](const std::string& pattern, const std::string& fallback) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // An escaped separator is found behind its backslash: "h\:mm tt" skips 'h' and yields
            // ':'.
            if (pattern[i] == '\\' && i + 1 < pattern.size()) return std::string(1, pattern[i + 1]);
            if (!std::isalpha(static_cast<unsigned char>(pattern[i]))) return std::string(1, pattern[i]);
        }
        return fallback;
    };
    // The separators are taken from the short patterns, so those must already have been replaced
    // by the locale's own.
    info.dateSeparator = separator(info.shortDatePattern, info.dateSeparator);
    info.timeSeparator = separator(info.shortTimePattern, info.timeSeparator);
    ReadNames(locale, info);
}

std::string CaseMap(std::string_view text, const std::string& icuLocaleId, bool upper) {
    // The text is mapped as a whole because case mapping can change its length: "ß" becomes "SS"
    // in upper case.
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    // The locale matters: Turkish turns 'i' into 'İ'. The root locale gives the language-neutral
    // mapping for the invariant culture, whose id is empty.
    const icu::Locale locale =
        icuLocaleId.empty() ? icu::Locale::getRoot() : icu::Locale(icuLocaleId.c_str());
    if (upper)
        unicode.toUpper(locale);
    else
        unicode.toLower(locale);
    return ToUtf8(unicode);
}

}  // namespace

// Owns every culture made in this process; cultures are never destroyed before exit.
class CultureRegistry {
public:
    static CultureRegistry& Instance() {
        // The language runs this initialisation once, even when several threads arrive together.
        static CultureRegistry registry;
        return registry;
    }

    // Needs no lock, since the pointer is set in the constructor and not replaced afterwards.
    const Culture& Invariant() { return *invariant; }

    const Culture& Get(const std::string& icuLocaleId) {
        if (icuLocaleId.empty()) return *invariant;
        // Held while the culture is built, so two threads asking for the same id cannot both make
        // it. Requests for other ids wait meanwhile.
        std::lock_guard lock(mutex);
        auto& slot = cultures[icuLocaleId];
        // If building throws, the slot stays empty and the next request tries again.
        if (!slot) slot = MakeFromIcu(icuLocaleId);
        // The reference outlives the lock: the culture is on the heap and its entry is neither
        // replaced nor erased.
        return *slot;
    }

    // Null until a culture is set or first asked for. It does not own what it points to.
    std::atomic<const Culture*> current{nullptr};

private:
    CultureRegistry() : invariant(std::unique_ptr<Culture>(new Culture())) {}

    static std::unique_ptr<Culture> MakeFromIcu(const std::string& icuLocaleId) {
        // Starts with the same defaults as the invariant culture; the readers below replace what
        // ICU can supply.
        std::unique_ptr<Culture> culture(new Culture());
        const icu::Locale locale(icuLocaleId.c_str());
        UErrorCode status = U_ZERO_ERROR;
        // The public name is the language tag, such as "ru-RU" for the id "ru_RU"; if ICU cannot
        // form one, the id itself is used.
        culture->name = locale.toLanguageTag<std::string>(status);
        if (U_FAILURE(status) || culture->name.empty()) culture->name = icuLocaleId;
        culture->icuLocaleId = icuLocaleId;
        ReadNumberFormat(locale, culture->numberFormat);
        ReadDateTimeFormat(locale, culture->dateTimeFormat);
        return culture;
    }

    std::unique_ptr<Culture> invariant;
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Culture>> cultures;
};

const Culture& Culture::Invariant() {
    return CultureRegistry::Instance().Invariant();
}

const Culture& Culture::Get(std::string_view name) {
    return CultureRegistry::Instance().Get(LocaleIdFromName(name));
}

const Culture& Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides. LC_ALL set to "C" therefore gives the
        // invariant culture, whatever LANG says.
        if (value != nullptr && *value != '\0') return Get(value);
    }
    return Invariant();
}

const Culture& Culture::Current() {
    auto& current = CultureRegistry::Instance().current;
    const Culture* culture = current.load(std::memory_order_acquire);
    if (culture == nullptr) {
        const Culture* fromEnvironment = &FromEnvironment();
        // Stores the environment's culture only if the pointer is still null, so a SetCurrent or
        // another first call that ran in between wins.
        current.compare_exchange_strong(culture, fromEnvironment, std::memory_order_acq_rel);
        // Read again because a successful exchange leaves `culture` null; this also picks up the
        // winner of a race.
        culture = current.load(std::memory_order_acquire);
    }
    return *culture;
}

void Culture::SetCurrent(const Culture& culture) {
    // Only the address is kept, so the culture must outlive its use as the current one; those
    // returned by Get do. The release pairs with the acquire in Current, so a thread that sees the
    // pointer also sees the finished culture.
    CultureRegistry::Instance().current.store(&culture, std::memory_order_release);
}

std::string Culture::ToUpper(std::string_view text) const {
    // Follows this culture's own language, not the current culture.
    return CaseMap(text, icuLocaleId, true);
}

std::string Culture::ToLower(std::string_view text) const {
    return CaseMap(text, icuLocaleId, false);
}

}  // namespace bw::engine
