#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// An enumeration stored by the names content authors write ("Point", "Circle"); loading a name that is
// not listed throws a FieldError naming the member and the value.
template <class E>
bool VisitNamedEnum(FieldVisitor& v, std::string_view name, E& value,
                    std::initializer_list<std::pair<std::string_view, E>> names) {
    std::string text;
    if (!v.IsLoading()) {
        for (const auto& [entryName, entry] : names) {
            if (entry == value) text = entryName;
        }
    }
    if (!v.Value(name, text)) return false;
    if (!v.IsLoading()) return true;
    for (const auto& [entryName, entry] : names) {
        if (entryName == text) {
            value = entry;
            return true;
        }
    }
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    throw FieldError(v.FieldPath(name), "'" + text + "' is none of " + known);
}

}  // namespace bw::engine
