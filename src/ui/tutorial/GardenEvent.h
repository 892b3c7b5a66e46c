#pragma once

#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class BankUI;
class GarbageController;
class GiftController;
class LocationId;
class LocationView;
class LocationsController;

// The lesson "gardenEvent", which runs only in its event location: there it keeps the bank offer, the
// gift and garbage off, stops the game and tells the event's story in speech with the event's own
// character. It is recorded only once its last message has been tapped past; anywhere else it cancels
// its own run, switches nothing off and stays unfinished.
class GardenEvent final : public Scenario {
public:
    static constexpr int LastMessage = 4;

    const LocationId* eventLocationId = nullptr;
    engine::TemplateRef characterTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "gardenEvent"; }
    bool IsFinishable() const override { return isFinishable; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    bool IsInEventLocation() const;
    void SwitchOffers(bool on);

    LocationsController* locations = nullptr;
    engine::Handle<BankUI> bankUI;
    engine::Handle<LocationView> locationView;
    GiftController* gift = nullptr;
    GarbageController* garbage = nullptr;
    bool isFinishable = false;
};

}  // namespace bw
