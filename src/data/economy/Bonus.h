#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class Bonuses;

// A lasting advantage of the player (more income, a longer bank, cheaper construction…): one named asset
// of one of the bonus kinds, looked up and saved by its name. The name is also the source id under which
// its effects sit on params. Its texts: "bonus_<name>" (title), "_short" and "_desc" appended.
class Bonus : public ScriptableEnum<Bonuses, Bonus>::Entry {
public:
    // The bonus as rich text with `valueSeparator` placed before its value; `format` is none or the text
    // the value is put into, by the kind's own rule.
    virtual std::string Format(std::optional<std::string_view> format,
                               std::string_view valueSeparator) const = 0;
    // The same in a colour.
    virtual std::string Format(std::optional<std::string_view> format, const engine::Color& color) const = 0;

    // "bonus_<name>_short".
    std::string ShortTitleId() const { return ToLocalizationId("short"); }

    // "<color=#RRGGBB>".
    static std::string ColorTag(const engine::Color& color);

protected:
    std::string LocalizationPrefix() const override { return "bonus"; }
};

}  // namespace bw
