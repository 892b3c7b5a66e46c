#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using bw::engine::Utf8;

// Long ASCII runs are checked a word at a time: a bad byte must be found wherever it lies against those
// words, and a good sequence must be decoded wherever it begins.
TEST(Utf8, IsValidFindsEveryMalformedSequenceWhereverItLies) {
    const std::string ascii16 = "sixteen chars ok";
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"short", true},
        {ascii16 + ascii16 + "!", true},
        {ascii16 + "\xC3\xA9" + ascii16, true},         // é between two words
        {"1234567\xE2\x82\xAC" + ascii16, true},        // € across a word's end
        {ascii16 + "\xEF\xBF\xBD", true},               // a real U+FFFD
        {ascii16 + "\xF0\x9F\x98\x80" + "tail", true},  // a four-byte sequence
        {ascii16 + "\x80" + ascii16, false},            // a lone continuation byte
        {"1234567\xFF" + ascii16, false},               // in the last byte of a word
        {ascii16 + ascii16 + "\xC3", false},            // cut at the end
        {ascii16 + "\xC0\xAF", false},                  // overlong
        {ascii16 + "\xED\xA0\x80", false},              // a surrogate
        {ascii16 + "\xF4\x90\x80\x80", false},          // beyond U+10FFFF
        {std::string(7, 'a') + "\xC3\xA9" + std::string(9, 'b') + "\xE9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
}
