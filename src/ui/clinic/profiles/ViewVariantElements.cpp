/*
 * Describes the layouts of the profiles screen and picks one for a requested value, falling back
 * step by step when no variant matches exactly.
 */
#include "ui/clinic/profiles/ViewVariantElements.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"

namespace bw {

void ViewVariantElements::Fields(engine::FieldVisitor& v) {
    v("scroll", scroll);
    v("parentPlace", parentPlace);
    v("value", value);
    v("template", cardTemplate);
}

const ViewVariantElements* ViewVariantElements::Choose(const std::vector<ViewVariantElements>& variants,
                                                       int32_t value, std::string_view owner) {
    const auto same = std::ranges::find(variants, value, &ViewVariantElements::value);
    // The result points into the caller's vector, so it holds only while that vector is neither
    // changed nor destroyed.
    if (same != variants.end()) return &*same;
    if (variants.empty()) {
        engine::Log::Error("The profiles screen has no layout variant", owner);
        return nullptr;
    }
    const bool grouped = value != 0;
    // For value 5 among variants 0, 1 and 2 this finds 1; for value 0 among 1 and 2 it finds none,
    // and the first is taken.
    const auto layout = std::ranges::find_if(
        variants, [grouped](const ViewVariantElements& variant) { return (variant.value != 0) == grouped; });
    const ViewVariantElements& chosen = layout != variants.end() ? *layout : variants.front();
    engine::Log::Error("No layout variant for \"location_open_type\" " + std::to_string(value) +
                           "; the variant of value " + std::to_string(chosen.value) + " is shown",
                       owner);
    return &chosen;
}

}  // namespace bw
