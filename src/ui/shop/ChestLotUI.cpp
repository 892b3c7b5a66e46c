/*
 * Fills a shop tile from the skin chest its id selects and opens that chest's screen on a tap.
 * Start connects the tap, looks the chest up and lets UpdateUI write the texts, icon and price;
 * ShowChestPopup later uses the same chestData. ChestTexts does the text part and is shared with
 * ChestPopupModal.
 */
#include "ui/shop/ChestLotUI.h"

#include "core/trade/TradeButton.h"
#include "data/economy/ChestsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/ChestPopupModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

void SetText(const engine::Handle<engine::UiText>& handle, const std::string& value) {
    if (engine::UiText* text = handle.Get(); text && text->Get()) text->Get()->SetText(value);
}

}  // namespace

void ChestTexts::Fields(engine::FieldVisitor& v) {
    v("nameChest", nameChest);
    v("skinRarityText", skinRarityText);
    v("dropChanceText", dropChanceText);
}

void ChestTexts::Show(const SkinChestInfo& chest) const {
    if (chest.Id()) SetText(nameChest, Localizator::Get(chest.Id()->ToLocalizationId()));
    const SkinChestInfo::RewardsDescription& rows = chest.GetRewardsDescription();
    // One index serves three lists, so the shortest decides: four rows with three rarity texts and
    // two chance texts fill two lines. Texts beyond the rows keep what they held.
    for (size_t i = 0; i < rows.size() && i < skinRarityText.size() && i < dropChanceText.size(); ++i) {
        SetText(skinRarityText[i], rows[i].first);
        SetText(dropChanceText[i], rows[i].second);
    }
}

void ChestLotUI::Fields(engine::FieldVisitor& v) {
    v("chestId", chestId);
    // Visited straight into the tile's visitor, so the text keys sit beside the tile's own keys,
    // not under a nested one.
    texts.Fields(v);
    v("chestIcon", chestIcon);
    v("tradeButton", tradeButton);
    v("button", button);
}

void ChestLotUI::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    chests = container.TryResolve<ChestsInfo>();
}

void ChestLotUI::Start() {
    if (ButtonPlus* tap = button.Get() ? button.Get()->Get() : nullptr)
        click = tap->OnClick.Connect([this] { ShowChestPopup(); });
    if (chests) {
        for (const std::unique_ptr<BaseChestInfo>& chest : chests->Chests()) {
            // Ids are compared by address, so the tile must refer to the very ChestId object the
            // chest holds.
            if (chest && chest->Id() == chestId) {
                // A matching chest of another kind gives null and still ends the search; the tile
                // then stays unfilled and its tap does nothing.
                chestData = dynamic_cast<SkinChestInfo*>(chest.get());
                break;
            }
        }
    }
    if (chestData) UpdateUI();
}

void ChestLotUI::OnDestroy() {
    click = {};
}

void ChestLotUI::UpdateUI() {
    if (!chestData) return;
    texts.Show(*chestData);
    if (engine::UiImage* icon = chestIcon.Get()) icon->SetSprite(chestData->ChestIcon());
    TradeButton* priced = tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
    // The button gets a clone, so the chest's own price stays with the chest.
    if (priced && chestData->Price()) priced->SetMoney(chestData->Price()->Clone());
}

void ChestLotUI::ShowChestPopup() {
    TradeButton* priced = tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
    // IsTradable comes last because a failed check can bring up the crystals, which a tile without
    // a chest or a modals controller must not do.
    if (!chestData || !modals || !priced || !priced->IsTradable()) return;
    modals->Show<ChestPopupModal>({ModalArgument::Of<SkinChestInfo>(*chestData)});
}

}  // namespace bw
