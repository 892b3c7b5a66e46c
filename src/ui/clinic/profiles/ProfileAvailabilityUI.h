#pragma once

#include <memory>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
}

class CommonProfileInfo;
class IModalsController;
class IProfileAvailability;
class LocationsController;
class ProfileId;
class ProfilesAvailabilityController;
class ProfilesInfo;
class UiButtonPlus;

// The base of a profile card: the card's scope holds the profile's record, and the card takes the
// profile's id as its object's name. Each kind of card draws the profile's availability its own way and
// gives its own button (read by the tutorial) its own job.
class ProfileAvailabilityUI : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiButtonPlus> ownButton;

    UiButtonPlus* OwnButton() const { return ownButton.Get(); }
    const CommonProfileInfo* Profile() const { return commonInfo; }

    // Draws the profile's state; an event of another profile (its id given) changes nothing.
    virtual void SetAvailability(const ProfileId* profileId,
                                 const std::shared_ptr<const IProfileAvailability>& state) = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    // A derived card runs this first.
    void Start() override;

    ProfilesAvailabilityController* availabilities = nullptr;
    const CommonProfileInfo* commonInfo = nullptr;
    engine::Container* container = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    LocationsController* locations = nullptr;
    IModalsController* modals = nullptr;
};

}  // namespace bw
