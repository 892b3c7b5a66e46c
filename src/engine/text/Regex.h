#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

enum class RegexOptions : std::uint32_t {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,                // ^ and $ at every line
    Singleline = 4,               // . matches a line feed too
    IgnorePatternWhitespace = 8,  // blanks and # comments in the pattern are ignored
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// A pattern that does not compile: the message and the offset in the pattern where it failed.
class RegexError : public std::runtime_error {
public:
    RegexError(const std::string& message, std::size_t offset)
        : std::runtime_error(message), offset(offset) {}
    std::size_t Offset() const { return offset; }

private:
    std::size_t offset;
};

// One match: the matched text and its capture groups (group 0 is the whole match). Offsets are
// byte offsets into the searched UTF-8 text.
struct RegexMatch {
    struct Group {
        bool success = false;
        std::size_t index = 0;
        std::size_t length = 0;
        std::string value;
    };

    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
    std::vector<Group> groups;
};

// A compiled regular expression on PCRE2 in UTF mode with Unicode properties: \w, \d, \s and case
// folding follow Unicode, lookahead and lookbehind are supported. Text that is not valid UTF-8 simply
// does not match where it is broken. Thread-safe to use from several threads once built.
class Regex {
public:
    // Throws RegexError for a bad pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool IsMatch(std::string_view input) const;
    std::optional<RegexMatch> Match(std::string_view input, std::size_t start = 0) const;
    // Every non-overlapping match from left to right; after an empty match the search moves on one
    // character.
    std::vector<RegexMatch> Matches(std::string_view input) const;
    // Replaces every match. The replacement may refer to groups: $0 or $& (the match), $1..$99,
    // ${name}; $$ is a dollar sign.
    std::string Replace(std::string_view input, std::string_view replacement) const;
    std::string Replace(std::string_view input,
                        const std::function<std::string(const RegexMatch&)>& evaluator) const;
    // The number of a named group, or -1.
    int GroupNumber(std::string_view name) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};

}  // namespace bw::engine
