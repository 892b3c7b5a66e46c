#pragma once

#include <string_view>

namespace bw {
class LocationsController;
class MetaGamesController;
}  // namespace bw

namespace bw::minigame {

// Every way out of a run goes back to the clinic location it came from; a location of that name that the
// game lacks is logged ("Location {id} is not found") and the scene stays.
class ClinicReturn {
public:
    static bool Go(const MetaGamesController* metaGames, LocationsController* locations,
                   std::string_view context);
};

}  // namespace bw::minigame
