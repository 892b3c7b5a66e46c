#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"

namespace bw {

// One automatic offer: its priority, minimum interval, cap per 24 hours and switch.
class OfferInfo {
public:
    OfferInfo(std::string name, int32_t offerPriority, int32_t offerMinInterval, int32_t offer24HCapping,
              bool status)
        : name(std::move(name)),
          offerPriority(offerPriority),
          offerMinInterval(offerMinInterval),
          offer24HCapping(offer24HCapping),
          status(status) {}

    const std::string& Name() const { return name; }
    int32_t OfferPriority() const { return offerPriority; }
    int32_t OfferMinInterval() const { return offerMinInterval; }
    int32_t Offer24HCapping() const { return offer24HCapping; }
    bool Status() const { return status; }

private:
    std::string name;
    int32_t offerPriority;
    int32_t offerMinInterval;
    int32_t offer24HCapping;
    bool status;
};

// A kind of offer with its priority, minimum interval and offers.
class OfferTypesInfo {
public:
    OfferTypesInfo(std::string name, int32_t typePriority, int32_t typeMinInterval,
                   std::vector<OfferInfo> offers)
        : name(std::move(name)),
          typePriority(typePriority),
          typeMinInterval(typeMinInterval),
          offers(std::move(offers)) {}

    const std::string& Name() const { return name; }
    int32_t TypePriority() const { return typePriority; }
    int32_t TypeMinInterval() const { return typeMinInterval; }
    const std::vector<OfferInfo>& Offers() const { return offers; }

private:
    std::string name;
    int32_t typePriority;
    int32_t typeMinInterval;
    std::vector<OfferInfo> offers;
};

// The kinds of offer one screen shows.
class ScreensInfo {
public:
    ScreensInfo(std::string name, std::vector<OfferTypesInfo> types)
        : name(std::move(name)), types(std::move(types)) {}

    const std::string& Name() const { return name; }
    const std::vector<OfferTypesInfo>& Types() const { return types; }

private:
    std::string name;
    std::vector<OfferTypesInfo> types;
};

// The automatic pop-up offers ("Screens") from the remote value of its key; until a value with them
// arrives, those of the shipped default "Resources/remote_balance_<key>.json". A blank value changes
// nothing; a value that cannot be read, or lacks "Screens", is logged and changes nothing.
class RemoteOffersInfo final : public FirebaseRemoteData {
public:
    RemoteOffersInfo();
    explicit RemoteOffersInfo(std::string key);
    // An asset made in code whose shipped default lies under `resourcesRoot`.
    RemoteOffersInfo(std::string key, std::filesystem::path resourcesRoot);

    const std::vector<ScreensInfo>& Screens() const { return screens; }
    // The kinds of the first screen of that name (ordinal); false without one.
    bool TryGetTypes(const std::string& screenName, const std::vector<OfferTypesInfo>*& offerTypes) const;
    // The first offer (or kind) of that name, screens, kinds and offers each in order; false without one.
    bool TryGetOffer(const std::string& offerName, const OfferInfo*& offer) const;
    bool TryGetType(const std::string& nameOfferType, const OfferTypesInfo*& offerTypesInfo) const;

protected:
    void OnEnable() override;
    void OnData(const std::string& data) override;

private:
    std::filesystem::path resourcesRoot;
    std::vector<ScreensInfo> screens;
};

}  // namespace bw
