#pragma once

#include <string>
#include <string_view>

#include "engine/text/DateTimeFormatInfo.h"
#include "engine/text/NumberFormatInfo.h"

namespace bw::engine {

// A culture: number symbols, date and time patterns and the case-mapping rules of one locale.
// The invariant culture has fixed symbols (the ones saved files and tables use); every other culture
// takes its data from ICU. Cultures are made once per name and live for the whole process, so
// references to them stay valid.
class Culture {
public:
    static const Culture& Invariant();
    // A culture by name: "ru-RU", "ru_RU.UTF-8", "en"; "", "C" and "POSIX" give the invariant culture.
    static const Culture& Get(std::string_view name);
    // The culture of the environment's locale (LC_ALL, else LANG); invariant when neither is set.
    static const Culture& FromEnvironment();
    // The culture used by formatting that names none. Starts as FromEnvironment().
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    // BCP 47 name ("ru-RU"); empty for the invariant culture.
    const std::string& Name() const { return name; }
    bool IsInvariant() const { return name.empty(); }
    const NumberFormatInfo& NumberFormat() const { return numberFormat; }
    const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat; }

    // Upper- and lower-casing with this culture's rules (Turkish dotted and dotless i, for example).
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

private:
    Culture() = default;
    friend class CultureRegistry;

    std::string name;
    std::string icuLocaleId;
    NumberFormatInfo numberFormat;
    DateTimeFormatInfo dateTimeFormat;
};

}  // namespace bw::engine
