/*
 * Rewrites strings, leaving snake case to the engine and deleting regex matches to filter letters
 * or digits.
 */
#include "framework/extensions/StringExtensions.h"

#include "engine/text/Regex.h"
#include "engine/text/TextCase.h"

namespace bw {

std::string StringExtensions::ToSnakeCase(std::string_view src) {
    return engine::TextCase::ToSnakeCase(src);
}

std::string StringExtensions::ToOnlyLetters(std::string_view str) {
    // Static, so the pattern is built on the first call and then reused.
    static const engine::Regex notLetters(R"([\W_]+|\d+)");
    return notLetters.Replace(str, "");
}

std::string StringExtensions::ToOnlyDigits(std::string_view str) {
    static const engine::Regex notDigits(R"(\D+)");
    return notDigits.Replace(str, "");
}

}  // namespace bw
