#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroups.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/tween/TweenManager.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/startup/LocationScope.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlays.h"

namespace bw::test {

// The saved units and the remote keys of the patients' clinic, made before the scene that uses them.
struct PatientsRecords {
    UnitsSlot unitsSlot;
    RemoteBalanceKeysInfo keys;
};

// The first clinic's scene with its patients' rows (the clock, the units, their intents, needs, profiles
// and riots) and the shipped screens: patients are admitted, their bodies walk in and their overlays show
// over them, as in the game.
class PatientsFixture : protected PatientsRecords, public RoomScreensFixture {
protected:
    explicit PatientsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : RoomScreensFixture(
              std::move(window), {}, [this](engine::ContainerBuilder& builder, LocationController& location) {
                  builder.RegisterInstance(*assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo"));
                  builder.RegisterInstance(*assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo"));
                  builder.RegisterInstance(
                      *assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo"));
                  builder.RegisterInstance(*assets.Load<IntentsInfo>("Game/Data/Intents/IntentsInfo"));
                  builder.RegisterInstance(*assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo"));
                  builder.RegisterInstance(unitsSlot);
                  builder.RegisterInstance(keys);
                  builder.RegisterInstance(timeInfo);
                  builder.RegisterInstance(frames.loop);
                  builder.RegisterInstance(time);
                  const std::set<int> wanted = {
                      LocationScope::GameMessagesRow,      LocationScope::ScheduleControllerRow,
                      LocationScope::UnitsControllerRow,   LocationScope::IntentsControllerRow,
                      LocationScope::BattlesControllerRow, LocationScope::ProfilesControllerRow,
                      LocationScope::TraitCouplesRow,      LocationScope::NecessitiesControllerRow};
                  for (const LocationScope::Row& row : LocationScope::Rows()) {
                      if (wanted.contains(row.number)) row.install(builder, location);
                  }
              }) {}
    // The scene and its overlays go while the tween player they use is still there.
    ~PatientsFixture() override {
        if (scene) world.UnloadScene(*scene);
        scene = nullptr;
        frames.Frame();
    }

    // The errors but those of what these tests leave out: the people's behaviour graphs (the bodies stand
    // where they are put) and the text buffer of the HUD's delivery timer, which the headless screen lacks.
    std::string Errors() const {
        std::string kept;
        std::string all = RoomScreensFixture::Errors();
        size_t at = 0;
        while (at < all.size()) {
            size_t end = all.find('\n', at + 1);
            if (end == std::string::npos) end = all.size();
            const std::string line = all.substr(at, end - at);
            if (line.find("No graph assets") == std::string::npos &&
                line.find("timerLabelGraphicBuffer") == std::string::npos)
                kept += line;
            at = end;
        }
        return kept;
    }

    engine::Container& Location() { return *shown->Scope().GetContainer(); }
    UnitsController& Units() { return Location().Resolve<UnitsController>(); }
    NecessitiesController& Needs() { return Location().Resolve<NecessitiesController>(); }
    BattlesController& Battles() { return Location().Resolve<BattlesController>(); }
    // Made before the first patient, as the game's profile availability makes it, with the named profiles
    // allowed.
    ProfilesController& Profiles(std::initializer_list<const char*> allowed = {"Insomnia", "Anxiety"}) {
        auto& profiles = Location().Resolve<ProfilesController>();
        for (const char* name : allowed) profiles.AllowProfile(Profile(name), true);
        return profiles;
    }
    static const bw::ProfileId* Profile(const char* name) {
        const bw::ProfileId* id = nullptr;
        EXPECT_TRUE(ProfileIds::TryGet(name, id)) << name;
        return id;
    }
    static const UnitsGroup* Group(const char* name) {
        const UnitsGroup* group = nullptr;
        EXPECT_TRUE(UnitsGroups::TryGet(name, group)) << name;
        return group;
    }
    UnitsView& Bodies() {
        UnitsView* view = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!view) view = root->GetComponentInChildren<UnitsView>();
        return *view;
    }
    UnitOverlays& Overlays() {
        UnitOverlays* overlays = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!overlays) overlays = root->GetComponentInChildren<UnitOverlays>();
        return *overlays;
    }
    // A unit of the kind admitted (persisted or not), its body standing at the clinic's gate (a little
    // beside the one before) and its overlay made.
    UnitView* Admit(const char* kind, bool persisted = true) {
        const UnitId* id = nullptr;
        EXPECT_TRUE(UnitIds::TryGet(kind, id)) << kind;
        UnitController* unit = id ? Units().Add(id, persisted) : nullptr;
        UnitView* view = nullptr;
        if (!unit || !Bodies().TryGet(*unit, view)) return nullptr;
        frames.Frame();
        const UnitsDeliveryView* gate = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!gate) gate = root->GetComponentInChildren<UnitsDeliveryView>();
        if (gate && gate->spawnPlace.Get())
            view->TrySpawn(gate->spawnPlace->GetTransform().Position() + glm::vec3(1.2f * admitted++, 0, 0));
        frames.Frame();
        return view;
    }
    UnitOverlay* OverlayOf(const UnitView& view) { return Overlays().Find(view); }
    IParam& Need(UnitController& unit, const char* name) {
        const ParamId* id = nullptr;
        IParam* param = nullptr;
        EXPECT_TRUE(ParamIds::TryGet(name, id) && unit.TryGetParam(id, param)) << name;
        return *param;
    }

    engine::TweenManager tweens{frames.loop};
    engine::Subscription providedTweens = world.Services().Provide(tweens);
    // The screen is laid out late in every frame, as the game's window lays it out.
    engine::Subscription layout = frames.loop.Add(
        engine::Phase::LateUpdate, [this] { screen.ui.Update(frames.loop.GetTime().UnscaledDelta()); });
    int admitted = 0;
};

}  // namespace bw::test
