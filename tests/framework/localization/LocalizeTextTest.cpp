/*
 * Tests the components that put localized content on screen: LocalizeText for UI nodes,
 * LocalizeWorldText for scene objects and LocalizeImage for pictures. Each works on a display
 * component beside it on the same node or object and updates it when Localizator changes language.
 * UI components are switched on and off during frames, so the tests run a frame before they expect
 * an enabled or disabled state to count. Setting an id, an argument or the letter case on an
 * active label shows at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "engine/world/WorldText.h"
#include "framework/localization/LocalizeImage.h"
#include "framework/localization/LocalizeText.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"

using namespace bw;
using bw::engine::FormatArg;
using bw::test::LocalizationFixture;

namespace {

constexpr std::string_view Grid =
    "key\tEnglish\tRussian\n"
    "level\tLevel {0}\tУровень {0}\n"
    "quit\tQuit\tВыход\n"
    "price_label\tPrice\tЦена\n";

// A UI canvas whose frames run the components' enable and disable.
struct Screen {
    engine::NullRenderer renderer;
    // Built from the renderer's fonts, so the renderer must be declared first and outlive the
    // root.
    engine::UiRoot root{renderer.Fonts()};
    engine::UiNode& canvas = root.AddCanvas("Canvas");

    // Adds the Text that the label writes into before the label itself. The returned reference
    // belongs to the node, so it is valid only while the screen lives.
    LocalizeText& Label(const std::string& name, const std::string& id) {
        engine::UiNode& node = canvas.AddChild(name);
        node.AddComponent<engine::Text>();
        auto& label = node.AddComponent<LocalizeText>();
        label.SetID(id);
        return label;
    }
    static std::string Shown(const LocalizeText& label) {
        return label.Node().GetComponent<engine::Text>()->GetText();
    }
    // A step of zero time is enough to run the pending enable and disable work.
    void Frame() { root.Update(0); }
};

}  // namespace

TEST(LocalizeText, ALanguageSwitchRedrawsEveryEnabledText) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    Screen screen;
    LocalizeText& level = screen.Label("Level", "level");
    LocalizeText& quit = screen.Label("Quit", "quit");
    LocalizeText& hidden = screen.Label("Hidden", "quit");
    level.SetArgument(0, 5);
    screen.Frame();
    EXPECT_EQ(Screen::Shown(level), "Level 5");
    EXPECT_EQ(Screen::Shown(quit), "Quit");

    // The frame after this lets the disabling take effect. Without it the label might still follow
    // the language switch.
    hidden.SetEnabled(false);
    screen.Frame();
    int redraws = 0;
    // Subscribed after the first frames, so the count covers only the redraw caused by the switch.
    auto counting = quit.OnLocalized.Subscribe([&] { ++redraws; });
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(Screen::Shown(level), "Уровень 5");
    EXPECT_EQ(Screen::Shown(quit), "Выход");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Screen::Shown(hidden), "Quit") << "a disabled text does not follow";
    hidden.SetEnabled(true);
    screen.Frame();
    EXPECT_EQ(Screen::Shown(hidden), "Выход") << "enabling redraws";

    quit.SetLetters(CaseType::UpperCase);
    EXPECT_EQ(Screen::Shown(quit), "ВЫХОД");
    // An id with braces is filled in like a composed text, and the letter case is applied
    // afterwards: "Цена" becomes "ЦЕНА".
    quit.SetID("{price_label}");
    EXPECT_EQ(Screen::Shown(quit), "ЦЕНА");
    quit.SetID("");
    EXPECT_EQ(Screen::Shown(quit), "UNDEFINED");
}

TEST(LocalizeText, SetArgumentGrowsTheList) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    Screen screen;
    LocalizeText& a = screen.Label("A", "level");
    // Setting index 3 grows the list to four entries. The unset entry 0 formats as nothing, so
    // "Level {0}" shows as "Level " with its trailing space.
    a.SetArgument(3, "x");
    EXPECT_EQ(a.Arguments().size(), 4u);
    EXPECT_EQ(Screen::Shown(a), "Level ");
    LocalizeText& b = screen.Label("B", "level");
    // The third argument asks for a minimum size: index 1 alone would need two entries, but 5 is
    // requested. The later call for index 0 does not shrink the list.
    b.SetArgument(1, "y", 5);
    EXPECT_EQ(b.Arguments().size(), 5u);
    b.SetArgument(0, 7);
    EXPECT_EQ(b.Arguments().size(), 5u);
    EXPECT_EQ(Screen::Shown(b), "Level 7");
    // An empty list skips formatting, so the placeholder itself is shown, unlike an unset entry,
    // which shows as blank.
    b.SetArguments({});
    EXPECT_EQ(Screen::Shown(b), "Level {0}");
}

TEST(LocalizeText, WithoutATextComponentNothingIsShownOrRaised) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    Screen screen;
    // The node gets no Text here, so the label has nothing to write to and must not report a
    // redraw.
    auto& label = screen.canvas.AddChild("Bare").AddComponent<LocalizeText>();
    int raised = 0;
    auto counting = label.OnLocalized.Subscribe([&] { ++raised; });
    label.SetID("quit");
    screen.Frame();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(label.Text(), nullptr);
}

TEST(LocalizeWorldText, DrivesTheWorldTextBesideItAndFollowsTheLanguage) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    test::LoopFixture frames;
    engine::World world{frames.loop};
    // The object stays under construction while its components are added and set up, and the text
    // is checked only after FinishConstruction.
    engine::SceneObject& sign = world.BeginConstruction("Sign", nullptr);
    auto& shown = sign.AddComponent<engine::WorldText>();
    auto& label = sign.AddComponent<LocalizeWorldText>();
    label.SetArgument(0, 3);
    label.SetID("level");
    world.FinishConstruction(sign);
    EXPECT_EQ(shown.GetText(), "Level 3");
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(shown.GetText(), "Уровень 3");

    ASSERT_NE(label.Text(), nullptr);
    // Component() returns a variant. For a world text it holds an engine::Component pointer, and
    // std::get would throw on any other alternative.
    EXPECT_EQ(std::get<engine::Component*>(label.Text()->Component()), &shown);
    label.Text()->SetIsVisible(false);
    EXPECT_FALSE(shown.Enabled()) << "the visibility is the renderer's enabled flag";
    EXPECT_FALSE(label.Text()->IsVisible());

    engine::SceneObject& bare = world.BeginConstruction("Bare", nullptr);
    auto& unshown = bare.AddComponent<LocalizeWorldText>();
    world.FinishConstruction(bare);
    unshown.SetID("quit");
    EXPECT_EQ(unshown.Text(), nullptr) << "no world text, no adapter";
}

TEST(LocalizeImage, ShowsTheLanguagesImageOrTheDefault) {
    LocalizationFixture f;
    // German has no entry in the image list, so the default sprite is expected first.
    f.StartGeneral(Grid, SystemLanguage::German);
    Screen screen;
    engine::UiNode& node = screen.canvas.AddChild("Flag");
    auto& image = node.AddComponent<engine::Image>();
    auto& flag = node.AddComponent<LocalizeImage>();
    flag.SetDefaultSprite({"default", nullptr, {}});
    flag.AddLanguage(SystemLanguage::English, {"english", nullptr, {}});
    flag.AddLanguage(SystemLanguage::Russian, {"russian", nullptr, {}});
    screen.Frame();
    EXPECT_EQ(image.sprite.name, "default");
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(image.sprite.name, "russian");
    // Returns the position of the language's entry, not a count: Russian was added second, hence
    // 1. A language without an entry gives -1.
    EXPECT_EQ(flag.HasTranslations(SystemLanguage::Russian), 1);

    flag.RemoveLanguage(SystemLanguage::Russian);
    EXPECT_EQ(flag.HasTranslations(SystemLanguage::Russian), -1);
    // Without arguments the component picks the language itself, and each call adds one entry.
    flag.AddLanguage();
    EXPECT_EQ(flag.Languages().back(), SystemLanguage::Russian) << "Russian first";
    flag.AddLanguage();
    EXPECT_EQ(flag.Languages().back(), SystemLanguage::Afrikaans)
        << "then the first language without an entry";
    // English, Russian and Afrikaans now have entries, which leaves 40 of the 43 languages.
    EXPECT_EQ(flag.GetNotLocalizedLanguages().size(), 40u);
}
