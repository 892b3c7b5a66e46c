#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiImage;
class UiImageEffect;
class UiText;
}  // namespace engine

class ITraitInfo;
class TraitId;
class UiButtonPlus;

// A trait's mark on a profile's research bar: the discharged patients that research the trait, dimmed and
// not tappable until it is researched. The last mark (the one that completes the profile) keeps the
// profile's colour.
class TraitUIProgress final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiText> text;
    engine::Handle<UiButtonPlus> traitButton;
    engine::Handle<engine::UiImageEffect> uiEffect;
    engine::Color defaultColor = engine::Color::White();
    engine::Color completeTraitColor = engine::Color::White();
    engine::Color completeProfileColor = engine::Color::White();

    const ITraitInfo* TraitInfo() const { return traitInfo; }
    const TraitId* Id() const;
    UiButtonPlus* TraitButton() const { return traitButton.Get(); }
    bool IsLastTrait() const { return isLastTrait; }

    void Init(const ITraitInfo& info);
    void SetNeedPatients(int count, bool lastTrait);
    void SetComplete(bool complete);
    void SetGrayEffectFactor(float factor);
    void SetColorFactor(float factor);
    void SetTextColor(engine::Color color);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

private:
    const ITraitInfo* traitInfo = nullptr;
    bool isLastTrait = false;
};

}  // namespace bw
