/*
 * Fills the card of one unit kind once the units slot says that it has been presented, and until
 * then leaves the card's faces alone. `Start` tries `Reveal` at once and then on every presented
 * unit, with `Reveal` itself deciding whether the card's own unit is known. The texts split the
 * unit's stay effects in two: the one that yields money goes to the income label, the others and
 * the passive ability to the params label.
 */
#include "ui/clinic/units/UnitSpecialCard.h"

#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamEffects.h"
#include "data/params/ParamId.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitId.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

LocalizeText* Label(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

// The stay effect that pays the clinic's money: the one on the money's generator param.
const ParamEffect* IncomeEffect(const ParamsInfo* params, const UnitInfo& info) {
    // Goes from `MoneySoft` to its linked generator param and from there to the unit's stay effect
    // on it. A gap at any step gives null, which callers take as no income.
    const ParamInfo* money = nullptr;
    const ParamId* generator = nullptr;
    const ParamEffect* effect = nullptr;
    if (!params || !params->TryGet(ParamIds::MoneySoft(), money) ||
        !money->TryGet(LinkedParamPurpose::Generator, generator) || !generator)
        return nullptr;
    return info.StayEffects().TryGet(generator, effect) ? effect : nullptr;
}

}  // namespace

// Works one way only: nothing here brings the unknown face back. Either face may be missing.
void Revealable::Reveal() const {
    if (engine::SceneObject* face = unknown.Get()) face->SetActive(false);
    if (engine::SceneObject* face = revealed.Get()) face->SetActive(true);
}

void Revealable::Fields(engine::FieldVisitor& v) {
    v("unknown", unknown);
    v("revealed", revealed);
}

void UnitSpecialCard::Fields(engine::FieldVisitor& v) {
    v("avatar", avatar);
    v("avatarReveal", avatarReveal);
    v("icon", icon);
    v("iconReveal", iconReveal);
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("paramsLabel", paramsLabel);
    v("incomeLabel", incomeLabel);
    v("incomeFormat", incomeFormat);
    v("abilityFormat", abilityFormat);
}

void UnitSpecialCard::Inject(engine::Container& container) {
    paramsInfo = container.TryResolve<ParamsInfo>();
    unitsSlot = container.TryResolve<UnitsSlot>();
    units = container.TryResolve<UnitsController>();
    info = container.TryResolve<UnitInfo>();
}

void UnitSpecialCard::Start() {
    // Covers a unit presented before the card started. Null is fine because `Reveal` ignores its
    // argument.
    Reveal(nullptr);
    if (!units) return;
    presented = units->OnUnitPresented.Subscribe(
        Listener<UnitController*>(ListenerKey::Of<&UnitSpecialCard::Reveal>(this), Life(),
                                  [this](UnitController* unit) { Reveal(unit); }));
}

void UnitSpecialCard::OnDestroy() {
    presented = {};
}

void UnitSpecialCard::Reveal(UnitController*) {
    // The event comes for other units as well, so the slot is asked about this card's own id. Once
    // it is presented, later events just write the same content again.
    if (!info || !unitsSlot || !unitsSlot->IsPresented(info->Id())) return;
    revealed = true;
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(info->Avatar());
    avatarReveal.Reveal();
    if (engine::UiImage* image = icon.Get()) {
        image->SetSprite(info->Icon());
        if (engine::Image* graphic = image->Get()) graphic->color = info->IconColor();
    }
    iconReveal.Reveal();
    if (LocalizeText* label = Label(titleLabel)) label->SetID(info->Id()->ToLocalizationId());
    if (LocalizeText* label = Label(descriptionLabel))
        label->SetID(info->Id()->ToLocalizationDescriptionId());
    DisplayEffects();
}

std::string UnitSpecialCard::IncomeText() const {
    const ParamEffect* income = info ? IncomeEffect(paramsInfo, *info) : nullptr;
    const ParamInfo* money = nullptr;
    const ParamInfo* generator = nullptr;
    // `paramsInfo` needs no check of its own: `IncomeEffect` returns null without it, and the test
    // of `income` comes first.
    if (!income || !paramsInfo->TryGet(ParamIds::MoneySoft(), money) ||
        !paramsInfo->TryGet(income->ParamId(), generator))
        return {};
    const std::string format = Localizator::GetComplex(incomeFormat);
    // Three layers, inside out: the generator formats the value, the localized format wraps it,
    // and the money param makes the label. If the value reads "5" and the format is "{0}/h",
    // `FormatLabel` receives "5/h".
    return money->FormatLabel(
        engine::CompositeFormat::Format(format, generator->FormatValue(income->Value(), false)));
}

std::string UnitSpecialCard::EffectsText() const {
    if (!info || !paramsInfo) return {};
    const ParamEffect* income = IncomeEffect(paramsInfo, *info);
    std::string text;
    for (const ParamEffect& effect : info->StayEffects().Effects()) {
        const ParamInfo* param = nullptr;
        // The income effect has its own label, so it is left out here. It is told apart by
        // address, which relies on `TryGet` handing out a pointer into this same list.
        if (&effect == income || !paramsInfo->TryGet(effect.ParamId(), param)) continue;
        // Each label goes in at the front, so the effects come out in reverse: A then B gives "B
        // A  ". The two trailing spaces also set off the ability added below.
        text.insert(0, param->FormatLabel(effect.Value()) + "  ");
    }
    const std::string& ability = info->PassiveAbility();
    const size_t split = ability.find('_');
    if (split == std::string::npos) return text;
    // The param's name is the part between the first and second underscore, or up to the end if
    // there is no second. For "x_speed_2", `split` is 1 and `end` is 7, so five characters from
    // index 2 give "speed".
    const size_t end = ability.find('_', split + 1);
    const std::string name =
        ability.substr(split + 1, end == std::string::npos ? std::string::npos : end - split - 1);
    const ParamId* id = nullptr;
    const ParamInfo* param = nullptr;
    // A name that matches no known param adds nothing, and the effects are returned alone.
    if (ParamIds::TryGet(name, id) && paramsInfo->TryGet(id, param))
        text += param->FormatLabel(abilityFormat);
    return text;
}

void UnitSpecialCard::DisplayEffects() {
    // Without an income effect the income label keeps the text it had, while the params label is
    // written even when its text is empty.
    if (engine::UiText* label = incomeLabel.Get(); label && info && IncomeEffect(paramsInfo, *info))
        ClinicTexts::Write(label, IncomeText());
    ClinicTexts::Write(paramsLabel.Get(), EffectsText());
}

}  // namespace bw
