#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class CommonProfileInfo;
class ProfilesInfo;
class TraitInfoUI;
class UiGradient;
class UiLocalizeText;

// A profile at a glance (its scope holds the profile's record): its pictures, background, name and
// description, and an icon of each of its traits.
class ProfileUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<UiGradient> background;
    engine::Handle<UiLocalizeText> profileLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<engine::UiElement> traitsPlace;
    engine::TemplateRef traitTemplate;

    ProfileUI();
    ~ProfileUI() override;

    const std::vector<TraitInfoUI*>& TraitIcons() const { return traitIcons; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    const CommonProfileInfo* info = nullptr;
    std::vector<TraitInfoUI*> traitIcons;
    std::vector<std::unique_ptr<engine::Container>> traitScopes;
};

}  // namespace bw
