/*
 * Turns To's optional results into a success flag plus an output value, and matches text against a
 * list of enum names. The number forms leave the parsing to To and pass its result through Assign,
 * which writes the output only on success. EnumIndex trims the text, tries the names in order, and
 * reads it as a number only when no name matches.
 */
#include "framework/extensions/Is.h"

#include "engine/text/NumberParser.h"
#include "engine/text/NumberStyles.h"
#include "framework/extensions/To.h"

namespace bw {

namespace {

template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
    if (!parsed) return false;
    value = *parsed;
    return true;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool Is::Double(std::string_view text, double& value) {
    return Assign(To::Double(text), value);
}
bool Is::Float(std::string_view text, float& value) {
    return Assign(To::Float(text), value);
}
bool Is::Int(std::string_view text, std::int32_t& value) {
    return Assign(To::Int(text), value);
}

std::optional<int> Is::EnumIndex(std::string_view text, std::span<const std::string_view> names) {
    const std::string_view name = TrimBlanks(text);
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoringCase(name, names[i])) return static_cast<int>(i);
    }
    const auto number = engine::NumberParser::ParseInt32(name, engine::NumberStyles::Integer);
    // The range check keeps the result usable as a position in names: with three names "2" gives
    // 2, while "3" and "-1" give nothing.
    if (number && *number >= 0 && static_cast<size_t>(*number) < names.size()) return *number;
    return std::nullopt;
}

}  // namespace bw
