/*
 * Stores a Color through a FieldVisitor as a string, with one Visit for both directions: when
 * saving, the text is made before the visitor gets it; when loading, it is parsed after.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// A colour as stored text, "#RRGGBB" or "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static bool Visit(FieldVisitor& v, std::string_view name, Color& value) {
        std::string text;
        if (!v.IsLoading()) {
            // Room for '#', eight digits and the closing zero. Alpha is written even when opaque:
            // red becomes #FF0000FF.
            char hex[10];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", value.R8(), value.G8(), value.B8(),
                          value.A8());
            text = hex;
        }
        // On false the colour keeps its old value.
        if (!v.Value(name, text)) return false;
        if (!v.IsLoading()) return true;
        const auto parsed = Color::FromHex(text);
        if (!parsed) throw FieldError(v.FieldPath(name), "'" + text + "' is no colour");
        value = *parsed;
        return true;
    }
};

}  // namespace bw::engine
