/*
 * Converts a module instance to and from its text key, split at the first underscore.
 */
#include "data/modules/ModuleDescriptor.h"

#include "framework/extensions/To.h"

namespace bw {

ModuleDescriptor::ModuleDescriptor(std::string_view text) {
    const size_t separator = text.find('_');
    ModuleIds::TryGet(text.substr(0, separator), id);
    if (separator != std::string_view::npos) index = To::Int(text.substr(separator + 1)).value_or(0);
}

std::string ModuleDescriptor::ToString() const {
    if (!id) return {};
    // "Bed_0" therefore reads as (Bed, 0) but is written back as "Bed".
    if (index <= 0) return id->Name();
    return id->Name() + "_" + std::to_string(index);
}

}  // namespace bw
