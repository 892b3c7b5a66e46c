#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiImage;
class UiImageEffect;
}  // namespace engine

class IProfileResearch;
class ITraitController;
class UiLocalizeText;

// One trait a patient has now (its scope holds the trait's controller and the profile's research): its
// icon, and its name once the research has found it, plain then and dimmed before. A research without
// steps for the trait leaves it plain and unnamed.
class TraitUI final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* UnknownKey = "profile_unavailable";

    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> nameLabel;
    std::vector<engine::Handle<engine::UiImageEffect>> uiEffects;

    TraitUI();
    ~TraitUI() override;

    const ITraitController* Trait() const { return trait; }

    void Init(const ITraitController& trait, IProfileResearch* research);
    void UpdateState();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    const ITraitController* trait = nullptr;
    IProfileResearch* research = nullptr;
    engine::Subscription update;
};

}  // namespace bw
