/*
 * Guards the saved item counts with the location's capacity, which is read anew at each Add, so a
 * changed param applies from the next item on. Events follow only actual changes.
 */
#include "logic/supplies/ItemsController.h"

namespace bw {

ItemsController::ItemsController(UnitsLocation location, const ItemsInfo& itemsInfo)
    : location(location), itemsInfo(itemsInfo) {}

int32_t ItemsController::Count(const ItemId* item) const {
    if (!item) return 0;
    const auto count = location.slot.items.Get(item->Name());
    return count ? count->Value() : 0;
}

bool ItemsController::Add(const ItemId* item) {
    if (!item) return false;
    const ItemInfo* record = nullptr;
    IParam* capacity = nullptr;
    if (itemsInfo.TryGet(location.id, item, record) &&
        location.modules.RootModule().TryGetParam(record->CapacityParamId(), capacity) &&
        capacity->Value() <= Count(item)) {
        return false;
    }
    location.slot.AddItem(*item);
    OnItemAdded.Raise(item);
    return true;
}

void ItemsController::Remove(const ItemId* item) {
    if (item && location.slot.RemoveItem(*item)) OnItemRemoved.Raise(item);
}

}  // namespace bw
