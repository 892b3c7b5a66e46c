/*
 * Checks the text that a ParamUI line writes for a parameter: its plain label, a label with a
 * value, and a change line that appends a coloured difference. ParamLine builds one line over the
 * fixture's small catalogue and style, and each test calls Show() and compares Text() or the text
 * element behind it. Expected labels come from the catalogue's own FormatLabel, so what is pinned
 * here is what ParamUI adds around them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/objects/World.h"
#include "ui/params/ParamUI.h"
#include "ui/params/ParamsUiFixture.h"

using namespace bw;

namespace {

// Members are initialised in declaration order and build on each other: the canvas holds the text
// element, and the line is added to that element's object. The catalogue and style belong to the
// base class, so they exist before the lambda hands their addresses over.
struct ParamLine : test::ParamsUiWorld {
    engine::SceneObject& canvas = Canvas();
    engine::UiText& text = TextAt(canvas, "Line", {20, 700});
    ParamUI& line = [this]() -> ParamUI& {
        auto& made = text.Object().AddComponent<ParamUI>();
        made.SetInfos(&params, &style);
        return made;
    }();

    // Gives an empty string when the parameter has no entry, which is why the "Level" case spells
    // out its whole text.
    std::string Label(const char* id, double value) const {
        const ParamInfo* entry = nullptr;
        return params.TryGet(Id(id), entry) ? entry->FormatLabel(value) : std::string();
    }
    static std::string Colour(const engine::Color& color) {
        // Six digits and the terminating zero need seven characters, so eight are enough.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
        return hex;
    }
};

TEST(ParamUI, TheChangeLineTakesItsSignColourAndFormatFromTheParam) {
    ParamLine fixture;
    const std::string positive = " <color=#" + ParamLine::Colour(fixture.style.positiveTextColor) + ">";
    const std::string negative = " <color=#" + ParamLine::Colour(fixture.style.negativeTextColor) + ">";
    const std::string darkPositive =
        " <color=#" + ParamLine::Colour(fixture.style.darkPositiveTextColor) + ">";
    EXPECT_EQ(positive, " <color=#1A8C2E>") << "six upper-case hex digits";
    struct Case {
        const char* param;
        double current, next;
        bool multiplier, dark;
        std::string expected;
    };
    // Goes in front of a falling value's own minus, where a rising one has its plus. The copy into
    // a string lets it be joined with + below.
    const std::string zwsp(ParamUI::NoSign);
    // Colour follows the charge as well as the direction: Hunger is negative, so its rise of 50
    // takes the negative colour and its fall the positive one. A multiplier shows the ratio, 3 / 2
    // = "x1.5", and a change of 0.0001 adds nothing.
    const Case cases[] = {
        {"MoneySoft", 100, 150, false, false, fixture.Label("MoneySoft", 100) + positive + "+50"},
        {"MoneySoft", 150, 100, false, false, fixture.Label("MoneySoft", 150) + negative + zwsp + "-50"},
        {"Hunger", 100, 150, false, false, fixture.Label("Hunger", 100) + negative + "+50"},
        {"Hunger", 150, 100, false, false, fixture.Label("Hunger", 150) + positive + zwsp + "-50"},
        {"Recovery", 2, 3, true, false, fixture.Label("Recovery", 2) + positive + "x1.5"},
        {"MoneySoft", 100, 150, false, true, fixture.Label("MoneySoft", 100) + darkPositive + "+50"},
        {"MoneySoft", 100, 100.0001, false, false, fixture.Label("MoneySoft", 100)},
        // From 0 there is no ratio to show.
        {"Recovery", 0, 5, true, false, fixture.Label("Recovery", 0)},
        // The change in the form of the param that generates it.
        {"Guests", 0, 0.5, false, false, fixture.Label("Guests", 0) + positive + "+50%"},
        // No entry: the name, "=" and the value, and the prefix with no number.
        {"Level", 100, 150, false, false, "Level=100" + positive + "+"},
    };
    // One line component serves the whole table, so every case also checks that nothing of the
    // previous text remains.
    for (const Case& c : cases) {
        fixture.line.Show(ParamLine::Id(c.param), c.current, c.next, c.multiplier, std::nullopt, c.dark);
        EXPECT_EQ(fixture.line.Text(), c.expected) << c.param << " " << c.current << " -> " << c.next;
        ASSERT_NE(fixture.text.Get(), nullptr);
        EXPECT_EQ(fixture.text.Get()->GetText(), c.expected) << "the label shows it";
    }
}

TEST(ParamUI, PlainFormsShowTheEntrysLabelOrTheNameWithTheValue) {
    ParamLine fixture;
    const ParamInfo* money = nullptr;
    ASSERT_TRUE(fixture.params.TryGet(ParamLine::Id("MoneySoft"), money));
    fixture.line.Show(ParamLine::Id("MoneySoft"));
    EXPECT_EQ(fixture.line.Text(), money->FormatLabel(std::string_view("Money")));
    // Level has an English word but no catalogue entry, and the raw id name is shown, not the
    // translation.
    fixture.line.Show(ParamLine::Id("Level"));
    EXPECT_EQ(fixture.line.Text(), "Level");
    fixture.line.Show(ParamLine::Id("MoneySoft"), std::string_view("soon"));
    EXPECT_EQ(fixture.line.Text(), money->FormatLabel(std::string_view("soon")));
    fixture.line.Show(ParamLine::Id("Level"), std::string_view("max"));
    EXPECT_EQ(fixture.line.Text(), "Level=max");
    fixture.line.Show(ParamLine::Id("MoneySoft"), 1250.0);
    EXPECT_EQ(fixture.line.Text(), money->FormatLabel(1250.0));
    // Without an entry there is no format to apply, and 7.0 still comes out as "7", with no
    // decimals.
    fixture.line.Show(ParamLine::Id("Level"), 7.0);
    EXPECT_EQ(fixture.line.Text(), "Level=7");
}

TEST(ParamUI, ABaseColourColoursTheWholeLabel) {
    ParamLine fixture;
    fixture.Frame();
    const engine::Color gold{0.9f, 0.7f, 0.1f, 1};
    fixture.line.Show(ParamLine::Id("MoneySoft"), 1, 2, false, gold, false);
    ASSERT_NE(fixture.text.Get(), nullptr);
    // The base colour is set on the text element itself, apart from the colour tag inside the
    // string.
    EXPECT_EQ(fixture.text.Get()->color, gold);
    fixture.line.Show(ParamLine::Id("MoneySoft"), 1, 2, false, std::nullopt, false);
    EXPECT_EQ(fixture.text.Get()->color, gold) << "no colour given leaves it";
}

}  // namespace
