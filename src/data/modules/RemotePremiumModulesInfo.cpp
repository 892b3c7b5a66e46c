/*
 * Turns the remote JSON of premium modules into records and answers whether a module is premium,
 * whether it is on and what it costs. OnData replaces the records and then derives two id lists
 * from them: all premium modules, and those whose status is on. The queries for premium and active
 * read the derived lists, while TryGet reads the records, so both must be kept in step.
 */
#include "data/modules/RemotePremiumModulesInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/remote_balance/RemoteRecordReader.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// Looks the text of the record's "id" member up among the entries of TIds; notFound and context
// are handed on for the message.
template <class TIds, class TEntry>
const TEntry* Resolve(const Json& record, const char* notFound, const std::string& context) {
    return RemoteRecordReader::Id<TIds, TEntry>(JsonMember::Text(record, "id"), notFound, context);
}

}  // namespace

bool PremiumModuleInfo::TryGetLocationPrice(const bw::LocationId* location, int32_t& price) const {
    for (const PremiumModuleLocationPrice& entry : locationsPrice) {
        if (entry.LocationId() != location) continue;
        price = entry.Price();
        return true;
    }
    // The output is set to 0 so that a caller who ignores the result doesn't read an old price.
    price = 0;
    return false;
}

bool RemotePremiumModulesInfo::IsPremium(const ModuleId* moduleId) const {
    return std::find(premiumModules.begin(), premiumModules.end(), moduleId) != premiumModules.end();
}

bool RemotePremiumModulesInfo::IsActive(const ModuleId* moduleId) const {
    // With two records for one module, being on in either is enough here, whereas TryGet returns
    // only the first.
    return !IsPremium(moduleId) || std::find(enablePremiumModules.begin(), enablePremiumModules.end(),
                                             moduleId) != enablePremiumModules.end();
}

bool RemotePremiumModulesInfo::TryGet(const ModuleId* moduleId, const PremiumModuleInfo*& info) const {
    const auto found =
        std::find_if(premiumModulesInfos.begin(), premiumModulesInfos.end(),
                     [moduleId](const PremiumModuleInfo& record) { return record.ModuleId() == moduleId; });
    // The pointer leads into the record vector, so it must not be kept across the next data that
    // is read.
    info = found != premiumModulesInfos.end() ? &*found : nullptr;
    return info != nullptr;
}

// Has to be called again after SetStatus on a record, because IsActive looks only at this list and
// not at the status.
void RemotePremiumModulesInfo::UpdateListEnablePremiumModules() {
    enablePremiumModules.clear();
    for (const PremiumModuleInfo& record : premiumModulesInfos) {
        if (record.Status()) enablePremiumModules.push_back(record.ModuleId());
    }
}

void RemotePremiumModulesInfo::OnData(const std::string& data) {
    constexpr std::string_view Keeps = "the premium modules stay";
    const std::string context = RemoteRecordReader::Context(*this);
    const auto readPrice = [&context](const Json& record) {
        return PremiumModuleLocationPrice(
            Resolve<LocationIds, LocationId>(record, "Not found Location ", context),
            JsonMember::Int32(record, "price", 0));
    };
    // A missing status reads as off, a missing base price as 0 and a missing price list as empty,
    // so such a record is still kept.
    const auto readModule = [&context, &readPrice](const Json& record) {
        return PremiumModuleInfo(
            Resolve<ModuleIds, ModuleId>(record, "Not found Module ", context),
            JsonMember::Bool(record, "status", false), JsonMember::Int32(record, "basePrice", 0),
            RemoteRecordReader::List<PremiumModuleLocationPrice>(record, "locationsPrice", readPrice)
                .value_or(std::vector<PremiumModuleLocationPrice>{}));
    };
    RemoteRecordReader::Read(*this, data, Keeps, [&](const Json& document) {
        auto read = RemoteRecordReader::List<PremiumModuleInfo>(document, "PremiumModules", readModule);
        // No list at all is different from an empty one: the first leaves everything as it was,
        // the second clears the premium modules.
        if (!read) {
            RemoteRecordReader::LogMissing(*this, "PremiumModules", Keeps);
            return;
        }
        // The members change only once the whole list has been read. The id lists are rebuilt
        // after the move, since they are drawn from the new records.
        premiumModulesInfos = std::move(*read);
        premiumModules.clear();
        for (const PremiumModuleInfo& record : premiumModulesInfos)
            premiumModules.push_back(record.ModuleId());
        UpdateListEnablePremiumModules();
    });
}

}  // namespace bw
