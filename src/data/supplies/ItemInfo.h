#pragma once

#include <string>
#include <utility>

#include "data/locations/LocationId.h"
#include "data/params/ParamEffects.h"
#include "data/params/ParamId.h"
#include "data/supplies/ItemId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// What every location shares of one item kind: its icon, the animation a unit plays while it holds or
// uses one, and the root param whose value caps how many a location stores.
struct ItemCommonInfo {
    const ItemId* id = nullptr;
    std::string icon;
    std::string actorAnimation;
    const ParamId* capacityParamId = nullptr;

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("icon", icon);
        v("actorAnimation", actorAnimation);
        v("capacityParamId", capacityParamId);
    }
};

// One item kind at one location: the effects of producing one and of using one (on the unit that uses
// it), with the kind's shared presentation joined when the table is indexed.
class ItemInfo {
public:
    ItemInfo() = default;
    ItemInfo(const ItemId* id, const LocationId* location, ParamEffects creation, ParamEffects usage)
        : id(id), location(location), creation(std::move(creation)), usage(std::move(usage)) {}

    const ItemId* Id() const { return id; }
    void SetId(const ItemId* value) { id = value; }
    const bw::LocationId* LocationId() const { return location; }
    void SetLocationId(const bw::LocationId* value) { location = value; }
    const ParamEffects& CreationEffects() const { return creation; }
    void SetCreationEffects(ParamEffects value) { creation = std::move(value); }
    const ParamEffects& UsageEffects() const { return usage; }
    void SetUsageEffects(ParamEffects value) { usage = std::move(value); }

    // None before indexing or for a kind without a shared record.
    const ItemCommonInfo* Common() const { return common; }
    void SetCommon(const ItemCommonInfo* value) { common = value; }
    // Those of the shared record; none without one.
    const std::string* Icon() const { return common ? &common->icon : nullptr; }
    const std::string* ActorAnimation() const { return common ? &common->actorAnimation : nullptr; }
    const ParamId* CapacityParamId() const { return common ? common->capacityParamId : nullptr; }

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("location", location);
        v("creation", creation);
        v("usage", usage);
    }

private:
    const ItemId* id = nullptr;
    const bw::LocationId* location = nullptr;
    ParamEffects creation;
    ParamEffects usage;
    const ItemCommonInfo* common = nullptr;
};

}  // namespace bw
