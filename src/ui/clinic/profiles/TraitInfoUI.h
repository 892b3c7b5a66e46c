#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiImage;
class UiImageEffect;
}  // namespace engine

class ITraitInfo;
class TraitId;

// One trait's icon on a profile card, dimmed until the trait is researched. Its scope holds the trait's
// record; it takes the trait's id as its object's name.
class TraitInfoUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<engine::UiImageEffect> grayEffect;

    const TraitId* Id() const;
    const ITraitInfo* TraitInfo() const { return traitInfo; }
    float GrayEffectFactor() const { return grayFactor; }

    void Init(const ITraitInfo& info);
    void SetGrayEffectFactor(float factor);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

private:
    const ITraitInfo* traitInfo = nullptr;
    float grayFactor = 0;
};

}  // namespace bw
