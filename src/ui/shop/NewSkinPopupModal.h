#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class IModal;
class SkinInfo;
class UiButtonPlus;
class UiRoundedRect;

// The screen of a newly unlocked skin: whose it is, its name, rarity (the background in the rarity's
// colour), slogan and picture.
class NewSkinPopupModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> employeeNameText;
    engine::Handle<engine::UiText> skinNameText;
    engine::Handle<engine::UiText> skinRarityText;
    engine::Handle<engine::UiText> sloganText;
    engine::Handle<engine::UiImage> skinImage;
    engine::Handle<UiRoundedRect> backgroundRarityImage;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const SkinInfo* Skin() const { return skinInfo; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const SkinInfo* skinInfo = nullptr;
    IModal* modal = nullptr;
    engine::Subscription close;
};

}  // namespace bw
