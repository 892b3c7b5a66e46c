#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/params/MoneyParam.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/params/ParamsUiFixture.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/shop/RewardUIEffectsCanvas.h"

namespace bw::test {

// A plain element template named `name`, 40 units square, in the middle of its parent.
inline std::shared_ptr<const engine::Template> Piece(const std::string& name) {
    nlohmann::json piece = {{"name", name},
                            {"components", {{{"$type", "Engine.UI.UiElement"}, {"SizeDelta", {40, 40}}}}}};
    return engine::Template::Parse(piece, name + ".json", engine::TypeRegistry::Shared());
}

inline std::shared_ptr<const engine::Template> AmountText() {
    nlohmann::json text = {{"name", "Amount"},
                           {"components",
                            {{{"$type", "Engine.UI.UiElement"}, {"SizeDelta", {200, 40}}},
                             {{"$type", "Engine.UI.UiText"}},
                             {{"$type", "Game.UI.Shop.RewardTextView"},
                              {"infoText", "Amount:Engine.UI.UiText"},
                              {"positivePrefix", "+"},
                              {"negativePrefix", "lost "}}}}};
    return engine::Template::Parse(text, "Amount.json", engine::TypeRegistry::Shared());
}

// The effects canvas over the screen, the HUD's money counter at the top right as the icons' target, and
// the effects of the soft money (one icon per 10, a limit of 10 icons, 60 icons a second) and of crystals.
struct Effects : ParamsUiWorld {
    engine::SceneObject& canvasObject = Canvas("Effects");
    RewardUIEffectsCanvas& canvas = canvasObject.AddComponent<RewardUIEffectsCanvas>();
    engine::SceneObject& hud = Canvas("HUD");
    ParamsUITargetProvider& provider = hud.AddComponent<ParamsUITargetProvider>();
    engine::SceneObject& money = Element(hud, "Money", {300, 700}, {80, 40});
    engine::SceneObject& owner = world.CreateObject("Screen");
    RewardUIEffects& effects = owner.AddComponent<RewardUIEffects>();
    std::unique_ptr<engine::Container> scope;

    Effects() {
        provider.RegisterTarget("MoneySoft", *engine::UiElement::Of(money));
        RewardUIEffects::Effect soft;
        soft.paramId = "MoneySoft";
        soft.trailParticle.template_ = Piece("Icon");
        soft.trailParticle.lifetime = 0.5f;
        soft.trailParticle.costPerUnit = 10;
        soft.trailParticle.limit = 10;
        soft.trailParticle.spawnRatio = 60;
        soft.landingParticles.template_ = Piece("Landing");
        soft.landingParticles.lifetime = 100;
        effects.rewardEffects.push_back(soft);
        RewardUIEffects::RewardTextData text;
        text.paramId = "MoneySoft";
        text.template_ = AmountText();
        effects.rewardTextDatas.push_back(text);
        engine::ContainerBuilder builder;
        builder.RegisterComponent(provider);
        builder.RegisterComponent(canvas);
        builder.RegisterInstance(params);
        scope = builder.Build("ui");
        scope->Inject(effects);
        Frame();
    }

    std::vector<engine::SceneObject*> Made(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* child : canvasObject.Children()) {
            if (child->Name().starts_with(name)) found.push_back(child);
        }
        return found;
    }
    // Every icon a burst makes, counted while it flies (for far longer than the burst lasts).
    size_t IconsOf(double amount) {
        effects.rewardEffects[0].trailParticle.lifetime = 100;
        effects.Spawn(MoneyParam(Id("MoneySoft"), amount), 1, false);
        Frames(60);
        return Made("Icon").size();
    }
};

}  // namespace bw::test
