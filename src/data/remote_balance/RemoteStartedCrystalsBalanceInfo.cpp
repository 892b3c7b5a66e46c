/*
 * Replaces the starting crystals with the list in a remote value and finds the record of a
 * location in it. OnData builds the new list aside and moves it into locationCrystalInfos, the
 * member that TryGet searches, once every record has been read.
 */
#include "data/remote_balance/RemoteStartedCrystalsBalanceInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/locations/LocationIds.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// A missing member, one that is not a string and an unknown name all end in the same error line
// and a null id; none of them throws, so the caller goes on with the record.
const LocationId* Location(const Json& record, const std::string& context) {
    const Json* member = JsonMember::Find(record, "location");
    const std::string name = member && member->is_string() ? member->get<std::string>() : std::string();
    const LocationId* id = nullptr;
    if (!LocationIds::TryGet(name, id)) engine::Log::Error("Not found Location " + name, context);
    return id;
}

}  // namespace

// `info` points into the vector, so it must not be kept across an OnData call that replaces the
// list. Of two records for one location, the earlier one is found.
bool RemoteStartedCrystalsBalanceInfo::TryGet(const LocationId* location,
                                              const LocationCrystalInfo*& info) const {
    const auto found =
        std::find_if(locationCrystalInfos.begin(), locationCrystalInfos.end(),
                     [location](const LocationCrystalInfo& record) { return record.Id() == location; });
    info = found != locationCrystalInfos.end() ? &*found : nullptr;
    return info != nullptr;
}

void RemoteStartedCrystalsBalanceInfo::OnData(const std::string& data) {
    if (JsonMember::IsBlank(data)) return;
    const std::string context = AssetPath().empty() ? Key() : AssetPath();
    try {
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + Key());
        const Json document = Json::parse(data);
        const Json* list = JsonMember::Find(document, "StartingCrystalsBalance");
        if (!list || !list->is_array()) {
            engine::Log::Warning("The remote value of " + Key() +
                                     " has no \"StartingCrystalsBalance\" list: the starting crystals stay",
                                 context);
            return;
        }
        std::vector<LocationCrystalInfo> records;
        for (const Json& record : *list) {
            // One such element rejects the whole list: if the third of three records is a bare
            // string, the two already read are dropped and the old list stays.
            if (!record.is_object()) throw std::invalid_argument("a record is not an object");
            records.emplace_back(Location(record, context), JsonMember::Int32(record, "crystals", 0));
        }
        // An empty list in the value also gets here and clears the records, unlike a missing list.
        locationCrystalInfos = std::move(records);
    } catch (const std::exception& error) {
        engine::Log::Error("The remote value of " + Key() + " cannot be read (" + error.what() +
                               "): the starting crystals stay",
                           context);
    }
}

}  // namespace bw
