/*
 * Shows and hides shop objects according to what is owned and what the remote configuration has on
 * sale. LotVisibility follows a single lot, NoLotsAvailableVisibility a whole group, and both
 * check again whenever a bonus is activated. LotsDescriptionsVisibility decides once in Start and
 * subscribes to nothing. Dependencies that cannot be resolved stay null, and each check has its
 * own answer for that case.
 */
#include "ui/shop/LotVisibility.h"

#include <charconv>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"
#include "ui/shop/LotUI.h"

namespace bw {
namespace {

// Handles that no longer lead to an object are skipped, so lists may contain empty entries.
void SetAll(const SceneObjects& objects, bool active) {
    for (const auto& handle : objects) {
        if (engine::SceneObject* object = handle.Get()) object->SetActive(active);
    }
}

// The value as an integer; 0 when it is not one.
int IntegerOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "5" gives 5, while "5a", " 5", "+5", an empty text and
    // a value too large for int give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void LotVisibility::Fields(engine::FieldVisitor& v) {
    v("hideIfPurchased", hideIfPurchased);
    v("showIfPurchased", showIfPurchased);
}

void LotVisibility::Inject(engine::Container& container) {
    shopInfo = container.TryResolve<ShopInfo>();
    bonuses = container.TryResolve<BonusesController>();
}

void LotVisibility::Start() {
    const LotUI* lot = Object().GetComponent<LotUI>();
    // Takes the product and looks the lot up itself, since the tile's Lot() is null until its own
    // UpdateUI has run. An unset trade button is filled in by the tile's Start, so before that the
    // product reads as empty.
    const std::string product = lot ? lot->ProductId() : std::string();
    if (product.empty() || !shopInfo || !bonuses) return;
    lotInfo = shopInfo->TryGet(product);
    if (!lotInfo) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { UpdateUI(); });
    UpdateUI();
}

void LotVisibility::OnDestroy() {
    activated = {};
}

void LotVisibility::UpdateUI() {
    if (!lotInfo || !bonuses) return;
    if (const IRewardInfo* reward = lotInfo->RewardInfo()) {
        for (const IRewardInfo* part : RewardInfoExtensions::Enumerate(*reward)) {
            const auto* bonus = dynamic_cast<const BonusRewardInfo*>(part);
            if (!bonus || dynamic_cast<const MoneyBonus*>(bonus->GetBonusInfo())) continue;
            // One inactive bonus is enough to leave both lists as they are; nothing is switched
            // back. A lot with no reward, or with no bonus that counts, gets past the loop and is
            // treated as bought.
            if (!bonuses->IsActive(bonus->GetBonusInfo())) return;
        }
    }
    SetAll(hideIfPurchased, false);
    SetAll(showIfPurchased, true);
}

bool AdditionLotGroupInfo::IsDisable(const RemoteBalanceKeysInfo* keysInfo) const {
    KeyInfo* found = nullptr;
    // A key that is present decides alone, and the default is ignored. With a `disableValue` of 0,
    // "0" switches the group off and "1" leaves it on, but "abc" also reads as 0 and switches it
    // off.
    if (keysInfo && keysInfo->TryGet(key, found) && found) return IntegerOf(found->Value()) == disableValue;
    return isDefaultEnabled;
}

void AdditionLotGroupInfo::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("disableValue", disableValue);
    v("isDefaultEnabled", isDefaultEnabled);
}

void NoLotsAvailableVisibility::Fields(engine::FieldVisitor& v) {
    v("groupId", groupId);
    v("showObjects", showObjects);
    v("hideObjects", hideObjects);
    v("additionLotGroupInfos", additionLotGroupInfos);
}

void NoLotsAvailableVisibility::Inject(engine::Container& container) {
    remoteShopInfo = container.TryResolve<RemoteShopInfo>();
    bonuses = container.TryResolve<BonusesController>();
    keysInfo = container.TryResolve<RemoteBalanceKeysInfo>();
}

void NoLotsAvailableVisibility::Start() {
    if (bonuses) activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { CheckLots(); });
    CheckLots();
}

void NoLotsAvailableVisibility::OnDestroy() {
    activated = {};
}

bool NoLotsAvailableVisibility::IsDisabledAll() const {
    const std::vector<IapInfo>* lots = nullptr;
    // An unknown group or a missing configuration does not count as disabled. A group that is
    // found but has no lots does, because the loop then meets none that is on.
    if (!remoteShopInfo || !remoteShopInfo->TryGetIapInfos(groupId, lots) || !lots) return false;
    for (const IapInfo& lot : *lots) {
        if (lot.Status()) return false;
    }
    return true;
}

bool NoLotsAvailableVisibility::IsDisabledAdditionGroup() const {
    for (const AdditionLotGroupInfo& group : additionLotGroupInfos) {
        if (!group.IsDisable(keysInfo)) return false;
    }
    // Also the result for an empty list, so a section without extra groups depends on its own lots
    // alone.
    return true;
}

void NoLotsAvailableVisibility::CheckLots() {
    bool visible = false;
    // The group names are compared exactly, case included; any other spelling falls through to the
    // last rule. Without a bonus controller, the first two rules come down to IsDisabledAll.
    if (groupId == "Offers") {
        visible = IsDisabledAll() || (bonuses && bonuses->AllPermanentsIsActive());
    } else if (groupId == "Managers") {
        visible = IsDisabledAll() && !(bonuses && bonuses->AnyManagersIsActive());
    } else {
        visible = IsDisabledAll() && IsDisabledAdditionGroup();
    }
    visibility = visible;
    // Both lists are written at every check with opposite values, so the section can switch in
    // either direction.
    SetAll(showObjects, visible);
    SetAll(hideObjects, !visible);
}

void LotsDescriptionsVisibility::Fields(engine::FieldVisitor& v) {
    v("lotIds", lotIds);
    v("groupId", groupId);
}

void LotsDescriptionsVisibility::Inject(engine::Container& container) {
    remoteShopInfo = container.TryResolve<RemoteShopInfo>();
}

void LotsDescriptionsVisibility::Start() {
    bool any = false;
    for (const std::string& lot : lotIds) {
        const IapInfo* entry = nullptr;
        if (remoteShopInfo && remoteShopInfo->TryGetIapInfo(groupId, lot, entry) && entry &&
            entry->Status()) {
            any = true;
            // One lot that is on settles the matter.
            break;
        }
    }
    // Switches the component's own object, so an empty `lotIds` or a missing configuration hides
    // the block.
    Object().SetActive(any);
}

}  // namespace bw
