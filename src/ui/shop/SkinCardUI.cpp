/*
 * Draws one skin's card and keeps it in step with the skins controller. Start wires the tap and
 * the three skin events, then draws once; later events pass through a filter by skin id before
 * they redraw. The look itself is delegated to SkinLook. Without a controller or a skin the card
 * draws nothing.
 */
#include "ui/shop/SkinCardUI.h"

#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "data/profiles/RarityId.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/shop/SkinLook.h"

namespace bw {

void SkinCardUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("effect", effect);
    v("selected", selected);
    v("rarityTag", rarityTag);
    v("locked", locked);
    v("title", title);
    v("rarityName", rarityName);
    v("lockedString", lockedString);
    v("lockedColorFill", lockedColorFill);
    v("button", button);
}

void SkinCardUI::Inject(engine::Container& container) {
    skins = container.TryResolve<SkinsController>();
    skinInfo = container.TryResolve<SkinInfo>();
}

void SkinCardUI::Start() {
    rect = engine::UiElement::Of(Object());
    if (ButtonPlus* tap = button.Get() ? button.Get()->Get() : nullptr)
        click = tap->OnClick.Connect([this] { Select(); });
    if (!skins || !skinInfo) return;
    const auto redraw = [this](const SkinInfo& skin) { UpdateUI(skin); };
    // One handler serves all three events. Deselection matters as much as selection, since a card
    // that loses its group's selection must hide its frame.
    unlocked = skins->OnUnlockedSkin.Subscribe(redraw);
    selectedSkin = skins->OnSelectedSkin.Subscribe(redraw);
    deselected = skins->OnDeselectedSkin.Subscribe(redraw);
    UpdateUI();
    // Rarity does not depend on unlocking or selection, so it is drawn here and left out of the
    // event redraws.
    UpdateRarityUI();
}

void SkinCardUI::OnDestroy() {
    // The handlers capture `this`, so their subscriptions are dropped before the card goes.
    unlocked = {};
    selectedSkin = {};
    deselected = {};
    click = {};
}

void SkinCardUI::Select() {
    if (skinInfo) OnClicked.Raise(*skinInfo);
}

void SkinCardUI::UpdateUI(const SkinInfo& skin) {
    // The events arrive for other cards' skins too; comparing ids keeps this card from redrawing
    // for them.
    if (skinInfo && skin.Id() == skinInfo->Id()) UpdateUI();
}

void SkinCardUI::UpdateUI() {
    if (!skins || !skinInfo) return;
    const bool isUnlocked = skins->IsUnlockedSkins(*skinInfo);
    const bool isSelected = SkinLook::IsSelected(*skins, *skinInfo);
    SkinLook::SetText(title, isUnlocked ? skinInfo->GetTitle() : lockedString);
    if (engine::UiImage* sign = locked.Get()) sign->Object().SetActive(!isUnlocked);
    SkinLook::ShowIcon(icon, effect, *skinInfo, isUnlocked, lockedColorFill);
    if (skinInfo->Rarity()) SkinLook::Tint(selected, skinInfo->Rarity()->Color());
    if (engine::UiImage* frame = selected.Get()) frame->Object().SetActive(isSelected);
    // Laid out last, once the title and the active objects have changed, so the layout measures
    // the new content.
    if (auto* ui = rect ? GetWorld().Services().Find<engine::UiRoot>() : nullptr) ui->LayOutNow(rect->Node());
}

void SkinCardUI::UpdateRarityUI() {
    if (skinInfo) SkinLook::ShowRarity(rarityName, rarityTag, skinInfo->Rarity());
}

}  // namespace bw
