/*
 * Raises the badge when a skin is unlocked and lowers it when a skin is selected or the button is
 * tapped. It keeps no count: several unlocks are cleared by one tap.
 */
#include "ui/shop/UnlockSkinBadge.h"

#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiButton.h"

namespace bw {

void UnlockSkinBadge::Fields(engine::FieldVisitor& v) {
    Badge::Fields(v);
    v("button", button);
}

void UnlockSkinBadge::Inject(engine::Container& container) {
    skins = container.TryResolve<SkinsController>();
}

void UnlockSkinBadge::Start() {
    Badge::Start();
    // The badge starts lowered; unlocks from before this point do not raise it.
    SetMissed(false);
    if (skins) {
        unlocked = skins->OnUnlockedSkin.Subscribe([this](const SkinInfo&) { SetMissed(true); });
        selected = skins->OnSelectedSkin.Subscribe([this](const SkinInfo&) { SetMissed(false); });
    }
    if (engine::Button* tap = button.Get() ? button.Get()->Get() : nullptr)
        click = tap->OnClick.Connect([this] { SetMissed(false); });
}

void UnlockSkinBadge::OnDestroy() {
    // The callbacks hold `this`, so their subscriptions are dropped with the component.
    unlocked = {};
    selected = {};
    click = {};
}

}  // namespace bw
