/*
 * Gives tests a list of toasts to work with: a message they can set, a toast template built as
 * JSON, and a world with the services around them. List() builds the place for the toasts and the
 * GameMessengerUI, then injects it with the messenger and the sound service from a small scope.
 * From there on the loop drives it, laying the UI out in the late phase of each frame. The
 * destructor takes the scene objects down before the services go.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TestPaths.h"
#include "core/messages/BroadcastMessenger.h"
#include "data/messages/MessageLook.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiVerticalLayout.h"
#include "ui/audio/AudioFixture.h"
#include "ui/messages/GameMessengerUI.h"

namespace bw::test {

// A message whose looks, words, sound and show time a test sets.
class TestMessage final : public MessageLook {
public:
    std::string title = "Income";
    std::string text = "+40";
    engine::Color titleColor = engine::Color::White();
    engine::Color messageColor = engine::Color{1, 0.9f, 0.3f, 1};
    double seconds = 2;

    TestMessage(std::string soundName = "pop", std::string source = {}) {
        // These fields are inherited, and a constructor's initialiser list cannot name inherited
        // members, so they are assigned in the body.
        icon = "money_soft";
        backgroundColor = engine::Color{0.1f, 0.2f, 0.35f, 0.9f};
        backgroundIconColor = engine::Color{0.2f, 0.5f, 0.8f, 1};
        sourceIcon = std::move(source);
        sourceBorderColor = engine::Color{1, 1, 1, 1};
        sourceBackgroundColor = engine::Color{0.8f, 0.3f, 0.2f, 1};
        sound = std::move(soundName);
    }
    engine::Color TitleColor() const override { return titleColor; }
    engine::Color MessageColor() const override { return messageColor; }
    std::string TitleText() const override { return title; }
    std::string MessageText() const override { return text; }
    engine::TimeSpan ShowTime() const override { return engine::TimeSpan::FromSeconds(seconds); }
};

// A toast template: a background with an icon, a title, a text and a hidden source badge, 60 high, with
// or without a canvas group.
inline std::shared_ptr<const engine::Template> ToastTemplate(bool withGroup) {
    using nlohmann::json;
    // Anchors and pivot are all at the lower left corner, so a position is the distance of the
    // element's lower left corner from its parent's, with y going up.
    auto element = [](json position, json size) {
        return json{
            {"$type", "Engine.UI.UiElement"}, {"AnchorMin", {0, 0}}, {"AnchorMax", {0, 0}}, {"Pivot", {0, 0}},
            {"AnchoredPosition", position},   {"SizeDelta", size}};
    };
    // References are a path from the root, then a colon and the component's type; sourceObject has
    // no type because it means the object itself. The paths must match the names given in
    // `children` below.
    json toast = {{"$type", "Game.UI.Messages.GameMessageUI"},
                  {"layoutElement", "Toast:Engine.UI.UiLayoutElement"},
                  {"background", "Toast:Engine.UI.UiImage"},
                  {"icon", "Toast/IconBack/Icon:Engine.UI.UiImage"},
                  {"iconBackground", "Toast/IconBack:Engine.UI.UiImage"},
                  {"titleLabel", "Toast/Title:Engine.UI.UiText"},
                  {"messageLabel", "Toast/Text:Engine.UI.UiText"},
                  {"sourceObject", "Toast/Source"},
                  {"sourceIcon", "Toast/Source/Icon:Engine.UI.UiImage"},
                  {"sourceBorder", "Toast/Source:Engine.UI.UiImage"},
                  {"sourceBackground", "Toast/Source/Back:Engine.UI.UiImage"}};
    json components = {element({0, 0}, {300, 60}),
                       {{"$type", "Engine.UI.UiLayoutElement"}, {"PreferredHeight", 60}},
                       {{"$type", "Engine.UI.UiImage"}, {"RaycastTarget", false}}};
    // push_back copies the JSON, so the group's reference must be in `toast` before that is added
    // below. Without a group the key is absent, not null.
    if (withGroup) {
        components.push_back({{"$type", "Engine.UI.UiCanvasGroup"}});
        toast["group"] = "Toast:Engine.UI.UiCanvasGroup";
    }
    components.push_back(toast);
    // json::array keeps the component list an array; a bare braced list whose entries are all
    // pairs beginning with a string would be read as an object.
    auto image = [](json e) {
        return json::array({e, {{"$type", "Engine.UI.UiImage"}, {"RaycastTarget", false}}});
    };
    auto text = [](json e, int size) {
        return json::array({e, {{"$type", "Engine.UI.UiText"}, {"FontSize", size}}});
    };
    // The numbers centre the boxes: the icon's back is 44 high and starts at 8 in the toast's 60,
    // the icon is 36 and starts at 4 in those 44. The badge takes x 252..288 of 300, clear of the
    // title and text, which end at 240.
    json children =
        json::array({{{"name", "IconBack"},
                      {"components", image(element({8, 8}, {44, 44}))},
                      {"children", {{{"name", "Icon"}, {"components", image(element({4, 4}, {36, 36}))}}}}},
                     {{"name", "Title"}, {"components", text(element({60, 32}, {180, 24}), 20)}},
                     {{"name", "Text"}, {"components", text(element({60, 6}, {180, 24}), 18)}},
                     {{"name", "Source"},
                      {"active", false},
                      {"components", image(element({252, 12}, {36, 36}))},
                      {"children",
                       {{{"name", "Back"}, {"components", image(element({2, 2}, {32, 32}))}},
                        {{"name", "Icon"}, {"components", image(element({6, 6}, {24, 24}))}}}}}});
    return engine::Template::Parse({{"name", "Toast"}, {"components", components}, {"children", children}},
                                   "Toast.json", engine::TypeRegistry::Shared());
}

// The sound service on the silent device, the UI laid out late in every frame, the tween player, the
// content's clips, and a location messenger whose receivers a list of toasts joins.
struct ToastsWorld : AudioWorld {
    // The order of the members matters: the root takes the renderer's fonts, and the subscriptions
    // come after what they refer to, so they end first when the members are destroyed in reverse
    // order.
    engine::NullRenderer renderer{glm::ivec2(400, 800)};
    engine::UiRoot ui{renderer.Fonts()};
    engine::TweenManager tweens{loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    BroadcastMessenger<GameMessage> messenger;
    engine::Subscription layout =
        loop.Add(engine::Phase::LateUpdate, [this] { ui.Update(loop.GetTime().UnscaledDelta()); });
    engine::Subscription providedUi = world.Services().Provide(ui);
    engine::Subscription providedTweens = world.Services().Provide(tweens);
    engine::Subscription providedAssets = world.Services().Provide(assets);
    AudioController& audioController = Controller();
    engine::SceneObject& canvas = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = world.CreateObject("HUD");
        object.AddComponent<engine::UiCanvas>();
        return object;
    }();

    ToastsWorld() { ui.Screen().SetSize({400, 800}); }
    // The objects go while the UI root and the tweens they use are still there.
    ~ToastsWorld() {
        // This body and its closing frame run before any member is destroyed, so the injected
        // `scope` is still there as well.
        for (engine::Scene* scene : world.LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) world.Destroy(*root);
        }
        Frame();
    }

    // The list at the top of the screen and its messenger, injected from a scope with the messenger and
    // the sound service.
    GameMessengerUI& List(bool withGroup = true) {
        engine::SceneObject& place = world.BeginConstruction("Messages", &canvas);
        auto& element = place.AddComponent<engine::UiElement>();
        // Stretched along the top edge: 20 narrower than its parent, which leaves 10 on each side,
        // 400 high and hanging 10 below the top.
        element.anchorMin = {0, 1};
        element.anchorMax = {1, 1};
        element.pivot = {0.5f, 1};
        element.sizeDelta = {-20, 400};
        element.anchoredPosition = {0, -10};
        place.AddComponent<engine::UiVerticalLayout>().spacing = 6;
        world.FinishConstruction(place);
        engine::SceneObject& object = world.BeginConstruction("Messenger", &canvas);
        auto& list = object.AddComponent<GameMessengerUI>();
        // Template, place and injection all come between BeginConstruction and FinishConstruction,
        // so the object is completed with everything set.
        list.messageTemplate = ToastTemplate(withGroup);
        list.messagesPlace = &element;
        engine::ContainerBuilder builder;
        builder.RegisterInstance(messenger).As<IMessageReceiver<GameMessage>>();
        builder.RegisterComponent(audioController);
        // Held in a member so that it outlives this call. A second call would replace it and
        // destroy the container the first list was injected from.
        scope = builder.Build("location");
        scope->Inject(list);
        world.FinishConstruction(object);
        // Gives the new list one frame before the test gets it.
        Frame();
        return list;
    }

    std::unique_ptr<engine::Container> scope;
};

}  // namespace bw::test
