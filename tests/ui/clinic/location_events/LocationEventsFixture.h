/*
 * Sets up a clinic HUD in which a test can raise a location event by hand and read the message it
 * brings up. The constructor adds the event records and four scope rows to the location's
 * container, and Start then loads keys, words and offers and adds the trader. Only after Start do
 * Location, Strike and Money have a location to work on. Strike raises the event, the offer
 * pipeline shows the message after an idle spell, and Message, Read and TapPart inspect or press
 * it. The destructor takes the location down before the records held here go.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/trade/TraderBehaviour.h"
#include "data/location_events/LocationEventConsequenceInfo.h"
#include "data/location_events/LocationEventIds.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/location_events/LocationEventsModalUIInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/ui/Text.h"
#include "logic/location_events/BalanceFineExecutor.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/startup/LocationScope.h"
#include "ui/clinic/location_events/LocationEventMessageModal.h"
#include "ui/clinic/location_events/LocationEventMessageUI.h"
#include "ui/clinic/location_events/LocationEventModalInfo.h"
#include "ui/layout/ElementNode.h"
#include "ui/shop/OffersFixture.h"

namespace bw::test {

// The two shipped events under the penalty type, each with the minimum interval given.
inline std::string PenaltyOffers(int kitchenInterval, int laundryInterval) {
    // Both intervals are spliced in as bare JSON numbers, so PenaltyOffers(0, 60) gives
    // KitchenFire an offerMinInterval of 0 and LaundryFlood one of 60.
    return R"([{"name": "HUD", "types": [{"name": "Penalty", "typePriority": 0, "typeMinInterval": 0, "offers": [
        {"name": "KitchenFire", "offerPriority": 1, "offerMinInterval": )" +
           std::to_string(kitchenInterval) + R"(, "offer24HCapping": 0, "status": true},
        {"name": "LaundryFlood", "offerPriority": 2, "offerMinInterval": )" +
           std::to_string(laundryInterval) + R"(, "offer24HCapping": 0, "status": true}]}]}])";
}

// The first clinic's HUD with the shipped offers and words, the game's rows of the clock, the fine and the
// location events, and a trader of the clinic's money: events are struck as the controller raises them.
class LocationEventsFixture : public OffersFixture {
protected:
    explicit LocationEventsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : OffersFixture(std::move(window)) {
        // The base's callback is copied before the member is overwritten. The new lambda calls
        // that copy first; calling locationRows from inside it would recurse without end.
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(*schedule);
            builder.RegisterInstance(timeInfo);
            builder.RegisterInstance(frames.loop);
            builder.RegisterInstance(*eventsInfo);
            builder.RegisterInstance(*looks);
            const int wanted[] = {LocationScope::GameMessagesRow, LocationScope::ScheduleControllerRow,
                                  LocationScope::BalanceFineExecutorRow,
                                  LocationScope::LocationEventsControllerRow};
            // Rows are installed in the order of the scope's own table, not in the order of the
            // list above, so the sequence matches the table even if the list is rearranged.
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (std::find(std::begin(wanted), std::end(wanted), row.number) != std::end(wanted))
                    row.install(builder, location);
            }
        };
    }
    // The location's controllers end while the records they read are still here.
    ~LocationEventsFixture() override {
        // The members declared below are destroyed right after this body and before the base
        // class, so a container left to the base's teardown would outlive them.
        if (traderObject) world.Destroy(*traderObject);
        // A test skipped before its start has no location.
        if (shown && shown->Scope().GetContainer()) shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }
    void Start(const std::string& offers) {
        // The inactivity interval of 30 is why a test idles for 31 before it looks for the
        // message.
        UseKeys({{"offers_inactivity_interval", "30"}, {"global_offers_min_interval", "1"}});
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf();
        StartOffers(general.str());
        UseScreens(offers);
        // The trader of the clinic's money, which the fines pay through.
        traderObject = &world.CreateObject("Trade");
        traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
        // Injection follows AddComponent because the component must already be on the object, and
        // it resolves from the location's container, so shown must exist by now.
        Location().InjectObject(*traderObject);
        frames.Frame();
    }
    engine::Container& Location() { return *shown->Scope().GetContainer(); }
    // An unknown name marks the test as failed but does not stop it.
    static const LocationEventId* Event(const char* name) {
        const LocationEventId* id = nullptr;
        EXPECT_TRUE(LocationEventIds::TryGet(name, id)) << name;
        return id;
    }
    // The event strikes the clinic's laundry; with a fine, the shipped flood's share of the money.
    void Strike(const char* name, bool fined = false) {
        // Without a fine the result stays empty, so the event carries no consequence to run when
        // the message closes.
        ConsequenceResult result;
        if (fined) {
            auto fine =
                assets.Load<LocationEventConsequenceInfo>("Game/Data/LocationEvents/Consequences/FloodFine");
            ASSERT_TRUE(fine);
            Location().Resolve<BalanceFineExecutor>().Apply(
                *fine, LocationEventConditionResultData({}, nullptr, nullptr, nullptr), result);
            // A failed ASSERT leaves only Strike, before the event is raised; the calling test
            // carries on and finds no message.
            ASSERT_EQ(result.AfterMessageClose().size(), 1u);
        }
        const ModuleId* laundry = nullptr;
        ASSERT_TRUE(ModuleIds::TryGet("Laundry", laundry));
        // Raising the signal directly skips the controller's own choice of event and moment. The
        // module is the laundry whatever event name is passed.
        Location().Resolve<LocationEventsController>().OnInvokeEvent().Raise(
            Event(name), ModuleDescriptor(laundry, 0), result);
    }
    IParam& Money() {
        IParam* money = nullptr;
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money));
        return *money;
    }
    // Null until the offer has opened, so a test idles first and checks the pointer before using
    // it.
    LocationEventMessageModal* Message() {
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* found = modal->Object().GetComponent<LocationEventMessageModal>()) return found;
        }
        return nullptr;
    }
    // The words of a part of the message as the player reads them, and as the text holds them.
    static const engine::Text* TextOf(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        return node ? node->GetComponent<engine::Text>() : nullptr;
    }
    // A missing object, node or text component reads as "(none)", which keeps it apart from a text
    // that is present but blank.
    static std::string Read(const engine::Component& owner, const char* part) {
        const engine::Text* text = TextOf(owner, part);
        return text ? text->PlainText() : std::string("(none)");
    }
    // True means the tap was sent, not that anything reacted to it; a missing or inactive part
    // gives false and no tap.
    bool TapPart(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object && object->ActiveInHierarchy() ? ElementNode(*object) : nullptr;
        if (!node) return false;
        // Updates the UI without advancing time, before the node's centre is taken for the tap.
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }
    // Keeps the events in the order they were recorded, so a Shown entry comes before its Closed
    // one.
    std::vector<std::string> Penalties() {
        std::vector<std::string> found;
        for (const std::string& event : analytics.events) {
            if (event.find("TypeName=Penalty") != std::string::npos) found.push_back(event);
        }
        return found;
    }

    // Not owned here: the world creates and destroys it. It stays null until Start, which the
    // destructor allows for.
    engine::SceneObject* traderObject = nullptr;
    // This and the two records below load through the base's assets, which are ready because the
    // base is constructed first.
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<LocationEventsInfo> eventsInfo =
        assets.Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
    std::shared_ptr<LocationEventsModalUIInfo> looks =
        assets.Load<LocationEventsModalUIInfo>("Game/Data/LocationEvents/LocationEventsModalUIInfo");
};

}  // namespace bw::test
