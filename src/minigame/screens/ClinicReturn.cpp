/*
 * Resolves the name of the run's previous location to an id and asks the locations controller to
 * return there.
 */
#include "minigame/screens/ClinicReturn.h"

#include <string>

#include "data/locations/LocationIds.h"
#include "engine/log/Log.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"

namespace bw::minigame {

bool ClinicReturn::Go(const MetaGamesController* metaGames, LocationsController* locations,
                      std::string_view context) {
    const std::string previous = metaGames ? metaGames->PreviousLocationId() : std::string();
    const LocationId* id = nullptr;
    // A null controller takes the same path as an unknown name: it is logged and the caller gets
    // false.
    if (!LocationIds::TryGet(previous, id) || !locations) {
        engine::Log::Error("Location " + previous + " is not found", context);
        return false;
    }
    return locations->ReturnToCoreLocations(id);
}

}  // namespace bw::minigame
