/*
 * Runs the research screens inside the staff fixture's clinic and gives tests short ways to open,
 * tap and read them. The constructor adds analytics and bonuses to the location's registrations,
 * OpenResearch starts the scene and taps through to the research screen, and the lookups then find
 * cards and parts by name. What the screens report lands in the analytics member, where a test
 * reads it back. The controllers are resolved from the running location, so the scene has to be
 * started before they are asked for.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "core/time/TimerOverride.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/Bonus.h"
#include "data/economy/BonusesSlot.h"
#include "data/research/ResearchIds.h"
#include "engine/ui/Slider.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "logic/research/IResearchEntityController.h"
#include "ui/clinic/ResearchAreaCard.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchGroupCard.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/clinic/StaffFixture.h"
#include "ui/clinic/TalentNodeUI.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiSlider.h"

namespace bw::test {

// The analytics as the research screens reach it: the Firebase events ("Name Key=Value ...") and the
// user properties they add to.
class KeptResearchAnalytics final : public IAnalyticsController {
public:
    std::vector<std::string> events;
    std::map<std::string, double> properties;

    void LogEvent(const std::string&, const AnalyticsArgs&) override {}
    void LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments) override {
        std::string line = eventName;
        for (const auto& [key, value] : arguments) {
            const auto* text = value.As<std::string>();
            const auto* number = value.As<double>();
            // Text is written as it is, a number loses its fraction (2000.0 becomes 2000), and a
            // value of another type becomes a question mark, so it shows up in the compared line.
            line += " " + key + "=" +
                    (text     ? *text
                     : number ? std::to_string(static_cast<long long>(*number))
                              : std::string("?"));
        }
        events.push_back(line);
    }
    void SetImpressionEventData(const AnalyticsArgs&) override {}
    void SetUntracked(const std::string&, int) override {}
    // Reading an unknown name inserts it with 0, and Add likewise starts a new name from 0.
    double Get(const std::string& name) override { return properties[name]; }
    void SetDefault(const std::string&, double) override {}
    void Set(const std::string& name, double value) override { properties[name] = value; }
    double Add(const std::string& name, double delta) override { return properties[name] += delta; }
};

// The first clinic's HUD with its researches, the clinic's money and
// crystals, and the analytics: the research screens are opened and tapped as a player would.
class ResearchFixture : public StaffFixture {
protected:
    explicit ResearchFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : StaffFixture(std::move(window)) {
        // The earlier callback is copied before locationRows is replaced, and the new one runs
        // that copy first. Calling the member from inside the new callback would make it call
        // itself without end.
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance<IAnalyticsController>(analytics);
            // What a finished research applies: its entity controller, and the talents' bonuses.
            CoupleFactory<IResearchInfo, IResearchEntityController>::RegisterCoupleFactory(builder);
            CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
            builder.RegisterInstance(bonusesSlot);
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (row.number == LocationScope::BonusesControllerRow) row.install(builder, location);
            }
        };
    }

    // With a doctor, the staff research needs (the first clinic starts without one).
    void OpenResearch(bool doctor = true) {
        Start();
        // Shown, as its scene would make it: a finished research is applied at once.
        shown->Location().SetActive(true);
        if (doctor) Units().Add(Kind("Doctor"), true);
        ASSERT_TRUE(Tap("Research")) << "the HUD's research button";
        frames.Frame();
        ASSERT_NE(Top<ResearchModal>(), nullptr) << Errors();
    }
    template <class T>
    T* Top() {
        // The first match in the stack's own order wins; null means that no modal on the stack
        // carries the component.
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* found = modal->Object().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    ResearchesController& Researches() { return Location().Resolve<ResearchesController>(); }
    TradeController& Trade() { return Location().Resolve<TradeController>(); }
    static const ResearchId* Id(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        return id;
    }
    ResearchesController::Record Record(const char* name) {
        ResearchesController::Record record;
        EXPECT_TRUE(Researches().TryGetResearchInfo(Id(name), record)) << name;
        return record;
    }
    // The research screen must be open when this is called. A group without a card gives null.
    ResearchGroupCard* Card(const char* group) {
        for (const auto& [key, card] : Top<ResearchModal>()->GroupCards()) {
            if (key->Name() == group) return card;
        }
        return nullptr;
    }
    static bool Usable(UiButtonPlus* button) {
        return button && button->Get() && button->Get()->interactable;
    }
    // A part that is not found counts as not shown, just like one that is inactive itself or under
    // an inactive parent.
    static bool Shown(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        return object && object->ActiveInHierarchy();
    }
    // Gives the text without its markup, while Rich gives it with the colour and sprite tags. Both
    // return an empty string when the part or its text is not found.
    std::string Read(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    std::string Rich(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // Taps the middle of a part (a child path) as a player would, and lets a frame run.
    bool TapAt(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object && object->ActiveInHierarchy() ? ElementNode(*object) : nullptr;
        if (!node) return false;
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }
    // The game clock stands still here: a running research's timer is set to what is left.
    void Leave(const char* research, double seconds) {
        time.SetTimer(Id(research)->Name(), engine::TimeSpan::FromSeconds(seconds), true, TimerOverride::Min);
        frames.RunFor(1.5, 0.1);
    }
    TradeSlot::Balance& Crystals() {
        return Location().Resolve<TradeSlot>().GetMoney(MoneyHard::CurrencyName);
    }

    KeptResearchAnalytics analytics;
    BonusesSlot bonusesSlot;
};

}  // namespace bw::test
