/*
 * Wraps PCRE2 for compiling, searching and replacing. The constructor compiles the pattern once,
 * and Match runs it from a given offset and copies the result into a RegexMatch. IsMatch and
 * Matches are built on Match, and both Replace overloads on Matches, with the template overload
 * passing an evaluator that expands `$` references. Each search allocates its own match data, so
 * searches share only the compiled pattern.
 */
#include "engine/text/Regex.h"

// Must come before pcre2.h, which uses it to map the generic function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace bw::engine {

namespace {

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// PCRE2 returns a negative length when it has no text for the code or the buffer is too small;
// both give the fallback text.
std::string ErrorMessage(int code) {
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof(buffer));
    return length > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length))
                      : "unknown regular expression error";
}

// Skips UTF-8 continuation bytes (10xxxxxx), so a search does not restart inside a character: from
// the start of a two-byte character it moves by 2. At the end of the input it returns size + 1,
// which ends the loop in Matches.
std::size_t NextCharacter(std::string_view input, std::size_t offset) {
    ++offset;
    while (offset < input.size() && (static_cast<unsigned char>(input[offset]) & 0xC0) == 0x80) ++offset;
    return offset;
}

}  // namespace

// Keeps PCRE2 types out of the header. Freeing a null code does nothing, which matters when the
// constructor throws after a failed compile.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern, RegexOptions options) : compiled(std::make_unique<Compiled>()) {
    const auto has = [&](RegexOptions flag) {
        return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(flag)) != 0;
    };
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (has(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (has(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (has(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    if (has(RegexOptions::IgnorePatternWhitespace)) flags |= PCRE2_EXTENDED;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                                   &errorCode, &errorOffset, nullptr);
    if (compiled->code == nullptr) throw RegexError(ErrorMessage(errorCode), errorOffset);
}

// Defined here because unique_ptr needs the complete Compiled type to destroy it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<RegexMatch> Regex::Match(std::string_view input, std::size_t start) const {
    if (start > input.size()) return std::nullopt;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(compiled->code, nullptr));
    // The whole input is passed with an offset, not a cut-off tail, so lookbehind and ^ still see
    // the text before `start`. A start equal to the size is allowed and can give an empty match.
    const int result = pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(),
                                   start, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result < 0) throw std::runtime_error("regular expression match failed: " + ErrorMessage(result));
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
    const std::uint32_t pairs = pcre2_get_ovector_count(data.get());
    RegexMatch match;
    match.groups.resize(pairs);
    for (std::uint32_t i = 0; i < pairs; ++i) {
        RegexMatch::Group& group = match.groups[i];
        // `result` is one more than the highest group that took part, and skipped groups below it
        // are marked unset. For "(a)|(b)" on "a" it is 2, so group 2 keeps success = false and an
        // empty value.
        if (i >= static_cast<std::uint32_t>(result) || vector[2 * i] == PCRE2_UNSET) continue;
        group.success = true;
        group.index = vector[2 * i];
        group.length = vector[2 * i + 1] - vector[2 * i];
        group.value = std::string(input.substr(group.index, group.length));
    }
    match.index = match.groups[0].index;
    match.length = match.groups[0].length;
    match.value = match.groups[0].value;
    return match;
}

bool Regex::IsMatch(std::string_view input) const {
    return Match(input).has_value();
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
    std::vector<RegexMatch> matches;
    std::size_t start = 0;
    while (auto match = Match(input, start)) {
        const std::size_t end = match->index + match->length;
        // An empty match would be found again at the same place without the extra step. "x*" on
        // "ax" gives an empty match at 0, "x" at 1 and an empty match at 2.
        start = match->length == 0 ? NextCharacter(input, end) : end;
        matches.push_back(std::move(*match));
        if (start > input.size()) break;
    }
    return matches;
}

int Regex::GroupNumber(std::string_view name) const {
    // PCRE2 wants a zero-terminated name, which a string_view does not promise.
    const std::string terminated(name);
    const int number =
        pcre2_substring_number_from_name(compiled->code, reinterpret_cast<PCRE2_SPTR>(terminated.c_str()));
    return number >= 0 ? number : -1;
}

std::string Regex::Replace(std::string_view input,
                           const std::function<std::string(const RegexMatch&)>& evaluator) const {
    std::string out;
    std::size_t copied = 0;
    // All matches are found before the first evaluator call, so replaced text is not searched
    // again. `copied` marks the end of the input already handled.
    for (const RegexMatch& match : Matches(input)) {
        out.append(input.substr(copied, match.index - copied));
        out += evaluator(match);
        copied = match.index + match.length;
    }
    out.append(input.substr(copied));
    return out;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    return Replace(input, [&](const RegexMatch& match) {
        std::string out;
        const auto group = [&](int number) {
            // A number out of range, including -1 for an unknown name, adds nothing.
            if (number >= 0 && static_cast<std::size_t>(number) < match.groups.size())
                out += match.groups[static_cast<std::size_t>(number)].value;
        };
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            const char c = replacement[i];
            if (c != '$' || i + 1 >= replacement.size()) {
                out += c;
                continue;
            }
            const char next = replacement[i + 1];
            if (next == '$') {
                out += '$';
                ++i;
            } else if (next == '&') {
                group(0);
                ++i;
            } else if (next >= '0' && next <= '9') {
                int number = next - '0';
                ++i;
                // A second digit is taken only if that group exists: with groups 0 to 2, "$12" is
                // group 1 followed by a literal 2.
                if (i + 1 < replacement.size() && replacement[i + 1] >= '0' && replacement[i + 1] <= '9' &&
                    static_cast<std::size_t>(number * 10 + (replacement[i + 1] - '0')) <
                        match.groups.size()) {
                    number = number * 10 + (replacement[++i] - '0');
                }
                group(number);
            } else if (next == '{') {
                const std::size_t close = replacement.find('}', i + 2);
                // Without a closing brace the dollar sign is literal and the rest is copied as
                // ordinary text.
                if (close == std::string_view::npos) {
                    out += c;
                    continue;
                }
                const std::string_view name = replacement.substr(i + 2, close - i - 2);
                const bool numeric =
                    !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
                group(numeric ? std::stoi(std::string(name)) : GroupNumber(name));
                i = close;
            } else {
                out += c;
            }
        }
        return out;
    });
}

}  // namespace bw::engine
