/*
 * Converts between a unit's kind and index and the single text that stands for both.
 */
#include "data/units/UnitDescriptor.h"

#include <algorithm>
#include <cctype>

#include "framework/extensions/To.h"

namespace bw {

UnitDescriptor::UnitDescriptor(const UnitId* id, int32_t index) : id(id), index(index) {
    const std::string name = id ? id->Name() : std::string();
    description = index <= 0 ? name : name + "_" + std::to_string(index);
}

UnitDescriptor::UnitDescriptor(std::string_view text) : description(text) {
    // Returning here keeps the members' initial values, a null id and NoIndex, so IsValid is
    // false.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return;
    const size_t separator = text.find('_');
    UnitIds::TryGet(text.substr(0, separator), id);
    index = separator == std::string_view::npos ? 0 : To::Int(text.substr(separator + 1)).value_or(0);
}

}  // namespace bw
