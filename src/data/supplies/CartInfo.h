#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/schedule/JobId.h"
#include "data/supplies/CartId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// One cart of one location: how many items of one kind it holds at most and the daily jobs during which
// it is in use; the end of the last of them empties it.
struct CartInfo {
    const CartId* id = nullptr;
    const LocationId* locationId = nullptr;
    std::string icon;
    int32_t capacity = 0;
    std::vector<const JobId*> activeJobs;

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("locationId", locationId);
        v("icon", icon);
        v("capacity", capacity);
        v("activeJobs", activeJobs);
    }
};

}  // namespace bw
