#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/trade/TraderBehaviour.h"
#include "data/locations/LocationLayout.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/research/ResearchesSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroups.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/research/ResearchTimers.h"
#include "logic/research/ResearchesController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/startup/LocationScope.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/clinic/UnitsStaffModal.h"
#include "ui/layout/ElementNode.h"
#include "ui/settings/SettingsFixture.h"

namespace bw::test {

// The shipped HUD over the first clinic's scope with the game's rows of the clock and the units, in the
// shipped words, and a trader of the clinic's money: the staff screen is opened and tapped as a player
// would.
class StaffFixture : public SettingsFixture {
protected:
    explicit StaffFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr);
    ~StaffFixture() override;

    // The HUD, and the clinic's money as the scene's trader pays it.
    // The modules come from the location's layout, as its scene would register them.
    void Start();
    engine::Container& Location() { return *shown->Scope().GetContainer(); }
    UnitsController& Units() { return Location().Resolve<UnitsController>(); }
    IParam& Param(const ParamId* id) {
        IParam* param = nullptr;
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(id, param));
        return *param;
    }
    static const UnitId* Kind(const char* name) {
        const UnitId* id = nullptr;
        EXPECT_TRUE(UnitIds::TryGet(name, id)) << name;
        return id;
    }
    static const UnitsGroup* Group(const char* name) {
        const UnitsGroup* group = nullptr;
        EXPECT_TRUE(UnitsGroups::TryGet(name, group)) << name;
        return group;
    }
    UnitsStaffModal* Screen() {
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* staff = modal->Object().GetComponent<UnitsStaffModal>()) return staff;
        }
        return nullptr;
    }
    UnitStaffUI* Card(const char* kind) {
        UnitsStaffModal* screen = Screen();
        if (!screen) return nullptr;
        for (UnitStaffUI* card : screen->UnitUIs()) {
            if (card->Info()->Id() == Kind(kind)) return card;
        }
        return nullptr;
    }
    // Taps the middle of a part of a card (a child path), as a player would, and lets a frame run.
    bool TapPart(UnitStaffUI& card, const char* part) {
        engine::SceneObject* object = card.Object().Find(part);
        engine::UiNode* node = object && object->ActiveInHierarchy() ? ElementNode(*object) : nullptr;
        if (!node) return false;
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }
    static bool Shown(UnitStaffUI& card, const char* part) {
        engine::SceneObject* object = card.Object().Find(part);
        return object && object->ActiveInHierarchy();
    }
    std::string Read(UnitStaffUI& card, const char* part) {
        engine::SceneObject* object = card.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<NecessitiesInfo> needs =
        assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    UnitsSlot unitsSlot;
    std::shared_ptr<ResearchesInfo> researchesInfo =
        assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
    ResearchesSlot researchesSlot;
    RemoteBalanceKeysInfo keys;
    ResearchTimers researchTimers{*researchesInfo, time};
    engine::TweenManager tweens{frames.loop};
    engine::SceneObject* traderObject = nullptr;
};

}  // namespace bw::test
