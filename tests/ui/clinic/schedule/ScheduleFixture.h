#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/schedule/ScheduleInfo.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/startup/LocationScope.h"
#include "ui/clinic/schedule/JobUI.h"
#include "ui/clinic/schedule/ScheduleModal.h"
#include "ui/layout/ElementNode.h"
#include "ui/settings/SettingsFixture.h"

namespace bw::test {

// The shipped HUD over the first clinic with the game's row of the clock, in the shipped words; the day is
// the table a test gives (location, job, begin, end), or the shipped one. The clock stands still: a test
// moves it with `SetClock`, and the jobs follow on the next frame.
class ScheduleFixture : public SettingsFixture {
protected:
    explicit ScheduleFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : SettingsFixture(std::move(window)) {
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf();
        StartGeneral(general.str());
        locationRows = [this](engine::ContainerBuilder& builder, LocationController& location) {
            builder.RegisterInstance(*schedule);
            builder.RegisterInstance(timeInfo);
            builder.RegisterInstance(frames.loop);
            const int wanted[] = {LocationScope::GameMessagesRow, LocationScope::ScheduleControllerRow};
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (std::find(std::begin(wanted), std::end(wanted), row.number) != std::end(wanted))
                    row.install(builder, location);
            }
        };
    }
    ~ScheduleFixture() override {
        if (!shown) return;
        shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }

    // The town's day: one row per job, "Job", "hh:mm" begin, "hh:mm" end.
    void UseDay(const std::vector<std::vector<std::string>>& jobs) {
        std::vector<std::vector<std::string>> grid{{"Location", "Job", "TimeBegin", "TimeEnd"}};
        for (const auto& job : jobs) grid.push_back({"TownClinic", job[0], job[1], job[2]});
        schedule->Read(grid);
    }
    void Start(const char* time) {
        StartUi();
        Clock().SetTimeScale(0);
        SetClock(time);
    }
    ScheduleController& Clock() { return shown->Scope().GetContainer()->Resolve<ScheduleController>(); }
    // Moves the location clock forward to that time of day and lets the jobs follow.
    void SetClock(const char* time) {
        const engine::TimeSpan wanted = engine::TimeSpan::Parse(time).value();
        const engine::TimeSpan now = Clock().CurrentTime().Value().TimeOfDay();
        engine::TimeSpan step = wanted - now;
        if (step < engine::TimeSpan::Zero()) step = step + engine::TimeSpan::FromDays(1);
        Clock().Skip(step);
        frames.Frame();
        frames.Frame();
    }
    ScheduleModal* Screen() {
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* found = modal->Object().GetComponent<ScheduleModal>()) return found;
        }
        return nullptr;
    }
    // The entries' jobs in the order the screen lists them, each with "*" when in the active style.
    std::vector<std::string> Listed() {
        std::vector<std::pair<int, std::string>> order;
        for (JobUI* entry : Screen()->Entries()) {
            engine::UiNode* node = ElementNode(*entry);
            std::string name = entry->Info()->Id()->Name();
            if (entry->State() == JobUI::VisualState::Active) name += "*";
            order.emplace_back(node ? node->SiblingIndex() : -1, name);
        }
        std::sort(order.begin(), order.end());
        std::vector<std::string> names;
        for (const auto& [index, name] : order) names.push_back(name);
        return names;
    }
    // The plain text of a node below an object (a child path; empty: the object itself).
    static std::string Read(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = *part ? owner.Object().Find(part) : &owner.Object();
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string("(none)");
    }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
};

}  // namespace bw::test
