// The statistics screen and the location param texts over the first clinic's scope with its units.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/modules/ModuleIds.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/units/UnitController.h"
#include "ui/clinic/StaffFixture.h"
#include "ui/clinic/locations/LocationParamUI.h"
#include "ui/clinic/locations/StatisticsModal.h"

namespace bw {
namespace {

class StatisticsScreenTest : public test::StaffFixture {
protected:
    // The style of the game's data scope, which the clinic's screens colour their texts by.
    StatisticsScreenTest() {
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(*style);
        };
    }
    ParamAccumulator& Generator() {
        return dynamic_cast<ParamAccumulator&>(Param(ParamIds::MoneyGeneration()));
    }
    static const ParamId* Id(const char* name) {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet(name, id)) << name;
        return id;
    }
    // Every module's and unit's part of the generator withdrawn, so that a test sets the parts it reads.
    void ClearGenerator() {
        for (ModuleController* module : shown->Location().Modules()) Generator().UnAdd(module->SourceId());
        for (UnitController* unit : Units().All()) Generator().UnAdd(unit->Descriptor().ToString());
    }
    // The screen opened with the ward kind given (set before its start, as the editor would).
    StatisticsModal& Open(const char* wardModule = "Room") {
        auto* statistics = Modals().Show<StatisticsModal>();
        EXPECT_NE(statistics, nullptr) << Errors();
        const ModuleId* ward = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(wardModule, ward));
        statistics->wardModuleId = ward;
        frames.Frame();
        return *statistics;
    }
    static std::string Read(const engine::Handle<engine::UiText>& label) {
        return label.Get() && label.Get()->Get() ? label.Get()->Get()->PlainText() : std::string("(none)");
    }
    const StyleInfo& Style() { return *style; }
    // A param text on the HUD, as a screen would carry it.
    template <class T = LocationParamUI>
    T& ParamText(const char* param, const std::string& format = "") {
        engine::SceneObject& hud = Modals().TypedStack().front()->Object();
        engine::SceneObject& object = world.CreateObject(param, &hud);
        object.SetActive(false);
        object.AddComponent<engine::UiElement>();
        object.AddComponent<engine::UiText>();
        auto& widget = object.AddComponent<T>();
        widget.paramId = Id(param);
        widget.overrideLabelFormat = format;
        Ui().InjectObject(object);
        object.SetActive(true);
        frames.Frame();
        return widget;
    }
    engine::Container& Ui() {
        return *shown->Scope().Object().GetComponentInChildren<UIScope>()->GetContainer();
    }
    std::shared_ptr<StyleInfo> style = assets.Load<StyleInfo>("Game/Data/StyleInfo");

    static std::string Text(const engine::Component& widget) {
        const auto* text = widget.Object().GetComponent<engine::UiText>();
        return text && text->Get() ? text->Get()->GetText() : std::string("(none)");
    }
};

// The wards are the rooms of the ward kind with their parents and parts, each counted once; every other
// module is a service.
TEST_F(StatisticsScreenTest, WardsTakeTheirParentsAndPartsOnceAndTheRestAreServices) {
    Start();
    StatisticsModal& kitchen = Open("Kitchen");
    EXPECT_EQ(kitchen.WardsEffects(), (std::vector<std::string>{"Kitchen", "KitchenBurner", "KitchenFryer"}));
    kitchen.Object().GetComponent<IModal>()->Hide();
    frames.RunFor(1);
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    StatisticsModal& burner = Open("KitchenBurner");
    EXPECT_EQ(burner.WardsEffects(), (std::vector<std::string>{"KitchenBurner", "Kitchen"}));
    const std::set<std::string> services(burner.ServicesEffects().begin(), burner.ServicesEffects().end());
    EXPECT_EQ(services.size(), burner.ServicesEffects().size());
    EXPECT_FALSE(services.contains("Kitchen"));
    EXPECT_TRUE(services.contains("KitchenFryer"));
    EXPECT_TRUE(services.contains("Registration"));
}

