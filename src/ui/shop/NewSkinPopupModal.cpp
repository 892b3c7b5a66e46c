/*
 * Fills the popup for a new skin once, at its start, from the SkinInfo found in the container. The
 * close button is connected before the skin is looked at, so the screen can be closed even when
 * there is no skin to show. Widgets are optional: a handle that yields nothing is skipped and the
 * others are still filled.
 */
#include "ui/shop/NewSkinPopupModal.h"

#include "data/economy/SkinInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/IModal.h"

namespace bw {
namespace {

// Tests both the widget and the text inside it, so callers can pass a handle unchecked.
void SetText(const engine::Handle<engine::UiText>& handle, const std::string& value) {
    if (engine::UiText* text = handle.Get(); text && text->Get()) text->Get()->SetText(value);
}

}  // namespace

void NewSkinPopupModal::Fields(engine::FieldVisitor& v) {
    v("employeeNameText", employeeNameText);
    v("skinNameText", skinNameText);
    v("skinRarityText", skinRarityText);
    v("sloganText", sloganText);
    v("skinImage", skinImage);
    v("backgroundRarityImage", backgroundRarityImage);
    v("closeButton", closeButton);
}

void NewSkinPopupModal::Inject(engine::Container& container) {
    skinInfo = container.TryResolve<SkinInfo>();
    modal = container.TryResolve<IModal>();
}

void NewSkinPopupModal::Start() {
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr) {
        // The handler captures this, so the connection is kept in close and dropped in OnDestroy.
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    if (!skinInfo) return;
    if (skinInfo->Group()) SetText(employeeNameText, Localizator::Get(skinInfo->Group()->ToLocalizationId()));
    SetText(skinNameText, skinInfo->GetTitle());
    SetText(sloganText, skinInfo->GetDescription());
    // Without a rarity, the rarity text and the background stay as they were.
    if (const RarityId* rarity = skinInfo->Rarity()) {
        SetText(skinRarityText, Localizator::Get(rarity->ToLocalizationId()));
        if (UiRoundedRect* background = backgroundRarityImage.Get()) {
            // The widget and the object it wraps each carry a colour, and the wrapped one may not
            // exist. Setting only one could leave the two different.
            background->color = rarity->Color();
            if (background->Get()) background->Get()->color = rarity->Color();
        }
    }
    if (engine::UiImage* image = skinImage.Get()) image->SetSprite(skinInfo->Icon());
}

void NewSkinPopupModal::OnDestroy() {
    close = {};
}

}  // namespace bw
