/*
 * Builds snake case keys in one pass over decoded code points, lowering letters with ICU and
 * placing underscores at white space and before each new word.
 */
#include "engine/text/TextCase.h"

#include <unicode/uchar.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace bw::engine {

std::string TextCase::ToSnakeCase(std::string_view text) {
    std::vector<char32_t> chars;
    for (std::size_t offset = 0; offset < text.size();) chars.push_back(Utf8::Next(text, offset));

    std::string out;
    const auto endsWithUnderscore = [&] { return !out.empty() && out.back() == '_'; };
    const auto appendLower = [&](char32_t c) {
        Utf8::Append(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
    };
    std::size_t i = 0;
    while (i < chars.size()) {
        const char32_t c = chars[i];
        if (u_isUWhiteSpace(static_cast<UChar32>(c))) {
            // A row of blanks gives a single underscore.
            if (!endsWithUnderscore()) out += '_';
            ++i;
            continue;
        }
        if (u_islower(static_cast<UChar32>(c))) {
            Utf8::Append(out, c);
            ++i;
            continue;
        }
        // Whatever is neither blank nor lowercase starts a word, digits included. In "level2Up"
        // the 2 opens a run that also takes the U; the split before the run's last letter then
        // gives "level_2_up".
        if (!out.empty() && !endsWithUnderscore()) out += '_';
        appendLower(c);
        std::size_t runEnd = i + 1;
        while (runEnd < chars.size() && u_isupper(static_cast<UChar32>(chars[runEnd]))) ++runEnd;
        // In "HTMLParser" the capital P starts the next word: split before the run's last letter.
        const bool splitLast = runEnd > i + 1 && runEnd < chars.size();
        for (std::size_t k = i + 1; k < runEnd; ++k) {
            if (splitLast && k + 1 == runEnd) out += '_';
            appendLower(chars[k]);
        }
        i = runEnd;
    }
    return out;
}

}  // namespace bw::engine
