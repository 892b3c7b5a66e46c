#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"

namespace bw {

// The price of a premium module at one location.
class PremiumModuleLocationPrice {
public:
    PremiumModuleLocationPrice(const bw::LocationId* locationId, int32_t price)
        : locationId(locationId), price(price) {}

    // None when the remote value named no location id.
    const bw::LocationId* LocationId() const { return locationId; }
    int32_t Price() const { return price; }

private:
    const bw::LocationId* locationId;
    int32_t price;
};

// A premium module: whether it is switched on, its base price and its prices per location.
class PremiumModuleInfo {
public:
    PremiumModuleInfo(const bw::ModuleId* moduleId, bool status, int32_t basePrice,
                      std::vector<PremiumModuleLocationPrice> locationsPrice)
        : moduleId(moduleId),
          status(status),
          basePrice(basePrice),
          locationsPrice(std::move(locationsPrice)) {}

    // None when the remote value named no module id.
    const bw::ModuleId* ModuleId() const { return moduleId; }
    bool Status() const { return status; }
    void SetStatus(bool value) { status = value; }
    int32_t BasePrice() const { return basePrice; }
    const std::vector<PremiumModuleLocationPrice>& LocationsPrice() const { return locationsPrice; }
    // The price of the first entry of the location; false and 0 without one.
    bool TryGetLocationPrice(const bw::LocationId* location, int32_t& price) const;

private:
    const bw::ModuleId* moduleId;
    bool status;
    int32_t basePrice;
    std::vector<PremiumModuleLocationPrice> locationsPrice;
};

// The premium modules ("PremiumModules") from the remote value of its key, and which of them are on. A
// blank value changes nothing; a value that cannot be read is logged and changes nothing.
class RemotePremiumModulesInfo final : public FirebaseRemoteData {
public:
    RemotePremiumModulesInfo() = default;
    explicit RemotePremiumModulesInfo(std::string key) : FirebaseRemoteData(std::move(key)) {}

    const std::vector<PremiumModuleInfo>& PremiumModules() const { return premiumModulesInfos; }
    std::vector<PremiumModuleInfo>& PremiumModules() { return premiumModulesInfos; }
    bool IsPremium(const ModuleId* moduleId) const;
    // True for a module that is no premium module; for a premium one, whether it is on.
    bool IsActive(const ModuleId* moduleId) const;
    // The first record of the module; false and none without one.
    bool TryGet(const ModuleId* moduleId, const PremiumModuleInfo*& info) const;
    // The modules whose records are on, in record order.
    void UpdateListEnablePremiumModules();

protected:
    void OnData(const std::string& data) override;

private:
    std::vector<PremiumModuleInfo> premiumModulesInfos;
    std::vector<const ModuleId*> premiumModules;
    std::vector<const ModuleId*> enablePremiumModules;
};

}  // namespace bw
