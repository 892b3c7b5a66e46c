#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiText;
}

class ParamId;
class ParamsInfo;
class StyleInfo;

// One line of rich text about a numeric param: its icon and name, its value, or its value followed by the
// coloured change an upgrade, a construction or a reward would bring ("+50", "x1.5"). A param without a
// catalogue entry reads "Name=value". Written into `label`, else the text on its own object.
class ParamUI final : public engine::Component, public engine::IInjectable {
public:
    // Changes this small (in size) are not shown.
    static constexpr double ChangeThreshold = 1.0 / 4096;
    // The zero-width space that stands where "+" would for a fall: the number brings its own minus.
    static constexpr std::string_view NoSign = "\u200B";

    engine::Handle<engine::UiText> label;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    // For code that makes the line without a scope.
    void SetInfos(const ParamsInfo* params, const StyleInfo* style) {
        paramsInfo = params;
        styleInfo = style;
    }

    engine::UiText* Label() const;
    // The label's text as last written.
    const std::string& Text() const { return text; }

    void Show(const ParamId* id);
    void Show(const ParamId* id, std::string_view value);
    void Show(const ParamId* id, double value);
    // The value with the change to `nextValue`: their ratio in multiplier mode (nothing from 0, where no
    // ratio exists), else their difference; `baseColor` colours the whole label when given.
    void Show(const ParamId* id, double currentValue, double nextValue, bool multiplier,
              std::optional<engine::Color> baseColor, bool darkChangeColors);

    // The param's localized name: its lower-case id as a key, the first letter upper-cased.
    static std::string LocalizedName(const ParamId* id);

private:
    void Write();

    const ParamsInfo* paramsInfo = nullptr;
    const StyleInfo* styleInfo = nullptr;
    std::string text;
};

}  // namespace bw
