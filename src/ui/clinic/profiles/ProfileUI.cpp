/*
 * Fills a profile's card once, in Start, from the record that Inject took from the scope; it
 * subscribes to nothing, so later changes are not followed. Pictures, background and texts are
 * each written only if their widget is present. Then each distinct trait gets a child container
 * and a copy of the trait template injected from it. The copies' components and the containers are
 * kept side by side until OnDestroy.
 */
#include "ui/clinic/profiles/ProfileUI.h"

#include <algorithm>
#include <exception>

#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "ui/clinic/profiles/TraitInfoUI.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

ProfileUI::ProfileUI() = default;
ProfileUI::~ProfileUI() = default;

void ProfileUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("background", background);
    v("profileLabel", profileLabel);
    v("descriptionLabel", descriptionLabel);
    v("traitsPlace", traitsPlace);
    v("traitTemplate", traitTemplate);
}

// The scope itself is kept as well, because Start creates the traits' child containers from it.
void ProfileUI::Inject(engine::Container& scope) {
    container = &scope;
    profilesInfo = scope.TryResolve<ProfilesInfo>();
    info = scope.TryResolve<CommonProfileInfo>();
}

void ProfileUI::Start() {
    if (!info) return;
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info->Icon());
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(info->Avatar());
    if (UiGradient* gradient = background.Get();
        gradient && gradient->Get() && !info->BackgroundColors().empty()) {
        std::vector<engine::Gradient::ColorKey> keys;
        const std::vector<engine::Color>& colors = info->BackgroundColors();
        for (size_t i = 0; i < colors.size(); ++i) {
            engine::Gradient::ColorKey key;
            // Spreads the colours evenly from 0 to 1: three colours land at 0, 0.5 and 1. A single
            // colour takes 0, which also avoids dividing by zero.
            key.time = colors.size() > 1 ? static_cast<float>(i) / static_cast<float>(colors.size() - 1) : 0;
            key.color = colors[i];
            keys.push_back(key);
        }
        gradient->Get()->SetColors(engine::Gradient(std::move(keys), {}));
    }
    if (info->Id()) {
        if (UiLocalizeText* label = profileLabel.Get(); label && label->Get())
            label->Get()->SetID(info->Id()->ToLocalizationId());
        if (UiLocalizeText* label = descriptionLabel.Get(); label && label->Get())
            label->Get()->SetID(info->Id()->ToLocalizationDescriptionId());
    }
    engine::UiElement* place = traitsPlace.Get();
    if (!place || !traitTemplate || !profilesInfo || !container) return;
    std::vector<const TraitId*> shown;
    for (const TraitId* id : info->EnumerateTraitIds(false)) {
        // A trait listed twice gets one icon. The ids are compared as pointers, and an id is noted
        // before its lookup, so one that is not found is not looked up again.
        if (std::ranges::find(shown, id) != shown.end()) continue;
        shown.push_back(id);
        const ITraitInfo* trait = nullptr;
        if (!profilesInfo->TryGet(id, trait) || !trait) continue;
        // The child container adds this one trait to what the card's scope offers, so each copy
        // resolves its own trait. The cast is there because the record is held as const while the
        // registration is given a plain reference.
        auto scope = container->CreateChild(id->Name(), [trait](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(const_cast<ITraitInfo&>(*trait));
        });
        engine::SceneObject* copy = traitTemplate->Instantiate(GetWorld(), &place->Object());
        // A copy that could not be made ends the loop; the icons already created stay.
        if (!copy) return;
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            // A failed injection is logged and the copy is still kept, so one bad trait does not
            // stop the rest.
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        if (auto* made = copy->GetComponent<TraitInfoUI>()) traitIcons.push_back(made);
        // The container is stored even if the copy has no TraitInfoUI, so traitIcons can be
        // shorter than traitScopes and their indexes need not match.
        traitScopes.push_back(std::move(scope));
    }
}

void ProfileUI::OnDestroy() {
    traitIcons.clear();
    traitScopes.clear();
}

}  // namespace bw
