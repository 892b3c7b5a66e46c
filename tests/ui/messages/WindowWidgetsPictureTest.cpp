/*
 * Builds a small screen of parameter widgets and toasts, draws it in a real window and compares
 * the pixels with a stored picture. The fixture's constructor provides the services and the
 * injection scope, Build places the widgets and runs frames until they have settled, and the test
 * then renders once. Everything depends on the window: without it the constructor stops early, and
 * neither the UI root nor the scope exists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "TestPaths.h"
#include "core/messages/BroadcastMessenger.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiVerticalLayout.h"
#include "foundation/SingletonUtility.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"
#include "support/ReferenceImage.h"
#include "ui/messages/GameMessengerUI.h"
#include "ui/messages/ToastsFixture.h"
#include "ui/params/LegendsUI.h"
#include "ui/params/ParamUI.h"
#include "ui/params/ParamsUiFixture.h"

using namespace bw;

namespace {

// Shared by the window and the UI's screen, so the layout fills exactly the pixels that are
// compared. The positions in Build are chosen for this size, and changing it calls for a new
// picture.
constexpr glm::ivec2 Size{400, 480};

// A legend of three params, three change lines and two toasts of the shipped template, drawn in a
// window with the game's sprites.
struct WidgetsPicture : test::RegisteredKinds, test::LoopFixture {
    // May be null. The constructor then returns at once and leaves ui and scope empty, so Build
    // must not be called; the test asserts the window first.
    std::unique_ptr<engine::SdlRenderer> window = test::ReferenceWindow(Size);
    engine::SpriteLibrary sprites;
    // Optional because it is built from the window's fonts, which exist only once the window is
    // known to be there.
    std::optional<engine::UiRoot> ui;
    engine::TweenManager tweens{loop};
    engine::World world{loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    test::LocalizationFixture words;
    ParamsInfo params{test::ParamsUiWorld::Records()};
    StyleInfo style = test::ParamsUiWorld::Style();
    BroadcastMessenger<GameMessage> messenger;
    // Declared after the UI root, tweens, sprites and assets, so these handles are destroyed
    // before the services they stand for.
    std::vector<engine::Subscription> provided;
    std::unique_ptr<engine::Container> scope;
    // Declared last and so destroyed first: its callback uses ui, which must still exist whenever
    // the callback can run.
    engine::Subscription layout;

    WidgetsPicture() {
        if (!window) return;
        sprites.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        ui.emplace(window->Fonts(), &sprites);
        ui->Screen().SetSize(Size);
        layout = loop.Add(engine::Phase::LateUpdate, [this] { ui->Update(loop.GetTime().UnscaledDelta()); });
        provided.push_back(world.Services().Provide(*ui));
        provided.push_back(world.Services().Provide(tweens));
        provided.push_back(world.Services().Provide(assets));
        provided.push_back(world.Services().Provide(sprites));
        words.StartGeneral("key\tEnglish\nmoneysoft\tmoney\nhunger\thunger\nrecovery\trecovery\n");
        engine::ContainerBuilder builder;
        builder.RegisterInstance(params);
        // Registered under the receiving interface too, so the injected toast list listens to the
        // same messenger that Build sends through.
        builder.RegisterInstance(messenger).As<IMessageReceiver<GameMessage>>();
        scope = builder.Build("screen");
    }
    // The body runs before any member is destroyed, so the objects go, and the extra frame
    // finishes their destruction, while the UI, tweens and scope they use are still alive.
    ~WidgetsPicture() {
        for (engine::Scene* scene : world.LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) world.Destroy(*root);
        }
        Frame();
    }

    // Anchors and pivot all sit at the parent's lower left corner, so the position is simply the
    // offset of the element's own lower left corner. With construct set, the object stays under
    // construction until the caller fills its fields, injects it and calls FinishConstruction.
    engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, glm::vec2 at,
                                 glm::vec2 size, bool construct = false) {
        engine::SceneObject& object =
            construct ? world.BeginConstruction(name, &parent) : world.CreateObject(name, &parent);
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }

    void Build() {
        engine::SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::UiCanvas>();
        engine::SceneObject& panel = Element(canvas, "Panel", {10, 10}, {380, 200});
        panel.AddComponent<engine::UiImage>().Get()->color = {0.13f, 0.2f, 0.32f, 1};

        engine::SceneObject& legend = Element(panel, "Legend", {10, 10}, {150, 180});
        legend.AddComponent<engine::UiVerticalLayout>().spacing = 4;
        engine::SceneObject& object = Element(panel, "Legends", {0, 0}, {0, 0}, true);
        auto& legends = object.AddComponent<LegendsUI>();
        // The rows go into the Legend element, not under this object. Three rows of 28 with two
        // gaps of 4 take 92 of its 180 units.
        legends.hintLegendPlace = engine::UiElement::Of(legend);
        legends.legendParamTemplate = LegendRow();
        legends.locationParams = {test::ParamsUiWorld::Id("MoneySoft"), test::ParamsUiWorld::Id("Hunger"),
                                  test::ParamsUiWorld::Id("Recovery")};
        scope->Inject(legends);
        world.FinishConstruction(object);

        struct Line {
            const char* param;
            double from, to;
            bool multiplier;
        };
        const Line lines[] = {
            {"MoneySoft", 100, 150, false}, {"Hunger", 100, 150, false}, {"Recovery", 2, 3, true}};
        // The lines step down from 140 to 84 and 28; at 36 units high each, they leave gaps of 20.
        float y = 140;
        for (const Line& line : lines) {
            engine::SceneObject& row =
                Element(panel, std::string("Change") + line.param, {170, y}, {200, 36});
            auto& text = row.AddComponent<engine::UiText>();
            text.fontSize = 20;
            auto& paramLine = row.AddComponent<ParamUI>();
            // The style is not registered in the scope, so both records are handed over directly,
            // as pointers to members that outlive the row.
            paramLine.SetInfos(&params, &style);
            paramLine.Show(test::ParamsUiWorld::Id(line.param), line.from, line.to, line.multiplier,
                           std::nullopt, true);
            y -= 56;
        }

        engine::SceneObject& list = Element(canvas, "Messages", {10, 230}, {300, 240});
        list.AddComponent<engine::UiVerticalLayout>().spacing = 6;
        engine::SceneObject& messengerObject = Element(canvas, "Messenger", {0, 0}, {0, 0}, true);
        auto& messages = messengerObject.AddComponent<GameMessengerUI>();
        messages.messageTemplate = assets.LoadTemplate("Game/UI/Widgets/GameMessage");
        messages.messagesPlace = engine::UiElement::Of(list);
        scope->Inject(messages);
        world.FinishConstruction(messengerObject);
        Frame();
        // Neither message has a sound, as the fixture provides no audio service. The first has no
        // source icon and the second has one, so the picture covers a toast without the badge and
        // one with it.
        test::TestMessage income("", "");
        messenger.Send(income);
        test::TestMessage fine("", "icon_crystal");
        fine.title = "Flood";
        fine.text = "-120";
        messenger.Send(fine);
        // Going by the timing in the toast tests, the fade in ends after about half a second and
        // the toast stays 2 s, so at one second both are fully shown and still.
        RunFor(1);
    }

    static std::shared_ptr<const engine::Template> LegendRow() {
        using nlohmann::json;
        // The braces carry meaning: the JSON library reads a list made up only of pairs that start
        // with a string as an object, and any other list as an array. Dropping a pair around a
        // component or child changes the template's shape. In the layout, the icon takes the left
        // 26 units, and the name, 34 narrower than the row and shifted by 17, covers 34 to 150
        // around a centred pivot.
        json row = {{"name", "Row"},
                    {"components",
                     {{{"$type", "Engine.UI.UiElement"}, {"SizeDelta", {150, 28}}},
                      {{"$type", "Engine.UI.UiLayoutElement"}, {"PreferredHeight", 28}},
                      {{"$type", "Game.UI.Params.ParamLegendUI"},
                       {"icon", "Row/Icon:Engine.UI.UiImage"},
                       {"label", "Row/Name:Engine.UI.UiText"},
                       {"colors", {{{"paramId", "Hunger"}, {"color", "#FF8A80"}}}}}}},
                    {"children",
                     {{{"name", "Icon"},
                       {"components",
                        {{{"$type", "Engine.UI.UiElement"},
                          {"AnchorMin", {0, 0.5}},
                          {"AnchorMax", {0, 0.5}},
                          {"Pivot", {0, 0.5}},
                          {"SizeDelta", {26, 26}}},
                         {{"$type", "Engine.UI.UiImage"}}}}},
                      {{"name", "Name"},
                       {"components",
                        {{{"$type", "Engine.UI.UiElement"},
                          {"AnchorMin", {0, 0}},
                          {"AnchorMax", {1, 1}},
                          {"AnchoredPosition", {17, 0}},
                          {"SizeDelta", {-34, 0}}},
                         {{"$type", "Engine.UI.UiText"}, {"FontSize", 18}, {"Alignment", 3}}}}}}}};
        return engine::Template::Parse(row, "Row.json", engine::TypeRegistry::Shared());
    }
};

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb.ui"); skipped where there is no display.
TEST(WindowWidgetsPicture, ALegendChangeLinesAndToastsMatchTheCommittedImage) {
    // Checked before the fixture is made, so no window is attempted without a display.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    WidgetsPicture picture;
    ASSERT_TRUE(picture.window);
    picture.Build();
    picture.window->BeginFrame(engine::Color{0.92f, 0.93f, 0.95f, 1});
    picture.ui->Render(*picture.window);
    // False means the picture was just written, not that it differs. Nothing has been compared
    // then, so the test reports a skip instead of a pass.
    if (!test::MatchesReference(*picture.window, "ui_widgets_params_toasts"))
        GTEST_SKIP() << "wrote the reference image";
}

}  // namespace
