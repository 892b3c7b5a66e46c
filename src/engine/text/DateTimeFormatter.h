#pragma once

#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace bw::engine {

// Date-times as text by standard forms and custom patterns (see DateTime::ToString).
class DateTimeFormatter {
public:
    static std::string Format(const DateTime& value, std::string_view format, const Culture& culture);
};

}  // namespace bw::engine
