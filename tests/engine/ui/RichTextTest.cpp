/*
 * Checks rich text at two stages: the parser that turns markup into styled runs, and the text
 * component that measures and reveals it. Parser results are flattened to one string per input, so
 * an expectation can be read beside its markup. Heights are compared with the font library's own
 * line height, and typewriter positions are counted in UTF-16 units over a UTF-8 string.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

using namespace bw::engine;

namespace {

// Joins the runs with "|" and writes each style after its text. Of a colour only red and green are
// written, so a wrong blue would go unnoticed.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        if (!out.empty()) out += "|";
        if (!r.sprite.empty()) out += (r.spriteTint ? "[tinted " : "[") + r.sprite + "]";
        out += r.text;
        if (r.bold) out += "+b";
        if (r.color) out += "+#" + std::to_string(r.color->R8()) + "," + std::to_string(r.color->G8());
    }
    return out;
}

}  // namespace

TEST(RichTextParser, TagsStylesColoursAndSprites) {
    TextStyleSheet styles;
    styles.Add("Title", "<b><color=#FF0000>", "</color></b>");
    // The opening text names its own style, so expansion needs a depth limit. The expected eight
    // x's pin it, one for each level.
    styles.Add("Loop", "<style=Loop>x", "");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a <b>bold</b> word", "a |bold+b| word"},
        {"<color=#00FF00>green <color=#FF0000>red</color> back</color>",
         "green +#0,255|red+#255,0| back+#0,255"},
        {"<style=Title>Hi</style>!", "Hi+b+#255,0|!"},
        {"<style=\"Title\">Hi</style>", "Hi+b+#255,0"},
        {"pay <sprite name=coin> now", "pay |[coin]| now"},
        {"<sprite tint=1 name=\"heart\">", "[tinted heart]"},
        {"<sprite name=>", "<sprite name=>"},
        {"<i>unknown</i> and <color=blue>", "<i>unknown</i> and <color=blue>"},
        {"<style=Missing>dropped", "dropped"},
        {"a < b > c", "a < b > c"},
        {"<style=Loop>", "xxxxxxxx"},
        {"one<br>two<br/>three", "one\ntwo\nthree"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(RichTextParser::Parse(c.text, &styles)), c.expected) << c.text;
    EXPECT_EQ(RichTextParser::PlainText(RichTextParser::Parse("<b>Level</b> <sprite name=x>5", &styles)),
              "Level 5");
}

TEST(Text, WrapsToTheWidthAndAsksForTheHeightOfItsLines) {
    FontLibrary fonts;
    UiRoot root(fonts);
    UiNode& node = root.AddCanvas("Canvas").AddChild("Label");
    auto& text = node.AddComponent<Text>();
    text.fontSize = 20;
    text.SetText("Patients wait in the hall");
    UiContext context = root.ContextFor(node);
    const float line = static_cast<float>(fonts.LineHeight({20, false}));
    const auto wide = text.Sizes(context, 1000);
    const auto narrow = text.Sizes(context, 120);
    ASSERT_TRUE(wide && narrow);
    EXPECT_FLOAT_EQ(wide->preferred.y, line);
    EXPECT_GE(narrow->preferred.y, 2 * line);
    EXPECT_FLOAT_EQ(narrow->preferred.x, wide->preferred.x);  // the natural width does not wrap
    text.wrap = false;
    EXPECT_FLOAT_EQ(text.Sizes(context, 120)->preferred.y, line);
    // A line break in the text still starts a new line while wrapping is off.
    text.SetText("one\ntwo");
    EXPECT_FLOAT_EQ(text.Sizes(context, 1000)->preferred.y, 2 * line);
}

// A typewriter shows whole characters and whole tags: a cut never falls inside either, and a tag shows as
// soon as typing reaches it.
TEST(Text, RevealsWholeCharactersAndWholeTags) {
    // The literal is split before "d" because a hex escape takes in every hex digit that follows
    // it.
    const std::string rich =
        "Hi <color=#FF0000>r\xC3\xA9"
        "d</color> \xF0\x9F\x98\x80!";
    EXPECT_EQ(Text::Utf16Length("ab"), 2u);
    EXPECT_EQ(Text::Utf16Length("\xC3\xA9\xF0\x9F\x98\x80"), 3u);
    // 3 for "Hi ", 15 for the opening tag, 3 letters, 8 for the closing tag, a space, 2 for the
    // emoji and 1 for "!".
    EXPECT_EQ(Text::Utf16Length(rich), 33u);
    // At 31 the cut would fall between the emoji's two units, so the whole emoji shows.
    const struct {
        size_t units;
        std::string shown;
    } cases[] = {
        {0, ""},
        {2, "Hi"},
        {4, "Hi <color=#FF0000>"},
        {18, "Hi <color=#FF0000>"},
        {19, "Hi <color=#FF0000>r"},
        {21,
         "Hi <color=#FF0000>r\xC3\xA9"
         "d"},
        {22,
         "Hi <color=#FF0000>r\xC3\xA9"
         "d</color>"},
        {31,
         "Hi <color=#FF0000>r\xC3\xA9"
         "d</color> \xF0\x9F\x98\x80"},
        {30,
         "Hi <color=#FF0000>r\xC3\xA9"
         "d</color> "},
        {100, rich},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::Reveal(rich, c.units), c.shown) << c.units;
    // With false, a tag is cut like any other text.
    EXPECT_EQ(Text::Reveal("a<b>c", 2, false), "a<");
}