// The income per period is the hourly generator times the period in hours, on a panel coloured by its
// sign; the wards', patients' and staff's parts are signed with one decimal, the staff's in the colour of
// its sign, and the occupancies read count/capacity.
TEST_F(StatisticsScreenTest, IncomeAndTheSourcesPartsOfTheGenerator) {
    Start();
    ClearGenerator();
    Generator().SetBase(0);
    StatisticsModal& statistics = Open();
    EXPECT_NE(Read(statistics.hourlyIncomeLabel).find('0'), std::string::npos);
    auto panelColor = [&] {
        return statistics.hourlyIncomePanel.Get()->Node().GetComponent<engine::Graphic>()->color;
    };
    EXPECT_EQ(panelColor(), Style().negativeTextColor) << "no income";

    Generator().SetBase(40);
    frames.Frame();
    EXPECT_NE(Read(statistics.hourlyIncomeLabel).find("+40"), std::string::npos)
        << Read(statistics.hourlyIncomeLabel);
    EXPECT_EQ(panelColor(), Style().darkPositiveTextColor);
    timeInfo.SetSoftIntervalPeriod(15);
    ASSERT_DOUBLE_EQ(timeInfo.PeriodPercentForHour(), 0.5) << "a period of 1800 s";
    Generator().SetBase(40);
    frames.Frame();
    EXPECT_NE(Read(statistics.hourlyIncomeLabel).find("+20"), std::string::npos)
        << Read(statistics.hourlyIncomeLabel);

    Generator().Add("Room_1", 12.345);
    UnitController* staff = nullptr;
    for (UnitController* unit : Units().All()) {
        if (IsWithin(unit->Group(), Group("Staff"))) staff = unit;
    }
    ASSERT_NE(staff, nullptr);
    Generator().Add(staff->Descriptor().ToString(), -5);
    frames.Frame();
    EXPECT_NE(Read(statistics.wardsIncomeLabel).find("+12.3"), std::string::npos)
        << Read(statistics.wardsIncomeLabel);
    EXPECT_NE(Read(statistics.staffIncomeLabel).find("-5"), std::string::npos)
        << Read(statistics.staffIncomeLabel);
    EXPECT_EQ(statistics.staffIncomeLabel.Get()->Get()->color, Style().negativeTextColor);
    EXPECT_NE(Read(statistics.guestsDailyIncomeLabel).find('0'), std::string::npos);
    // The cook and the guard; the builder is the first hire.
    EXPECT_NE(Read(statistics.staffCapacityLabel).find("2/"), std::string::npos)
        << Read(statistics.staffCapacityLabel);
    EXPECT_EQ(Errors(), "");
}

TEST_F(StatisticsScreenTest, PartsAreSummedOnlyOverTheGivenSources) {
    ParamAccumulator energy(nullptr);
    energy.SetBase(100);
    energy.Add("Room", 3.456);
    energy.Add("Kitchen", 1);
    EXPECT_DOUBLE_EQ(StatisticsModal::SummaryEffect(&energy, {"Room", "Bathroom"}), 3.456);
    EXPECT_EQ(StatisticsModal::SummaryEffect(&energy, {"Bathroom"}), 0);
    EXPECT_EQ(StatisticsModal::SummaryEffect(nullptr, {"Room"}), 0);
}

// A param with a capacity reads |value|/capacity and follows both; the resource form colours the capacity
// red once the value is above it; the soft income is shown per period, in the colour of its sign.
TEST_F(StatisticsScreenTest, LocationParamTexts) {
    Start();
    Param(Id("FoodCapacity")).SetValue(10);
    Param(Id("Food")).SetValue(-3);
    auto& food = ParamText("Food");
    EXPECT_NE(Text(food).find("3/10"), std::string::npos) << Text(food);
    Param(Id("FoodCapacity")).SetValue(12);
    EXPECT_NE(Text(food).find("3/12"), std::string::npos) << Text(food);

    auto& clothes = ParamText<LocationResourceParamUI>("Clothes", "{0}");
    Param(Id("ClothesCapacity")).SetValue(10);
    Param(Id("Clothes")).SetValue(12);
    EXPECT_EQ(Text(clothes), "12/<color=#FF0000>10");
    Param(Id("Clothes")).SetValue(10);
    EXPECT_EQ(Text(clothes), "10/<color=#FFFFFF>10");

    timeInfo.SetSoftIntervalPeriod(15);
    Generator().SetBase(0);
    ClearGenerator();
    Generator().SetBase(8);
    auto& income = ParamText("MoneyGeneration", "{0} {1}");
    EXPECT_EQ(Text(income).substr(0, 2), "4 ") << Text(income);
    Generator().SetBase(-8);
    EXPECT_NE(Text(income).find("-4"), std::string::npos) << Text(income);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
