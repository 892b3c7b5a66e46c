/*
 * Fills one trait icon from the record found in its injection scope, then lets the icon's owner
 * set how strongly it is greyed.
 */
#include "ui/clinic/profiles/TraitInfoUI.h"

#include "data/profiles/TraitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiImage.h"
#include "ui/clinic/profiles/ProfileWidgets.h"

namespace bw {

void TraitInfoUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("grayEffect", grayEffect);
}

void TraitInfoUI::Inject(engine::Container& container) {
    // A scope without a trait record leaves the icon as its template made it, and Id() then
    // returns null.
    if (const ITraitInfo* info = container.TryResolve<ITraitInfo>()) Init(*info);
}

const TraitId* TraitInfoUI::Id() const {
    return traitInfo ? traitInfo->Id() : nullptr;
}

void TraitInfoUI::Init(const ITraitInfo& info) {
    traitInfo = &info;
    if (info.Id()) Object().SetName(info.Id()->Name());
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info.Icon());
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(info.Avatar());
}

void TraitInfoUI::SetGrayEffectFactor(float factor) {
    // The factor is kept even when there is no effect to apply it to, so GrayEffectFactor()
    // reports the last one asked for.
    grayFactor = factor;
    ProfileWidgets::SetEffectFactor(grayEffect.Get(), factor);
}

}  // namespace bw
