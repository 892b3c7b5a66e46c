#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationsSlot.h"
#include "engine/io/Preferences.h"
#include "logic/locations/LocationsController.h"
#include "logic/locations/LocationsFixture.h"
#include "support/TempFolder.h"

namespace bw::test {

// The locations of a run over the fixture's locations in the open mode 0, both with scenes: the town is
// owned from the start and current.
class LocationsRunFixture : public LocationsFixture {
protected:
    TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{{"location_open_type", "0"}});
    std::set<const LocationId*> scenes{Location("Town"), Location("Hill")};
    LocationsController locationsController{*locations,
                                            locationsSlot,
                                            slots,
                                            *scope,
                                            *keys,
                                            preferences,
                                            [this](const LocationId& id) { return scenes.contains(&id); },
                                            nullptr};
};

}  // namespace bw::test
