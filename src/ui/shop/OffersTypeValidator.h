#pragma once

#include <string>
#include <vector>

namespace bw {

class LocationController;
class OfferTypesInfo;
class OffersSlot;
class RemoteOffersInfo;
class TimeController;

// The offer types' minimum intervals: a type shown less than its interval ago (strictly more must have
// passed) is blocked on every screen; its record lives only while its interval runs.
class OffersTypeValidator {
public:
    OffersTypeValidator(TimeController& time, const RemoteOffersInfo& remoteOffersInfo, OffersSlot& slot,
                        LocationController& location);

    // The screen's types that may be shown now, in remote order, after deleting the records of those
    // whose interval has passed; false when the remote offers name no such screen.
    bool TryGetOffers(const std::string& screenName, std::vector<const OfferTypesInfo*>& types);
    void ClearInterval(const std::vector<OfferTypesInfo>& types);
    // Deletes nothing; false for a type the remote offers do not name.
    bool IsAvailableOfferType(const std::string& typeName) const;
    void SaveImpression(const std::string& typeName);

private:
    double SecondsSinceShow(const std::string& typeName, bool& shown) const;

    TimeController& time;
    const RemoteOffersInfo& remoteOffersInfo;
    OffersSlot& slot;
    LocationController& location;
};

}  // namespace bw
