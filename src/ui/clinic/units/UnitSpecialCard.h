#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

class ParamsInfo;
class UiLocalizeText;
class UnitController;
class UnitInfo;
class UnitsController;
class UnitsSlot;

// The two faces of a card's part: the placeholder shown until the kind is met, and the revealed one.
struct Revealable {
    engine::Handle<engine::SceneObject> unknown;
    engine::Handle<engine::SceneObject> revealed;

    void Reveal() const;
    void Fields(engine::FieldVisitor& v);
};

// One kind of the special units collection: a placeholder face until a unit of the kind has been met in the
// clinic, then its portrait, name, description, income and effects.
class UnitSpecialCard final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> avatar;
    Revealable avatarReveal;
    engine::Handle<engine::UiImage> icon;
    Revealable iconReveal;
    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<engine::UiText> paramsLabel;
    engine::Handle<engine::UiText> incomeLabel;
    // Braced keys are localized, then {0} is the income.
    std::string incomeFormat;
    // Written after the passive ability's param icon, as it is.
    std::string abilityFormat;

    const UnitInfo* Info() const { return info; }
    bool IsRevealed() const { return revealed; }
    void Reveal(UnitController* unit);
    // The effects text: every stay effect but the income, the last first, then the passive ability.
    std::string EffectsText() const;
    // The income text, or nothing without an income effect.
    std::string IncomeText() const;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DisplayEffects();

    const ParamsInfo* paramsInfo = nullptr;
    UnitsSlot* unitsSlot = nullptr;
    UnitsController* units = nullptr;
    const UnitInfo* info = nullptr;
    bool revealed = false;
    engine::Subscription presented;
};

}  // namespace bw
