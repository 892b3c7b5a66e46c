/*
 * Runs the screen of a single skin, with buttons to step through all skins and one action button.
 * Start connects the buttons, subscribes to the skin events and finds the opening skin's place in
 * the list. UpdateUI reads the skin's state into isUnlocked and isSelected and picks the button's
 * style from them, and Interact later acts on those same two flags. A redraw must therefore follow
 * every change of the shown skin, which NextSkin takes care of.
 */
#include "ui/shop/SkinModal.h"

#include <algorithm>

#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/shop/SkinLook.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void SkinStateStyle::Fields(engine::FieldVisitor& v) {
    v("interactable", interactable);
    v("faceColor", faceColor);
    v("borderColor", borderColor);
    v("localize", localize);
}

// Styles the button's outline, face and label along with the button. Without a live button it
// returns before touching any of them.
void SkinStateStyle::SetStyle(UiButtonPlus* widget) const {
    ButtonPlus* button = widget ? widget->Get() : nullptr;
    if (!button) return;
    button->interactable = interactable;
    engine::SceneObject& object = widget->Object();
    // The outline and the face sit on the button's own object, while the label is searched for
    // among its children. Each is optional.
    if (auto* shadow = object.GetComponent<UiAdvancedOutline>()) {
        shadow->color = borderColor;
        if (shadow->Get()) shadow->Get()->color = borderColor;
    }
    if (auto* face = object.GetComponent<UiRoundedRect>()) {
        face->color = faceColor;
        if (face->Get()) face->Get()->color = faceColor;
    }
    if (auto* label = object.GetComponentInChildren<UiLocalizeText>()) {
        // The id goes to the component and to its live text, so both name the same string.
        label->id = localize;
        if (label->Get()) label->Get()->SetID(localize);
    }
}

void SkinModal::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("effect", effect);
    v("rarityTag", rarityTag);
    v("groupTitle", groupTitle);
    v("title", title);
    v("description", description);
    v("rarityName", rarityName);
    v("selectButton", selectButton);
    v("lockedStyle", lockedStyle);
    v("selectedStyle", selectedStyle);
    v("unselectedStyle", unselectedStyle);
    v("lockedString", lockedString);
    v("lockedColorFill", lockedColorFill);
    v("previousButton", previousButton);
    v("nextButton", nextButton);
    v("closeButton", closeButton);
}

void SkinModal::Inject(engine::Container& container) {
    skins = container.TryResolve<SkinsController>();
    modals = container.TryResolve<IModalsController>();
    info = container.TryResolve<SkinsInfo>();
    modal = container.TryResolve<IModal>();
    selectSkin = container.TryResolve<SkinInfo>();
}

void SkinModal::Start() {
    const auto connect = [](const engine::Handle<UiButtonPlus>& handle, auto action) {
        ButtonPlus* button = handle.Get() ? handle.Get()->Get() : nullptr;
        // A missing button yields an empty subscription, so the screen still works with fewer
        // buttons.
        return button ? button->OnClick.Connect(std::move(action)) : engine::Subscription();
    };
    previous = connect(previousButton, [this] { NextSkin(-1); });
    next = connect(nextButton, [this] { NextSkin(1); });
    select = connect(selectButton, [this] { Interact(); });
    close = connect(closeButton, [this] {
        if (modal) modal->Hide();
    });
    // The buttons are connected before this check, so closing works even when there is no skin to
    // show.
    if (!skins || !selectSkin) return;
    const auto redraw = [this](const SkinInfo& skin) { UpdateUI(skin); };
    unlocked = skins->OnUnlockedSkin.Subscribe(redraw);
    selectedSkin = skins->OnSelectedSkin.Subscribe(redraw);
    deselected = skins->OnDeselectedSkin.Subscribe(redraw);
    if (info) {
        const auto& all = info->All();
        // The search compares pointers, not ids. A skin outside the list gives -1, from which Next
        // goes to index 0 and Previous, through -2, to the last one.
        const auto found = std::find(all.begin(), all.end(), selectSkin);
        currentSkinId = found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    UpdateUI();
    UpdateRarityUI();
}

void SkinModal::OnDestroy() {
    unlocked = {};
    selectedSkin = {};
    deselected = {};
    previous = {};
    next = {};
    select = {};
    close = {};
}

void SkinModal::UpdateUI(const SkinInfo& skin) {
    // The comparison is with the skin shown now, so the subscriptions stay right after stepping to
    // another one.
    if (selectSkin && skin.Id() == selectSkin->Id()) UpdateUI();
}

void SkinModal::UpdateUI() {
    if (!skins || !selectSkin) return;
    isUnlocked = skins->IsUnlockedSkins(*selectSkin);
    isSelected = SkinLook::IsSelected(*skins, *selectSkin);
    if (selectSkin->Group())
        SkinLook::SetText(groupTitle, Localizator::Get(selectSkin->Group()->ToLocalizationId()));
    SkinLook::SetText(title, isUnlocked ? selectSkin->GetTitle() : lockedString);
    SkinLook::SetText(description, isUnlocked ? selectSkin->GetDescription() : lockedString);
    SkinLook::ShowIcon(icon, effect, *selectSkin, isUnlocked, lockedColorFill);
    // Locked is tested first, so a locked skin gets the locked style whatever its selection.
    const SkinStateStyle& style = !isUnlocked ? lockedStyle : isSelected ? selectedStyle : unselectedStyle;
    style.SetStyle(selectButton.Get());
}

void SkinModal::UpdateRarityUI() {
    if (selectSkin) SkinLook::ShowRarity(rarityName, rarityTag, selectSkin->Rarity());
}

void SkinModal::NextSkin(int step) {
    if (!info || info->All().empty()) return;
    const int count = static_cast<int>(info->All().size());
    int index = currentSkinId + step;
    // Wraps at both ends. With 5 skins, stepping 1 from index 4 gives 5 and becomes 0, and
    // stepping -1 from 0 gives -1 and becomes 4.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    currentSkinId = index;
    selectSkin = info->All()[static_cast<size_t>(index)];
    UpdateUI();
    // Unlike on the card, the skin itself has changed here, so its rarity must be redrawn too.
    UpdateRarityUI();
}

void SkinModal::Interact() {
    if (!skins || !selectSkin) return;
    // A locked skin leads to the shop at the skin chests. This screen is hidden first, and the
    // empty name means no purchase source is passed.
    if (!isUnlocked) {
        if (modal) modal->Hide();
        if (modals) modals->Show<ShopModal>(ShopArguments(StoreCategory::SkinChests, ""));
        return;
    }
    // An already selected skin is left alone. For another, the redraw comes through the
    // controller's events, not from here.
    if (!isSelected) skins->SelectedSkin(*selectSkin);
}

}  // namespace bw
