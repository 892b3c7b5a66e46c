/*
 * Checks the small blocks of the unit screens one by one: the recovery summary, the collection of
 * special units, the delivery countdown, the staff badge and the toasts about missing staff or
 * parts. UnitBlocksTest sets up the town, and its Make turns a JSON template into a live block
 * inside a child scope; components added straight to a module's object are injected by the test
 * itself. A test then changes units, parameters or ownership and reads the block back through Id,
 * Argument, TextOf or the block's own getters. Injection has to come before the frame that starts
 * a component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/messages/IMessageReceiver.h"
#include "core/time/TimeController.h"
#include "data/messages/GameMessage.h"
#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/profiles/RecoveryMessage.h"
#include "engine/assets/Template.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/Culture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "framework/localization/LocalizeText.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitsDeliveryView.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/clinic/SlideTimerUI.h"
#include "ui/clinic/UsageRequireUnit.h"
#include "ui/clinic/units/RecoveryModuleIndicator.h"
#include "ui/clinic/units/UnitRecoveryUI.h"
#include "ui/clinic/units/UnitSpecialCard.h"
#include "ui/clinic/units/UnitsEmptyBadge.h"
#include "ui/clinic/units/UnitsSpecial.h"
#include "ui/clinic/units/UsageRequireSubModuleMessage.h"
#include "ui/clinic/units/UsageRequireUnitMessage.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw::test {
namespace {

nlohmann::json Element() {
    return {{"$type", "Engine.UI.UiElement"}};
}

// The default key is blank, for labels whose identifier no test reads: the count label is checked
// through its arguments and the indicator's name through its colour.
nlohmann::json Label(const std::string& name, const std::string& key = "") {
    return {{"name", name},
            {"components",
             {Element(), {{"$type", "Engine.UI.UiText"}}, {{"$type", "Game.UI.LocalizeText"}, {"ID", key}}}}};
}

// The object's name also makes the template's file name, so the JSON must hold a string under
// "name". Types are looked up in the shared registry, which SetUp fills before a test body can get
// here.
std::shared_ptr<const engine::Template> Parse(const nlohmann::json& json) {
    return engine::Template::Parse(json, json["name"].get<std::string>() + ".json",
                                   engine::TypeRegistry::Shared());
}

// The localization identifier the label at the path now holds, not the translated text, so the
// checks do not depend on a language. A missing object, widget or text gives "(none)", which fails
// a comparison with a readable value instead of crashing.
std::string Id(engine::SceneObject& block, const char* path) {
    engine::SceneObject* object = block.Find(path);
    auto* widget = object ? object->GetComponent<UiLocalizeText>() : nullptr;
    return widget && widget->Get() ? widget->Get()->ID() : std::string("(none)");
}

// One argument of the label's localized text, formatted with the invariant culture so that a
// number reads the same on any machine. An index past the last argument gives "(none)", as a
// missing label does.
std::string Argument(engine::SceneObject& block, const char* path, size_t index) {
    engine::SceneObject* object = block.Find(path);
    auto* widget = object ? object->GetComponent<UiLocalizeText>() : nullptr;
    if (!widget || !widget->Get() || widget->Get()->Arguments().size() <= index) return "(none)";
    return widget->Get()->Arguments()[index].ToString("", engine::Culture::Invariant());
}

// Goes through the element's node, since the drawn text is a component of the node and not of the
// scene object. Null when the object or its element is missing, and callers here dereference the
// result at once, so the path must exist.
engine::Text* TextOf(engine::SceneObject& block, const char* path) {
    engine::SceneObject* object = block.Find(path);
    engine::UiElement* element = object ? engine::UiElement::Of(*object) : nullptr;
    return element ? element->Node().GetComponent<engine::Text>() : nullptr;
}

// The town's patients (three stay days, recovering in rooms and beds) with a bathroom not yet bought, and a
// block of a screen made from a template in a scope that registers what the screen's scope would.
class UnitBlocksTest : public UnitBodiesFixture {
protected:
    // The game's types go into the registry first because Parse resolves the "$type" names through
    // it. The bathroom and the kitchen are placed before Start, so they are part of the town when
    // it starts.
    void SetUp() override {
        GameTypes::Register(engine::TypeRegistry::Shared());
        uiProvided = world.Services().Provide(screen.ui);
        bath = &View("Bath", "Bathroom", &root, {10, 0, 5, 5});
        kitchen = &View("Kitchen", "Kitchen", &root, {15, 0, 5, 5});
        Start();
    }
    // The order matters: the blocks hold services injected from their scopes, so they are
    // destroyed first, an empty frame runs, and the containers go last.
    void TearDown() override {
        for (engine::SceneObject* block : blocks) world.Destroy(*block);
        frames.Frame(0);
        scopes.clear();
    }

    // Uses EXPECT because a function that returns a value cannot use ASSERT; an unknown name is
    // reported as a failure and the pointer stays null.
    static const ModuleId* Kind(const char* name) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
        return id;
    }
    // The template's copy, injected before its start, and started by a frame.
    template <class T>
    T& Make(const nlohmann::json& json, std::function<void(engine::ContainerBuilder&)> services,
            std::function<void(T&)> configure = {}) {
        // The copy is made under an inactive holder so that nothing in it starts yet. That leaves
        // room to configure and inject it; activating the holder and running a frame then starts
        // it with everything in place.
        engine::SceneObject& holder = world.CreateObject("Holder");
        holder.SetActive(false);
        blocks.push_back(&holder);
        engine::SceneObject* copy = Parse(json)->Instantiate(world, &holder);
        EXPECT_NE(copy, nullptr);
        // The search has to include inactive objects, as the holder is still switched off here. It
        // also looks in children, because the wanted component may sit below the template's root,
        // as the countdown's does.
        T& component = *copy->GetComponentInChildren<T>(true);
        // Runs before the injection and the start, so fields the JSON does not carry, such as the
        // template of a card or an indicator, are already set when the block first builds its
        // contents.
        if (configure) configure(component);
        // The block's scope is a child of the scene's, so a service not registered by the test is
        // still found there. The container is kept until TearDown because the block lives on after
        // this call.
        scopes.push_back(sceneScope->CreateChild("block", std::move(services)));
        scopes.back()->InjectObject(*copy);
        holder.SetActive(true);
        Frame();
        return component;
    }

    engine::NullRenderer renderer{{800, 600}};
    // Takes the renderer by reference, so it must stay declared after it: members are built in
    // this order and destroyed in reverse.
    TestScreen screen{renderer, {800, 600}};
    engine::Subscription uiProvided;
    ModuleView* bath = nullptr;
    ModuleView* kitchen = nullptr;
    // Objects of the world to destroy in TearDown; the pointers do not own them. A test that
    // creates an object of its own, such as the delivery's vehicle, adds it here too.
    std::vector<engine::SceneObject*> blocks;
    std::vector<std::unique_ptr<engine::Container>> scopes;
};

// The recovery block of a patient's summary: a bar with its fill, a state title, and one indicator
// for each listed kind of module that the clinic has.
class UnitRecoveryUITest : public UnitBlocksTest {
protected:
    // Builds the block for one patient. The patient's view is registered in the block's own scope,
    // which is how the block learns whose recovery it shows, so two blocks in one test could
    // follow different patients.
    UnitRecoveryUI& Block(UnitView& patient) {
        auto state = [](const char* title, const char* color) {
            return nlohmann::json{{"titleKey", title}, {"descriptionKey", ""}, {"progressColor", color}};
        };
        // A reference is written as the object's path from the template's root, a colon and the
        // component's type, so renaming a child means changing the references too. The three
        // states have pure green, blue and red fills, which lets a test recognise a state by a
        // single colour channel; the fatal one has a blank title on purpose.
        nlohmann::json block = {
            {"name", "Recovery"},
            {"components",
             {Element(),
              {{"$type", "Game.UI.Clinic.UnitRecoveryUI"},
               {"progressBar", "Recovery/Bar:Game.UI.Slider"},
               {"fillProgress", "Recovery/Bar/Fill:Engine.UI.UiImage"},
               {"stateTitle", "Recovery/State:Game.UI.LocalizeText"},
               {"defaultState", state("recovering", "#00FF00")},
               {"healedState", state("healed", "#0000FF")},
               {"fatalState", state("", "#FF0000")},
               {"recoveryModulesPlace", "Recovery/Modules:Engine.UI.UiElement"}}}},
            {"children",
             {{{"name", "Bar"},
               {"components", {Element(), {{"$type", "Game.UI.Slider"}}}},
               {"children",
                {{{"name", "Fill"}, {"components", {Element(), {{"$type", "Engine.UI.UiImage"}}}}}}}},
              Label("State", "template"),
              {{"name", "Modules"}, {"components", {Element()}}}}}};
        // Only the unowned colour is given here. The owned one stays at the component's default,
        // so tests read it from the indicator instead of writing it out.
        nlohmann::json indicator = {
            {"name", "Indicator"},
            {"components",
             {Element(),
              {{"$type", "Game.UI.Clinic.RecoveryModuleIndicator"},
               {"icon", "Indicator/Icon:Engine.UI.UiImage"},
               {"nameLabel", "Indicator/Name:Game.UI.LocalizeText"},
               {"unownedForegroundColor", "#808080FF"}}}},
            {"children",
             {{{"name", "Icon"}, {"components", {Element(), {{"$type", "Engine.UI.UiImage"}}}}},
              Label("Name")}}};
        // Parsed once and captured by value below, so the shared template stays alive as long as
        // the block that makes indicators from it.
        auto indicatorTemplate = Parse(indicator);
        return Make<UnitRecoveryUI>(
            block,
            [this, &patient](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(recovery);
                builder.RegisterComponent(patient);
            },
            [indicatorTemplate](UnitRecoveryUI& ui) {
                ui.recoveryModuleIndicatorTemplate = indicatorTemplate;
            });
    }
    // The unit's live parameter, not a copy: setting its value is what drives the bar and the
    // state, both before the block is made and while it is open.
    IParam& RecoveryOf(UnitView& patient) {
        IParam* param = nullptr;
        EXPECT_TRUE(patient.Unit()->TryGetParam(ParamIds::Recovery(), param));
        return *param;
    }
    // In the order of the children, which follows the list of kinds in the recovery info; the
    // tests count on the rooms coming before the bathroom.
    std::vector<RecoveryModuleIndicator*> Indicators(UnitRecoveryUI& ui) {
        return ui.Object().Find("Modules")->GetComponentsInChildren<RecoveryModuleIndicator>(true);
    }

    // Lists three kinds for the guests, of which the town has rooms and a bathroom but no visiting
    // room. That gap is what tests the skipping of an absent kind.
    RecoveryInfo recovery{nullptr,
                          nullptr,
                          ParamIds::Recovery(),
                          {RecoveryInfo::GroupRecoveryInfo(
                              Group("Guests"), {Kind("Room"), Kind("VisitRoom"), Kind("Bathroom")})}};
};

// The value is set to 250 before the block exists, so the first half checks what the block reads
// at its start. The change to 300 comes afterwards and reaches the maximum of the bar, so the
// second half checks that the block listens and turns to the healed state.
TEST_F(UnitRecoveryUITest, TheBarRunsToTheStayDaysRecoveryAndTheStateFollowsItsValue) {
    UnitView& patient = Patient();
    RecoveryOf(patient).SetValue(250);
    UnitRecoveryUI& ui = Block(patient);
    engine::Slider& bar = *ui.progressBar.Get()->Get();
    EXPECT_FLOAT_EQ(bar.MaxValue(), 300) << "three stay days";
    EXPECT_FLOAT_EQ(bar.Value(), 250);
    EXPECT_EQ(ui.State(), &ui.defaultState);
    EXPECT_EQ(Id(ui.Object(), "State"), "recovering");

    RecoveryOf(patient).SetValue(300);
    EXPECT_EQ(ui.State(), &ui.healedState);
    EXPECT_EQ(Id(ui.Object(), "State"), "healed");
    // The healed colour is #0000FF, blue 1, while the default state's #00FF00 has blue 0, so this
    // fails if the fill kept its old colour.
    EXPECT_FLOAT_EQ(ui.fillProgress.Get()->Get()->color.b, 1) << "the healed fill";
}

// Activates the fatal state by hand, without bringing the recovery to a fatal value. The two null
// arguments leave out targets this template does not have.
TEST_F(UnitRecoveryUITest, AStateWithABlankTitleKeepsTheTitleBefore) {
    UnitView& patient = Patient();
    RecoveryOf(patient).SetValue(100);
    UnitRecoveryUI& ui = Block(patient);
    ASSERT_EQ(Id(ui.Object(), "State"), "recovering");
    ui.fatalState.Activate(ui.stateTitle.Get(), nullptr, ui.fillProgress.Get(), nullptr);
    EXPECT_EQ(Id(ui.Object(), "State"), "recovering") << "the fatal state names no title";
    EXPECT_FLOAT_EQ(ui.fillProgress.Get()->Get()->color.r, 1) << "but takes its colours";
}

// Three kinds are listed and two indicators appear. The bathroom starts in the unowned colour, and
// buying it must recolour the indicator that already exists, since the reference taken before the
// purchase is the one read after it.
TEST_F(UnitRecoveryUITest, AKindAbsentFromTheClinicHasNoIndicatorAndAnUnownedOneTurnsOwnedWhenBought) {
    UnitView& patient = Patient();
    UnitRecoveryUI& ui = Block(patient);
    const auto indicators = Indicators(ui);
    ASSERT_EQ(indicators.size(), 2u) << "rooms and the bathroom; the town has no visiting room";
    RecoveryModuleIndicator& rooms = *indicators[0];
    RecoveryModuleIndicator& bathroom = *indicators[1];
    EXPECT_EQ(rooms.Info(), &room->Module()->Info());
    const engine::Color owned = rooms.ownedNameColor;
    EXPECT_EQ(TextOf(rooms.Object(), "Name")->color, owned);
    EXPECT_EQ(TextOf(bathroom.Object(), "Name")->color, bathroom.unownedForegroundColor);

    Buy(*bath->Module());
    EXPECT_EQ(TextOf(bathroom.Object(), "Name")->color, owned) << "bought while the summary is open";
    EXPECT_EQ(rooms.icon.Get()->Get()->color, owned);
}

// The collection of special units: a card for each kind of the guests' group, here Patient and
// Vip, and a label that counts the kinds met out of the total.
class UnitsSpecialTest : public UnitBlocksTest {
protected:
    // The card's template is set from code because the JSON of the panel does not carry it. It has
    // to be there before the panel starts and makes its cards.
    UnitsSpecial& Panel() {
        nlohmann::json panel = {
            {"name", "Special"},
            {"components",
             {Element(),
              {{"$type", "Game.UI.Clinic.UnitsSpecial"},
               {"specialGroup", "Guests"},
               {"countLabel", "Special/Count:Game.UI.LocalizeText"},
               {"specialUnitsPlace", "Special/Cards:Engine.UI.UiElement"}}}},
            {"children", {Label("Count"), {{"name", "Cards"}, {"components", {Element()}}}}}};
        auto card = Parse(CardJson());
        return Make<UnitsSpecial>(
            panel,
            [this](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(unitsSlot);
                builder.RegisterInstance(*unitsTable);
                builder.RegisterInstance(*params);
            },
            [card](UnitsSpecial& special) { special.specialUnitCard = card; });
    }
    // The formats are chosen for easy checks: "{0}" shows the income alone, and "calm" has no
    // placeholder, so the ability's text is exactly that word. The title begins as "unknown",
    // which a revealed card must replace.
    static nlohmann::json CardJson() {
        auto face = [](const char* name) {
            return nlohmann::json{{"name", name}, {"components", {Element()}}};
        };
        auto text = [](const char* name) {
            return nlohmann::json{{"name", name},
                                  {"components", {Element(), {{"$type", "Engine.UI.UiText"}}}}};
        };
        return {
            {"name", "Card"},
            {"components",
             {Element(),
              {{"$type", "Game.UI.Clinic.UnitSpecialCard"},
               {"avatarReveal", {{"unknown", "Card/Unknown"}, {"revealed", "Card/Revealed"}}},
               {"titleLabel", "Card/Title:Game.UI.LocalizeText"},
               {"paramsLabel", "Card/Params:Engine.UI.UiText"},
               {"incomeLabel", "Card/Income:Engine.UI.UiText"},
               {"incomeFormat", "{0}"},
               {"abilityFormat", "calm"}}}},
            {"children",
             {face("Unknown"), face("Revealed"), Label("Title", "unknown"), text("Params"), text("Income")}}};
    }
    // A unit of the kind arrives and registers: the kind is met.
    void Meet(const char* kind) {
        // Added with false, the unit is only arriving and does not count as met; Persist is the
        // step that registers it. The ASSERT leaves just this helper, so the calling test carries
        // on after a failure.
        UnitController* unit = units->Add(Unit(kind), false);
        ASSERT_NE(unit, nullptr) << kind;
        units->Persist(*unit);
        Frame();
    }
    // Reads the order from the UI nodes, which is what the player sees, and not from SpecialUnits,
    // which is just the list to match against. A node is tied to a kind by address, and a node
    // that belongs to no card is left out.
    std::vector<std::string> Order(UnitsSpecial& panel) {
        std::vector<std::string> order;
        engine::UiNode& cards = engine::UiElement::Of(*panel.Object().Find("Cards"))->Node();
        for (const auto& node : cards.Children()) {
            for (const auto& info : panel.SpecialUnits()) {
                engine::SceneObject* card = panel.Card(info->Id());
                if (card && &engine::UiElement::Of(*card)->Node() == node.get())
                    order.push_back(info->Id()->Name());
            }
        }
        return order;
    }
};

// The first argument of the count is the kinds met and the second is the total: 1 of 2 with Vip
// met, then 2 of 2 after Patient. The order stays the same, as Vip was met first and already
// leads.
TEST_F(UnitsSpecialTest, MetKindsGatherAtTheFrontAndTheCountFollowsTheFirstRegistrations) {
    Meet("Vip");
    UnitsSpecial& panel = Panel();
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"Vip", "Patient"})) << "met before the panel opened";
    EXPECT_EQ(Argument(panel.Object(), "Count", 0), "1");
    EXPECT_EQ(Argument(panel.Object(), "Count", 1), "2");
    // Taken before Patient is met and read again afterwards, so the test also requires that the
    // card is revealed in place and not replaced by a new one.
    UnitSpecialCard& patientCard = *panel.Card(Unit("Patient"))->GetComponent<UnitSpecialCard>();
    EXPECT_FALSE(patientCard.IsRevealed());
    EXPECT_TRUE(panel.Card(Unit("Patient"))->Find("Unknown")->ActiveSelf());

    Meet("Patient");
    EXPECT_EQ(Argument(panel.Object(), "Count", 0), "2");
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"Vip", "Patient"}));
    EXPECT_TRUE(patientCard.IsRevealed());
    EXPECT_FALSE(panel.Card(Unit("Patient"))->Find("Unknown")->ActiveSelf());
    EXPECT_TRUE(panel.Card(Unit("Patient"))->Find("Revealed")->ActiveSelf());
    EXPECT_EQ(Id(*panel.Card(Unit("Patient")), "Title"), Unit("Patient")->ToLocalizationId());
}

// With nobody met the cards stand as Patient, Vip. Meeting Vip moves it past the unmet Patient to
// the very front, because no kind was met before it.
TEST_F(UnitsSpecialTest, AKindMetWhileOpenMovesBehindTheKindsMetBefore) {
    UnitsSpecial& panel = Panel();
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"Patient", "Vip"}));
    EXPECT_EQ(Argument(panel.Object(), "Count", 0), "0");
    Meet("Vip");
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"Vip", "Patient"}));
    EXPECT_EQ(Argument(panel.Object(), "Count", 0), "1");
}

// The expected line is the label for one bed, two spaces, and the recovery's label holding the
// ability's text "calm". The income is left out of it, having a label of its own on the card.
TEST_F(UnitsSpecialTest, TheEffectsReadLastFirstWithoutTheIncomeAndThePassiveAbilityNamesItsParam) {
    Meet("Patient");
    UnitsSpecial& panel = Panel();
    UnitSpecialCard& card = *panel.Card(Unit("Patient"))->GetComponent<UnitSpecialCard>();
    const ParamInfo* beds = nullptr;
    const ParamInfo* recoveryParam = nullptr;
    ASSERT_TRUE(params->TryGet(Param("Beds"), beds));
    ASSERT_TRUE(params->TryGet(ParamIds::Recovery(), recoveryParam));
    // The patient's stay gives a bed and its passive ability "Calm_Recovery" names the recovery.
    EXPECT_EQ(card.EffectsText(), beds->FormatLabel(1.0) + "  " + recoveryParam->FormatLabel("calm"));
    // EffectsText comes from the card itself; this checks that something also reached the label on
    // the screen.
    EXPECT_EQ(TextOf(card.Object(), "Params")->PlainText().empty(), false);
}

// The countdown over a delivery whose timer has `realSeconds` left.
class UnitsDeliveryUITest : public UnitBlocksTest,
                            public testing::WithParamInterface<std::tuple<double, const char*, bool>> {};

// With the clock at 60, a timer of 2 real seconds is 120 game seconds: it reads "00:02" and is
// below 180, so the countdown is shown. One of 30.5 seconds is 1830 game seconds: it reads
// "00:30", the half minute dropped, and stays hidden.
TEST_P(UnitsDeliveryUITest, TheCountdownShowsGameTimeAndSlidesInOnlyForTheLastMinutes) {
    const auto [realSeconds, label, shown] = GetParam();
    engine::SceneObject& vehicle = world.CreateObject("Vehicle");
    // Switched off before the component is added, so the delivery does not start by itself; the
    // test needs it just for the identifier of its timer.
    vehicle.SetActive(false);
    blocks.push_back(&vehicle);
    auto& delivery = vehicle.AddComponent<UnitsDeliveryView>();
    // Set before the countdown is made, so that the timer is already running when the block starts
    // and reads it.
    time->SetTimer(delivery.TimerId(), engine::TimeSpan::FromSeconds(realSeconds), false);
    // The label is a sibling of the timer's object and not its child. That is why the check below
    // climbs to the parent before it looks for "Label".
    nlohmann::json countdown = {{"name", "Delivery"},
                                {"components", {Element()}},
                                {"children",
                                 {Label("Label", "timer"),
                                  {{"name", "Timer"},
                                   {"components",
                                    {Element(),
                                     {{"$type", "Game.UI.Clinic.SlideTimerUI"},
                                      {"timerLabel", "Delivery/Label:Game.UI.LocalizeText"}},
                                     {{"$type", "Game.UI.Clinic.UnitsDeliveryUI"}}}}}}}};
    SlideTimerUI& timer = Make<SlideTimerUI>(countdown, [this, &delivery](engine::ContainerBuilder& builder) {
        builder.RegisterComponent(delivery);
        builder.RegisterInstance(*time);
        builder.RegisterInstance(*clock);
    });
    EXPECT_EQ(Argument(*timer.Object().Parent(), "Label", 0), label);
    EXPECT_EQ(timer.IsShown(), shown) << "it shows below 180 game seconds";
}

// At the clock's speed of 60 a real second is a game minute.
INSTANTIATE_TEST_SUITE_P(GameTime, UnitsDeliveryUITest,
                         testing::Values(std::make_tuple(2.0, "00:02", true),
                                         std::make_tuple(30.5, "00:30", false)));

class UnitsEmptyBadgeTest : public UnitBlocksTest {
protected:
    // Just the units table is registered here; whatever else the badge needs comes from the
    // scene's scope. The group "Staff" takes in its subgroups, so the cook and the manager both
    // count.
    UnitsEmptyBadge& Badge() {
        nlohmann::json badge = {
            {"name", "Badge"},
            {"components", {Element(), {{"$type", "Game.UI.Clinic.UnitsEmptyBadge"}, {"group", "Staff"}}}}};
        return Make<UnitsEmptyBadge>(
            badge, [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*unitsTable); });
    }
};

// The badge is made while the kitchen is unowned and is then followed through changes. The
// purchase lifts the count from 0 to 2, the cook brings it to 1, a patient leaves it there, and
// the manager brings it to 0, which hides the badge.
TEST_F(UnitsEmptyBadgeTest, CountsTheStaffKindsWithAnOwnedHomeAndNobodyHiredFromTheHomesPurchase) {
    // The cook's and the manager's home, as if not bought yet.
    kitchen->Module()->Owned().SetValue(false);
    UnitsEmptyBadge& badge = Badge();
    EXPECT_EQ(badge.MissCount(), 0) << "the cook's and the manager's kitchen is not bought";
    EXPECT_FALSE(badge.IsShown());

    kitchen->Module()->Owned().SetValue(true);
    EXPECT_EQ(badge.MissCount(), 2) << "bought";
    EXPECT_TRUE(badge.IsShown());
    units->Add(Unit("Chef"), true);
    EXPECT_EQ(badge.MissCount(), 1);
    EXPECT_TRUE(badge.IsShown());
    units->Add(Unit("Patient"), true);
    EXPECT_EQ(badge.MissCount(), 1) << "a patient is not staff";
    units->Add(Unit("Manager"), true);
    EXPECT_EQ(badge.MissCount(), 0);
    EXPECT_FALSE(badge.IsShown());
}

// The toast for a use of a module that lacks the staff it requires. It is driven by uses that turn
// active, not by uses that are merely reserved.
class UsageRequireUnitMessageTest : public UnitBlocksTest {
protected:
    // The patient takes a slot of the far bed, and the use begins (as on arrival).
    void Begin(UnitView& patient) {
        // Hold adds the new use at the end of held, so back() is this patient's. A use starts
        // inactive, and switching it on is the moment the toast's component reacts to.
        Hold(farBed, patient, 1);
        ASSERT_FALSE(held.back()->IsActive().Value()) << "still on the way";
        held.back()->IsActive().SetValue(true);
    }
};

// The toasts fall at 0 s and 31 s, and the use begun at 10 s is swallowed. At a time scale of 3
// those 10 s are 30 s of game time, so a wait measured in scaled time would come out differently.
TEST_F(UsageRequireUnitMessageTest, UsesWithoutTheStaffPostOneToastPerHalfMinuteOfRealTime) {
    int toasts = 0;
    messages.Listen(MessageReceive<GameMessage>([&toasts](const GameMessage&) { ++toasts; }));
    engine::SceneObject& beds = farBed->Object();
    auto& required = beds.AddComponent<UsageRequireUnit>();
    required.requiredActorsGroup = Group("Chefs");
    auto& toast = beds.AddComponent<UsageRequireUnitMessage>();
    toast.requiredUsage = required;
    toast.message = std::make_shared<RecoveryMessage>();
    // The bed's object is part of the town and does not pass through Make, so the toast is
    // injected by hand. It posts through the sender's interface, and that is the type the receiver
    // is registered under.
    scopes.push_back(sceneScope->CreateChild("toasts", [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(messages).As<IMessageSender<GameMessage>>();
        builder.RegisterInstance(frames.loop);
    }));
    scopes.back()->Inject(toast);
    Frame();
    frames.loop.GetTime().SetTimeScale(3);  // the game's speed does not shorten the wait

    Begin(Patient({14, 0, 2}));
    EXPECT_EQ(toasts, 1) << "the first is never held back";
    frames.RunFor(10, 0.5);
    Begin(Patient({15, 0, 2}));
    EXPECT_EQ(toasts, 1) << "10 s after the first";
    // Ends the first patient's use before the third begins, so no more than two uses hold the bed
    // at once.
    held.front()->Dispose();
    held.erase(held.begin());
    frames.RunFor(21, 0.5);
    Begin(Patient({14, 0, 3}));
    EXPECT_EQ(toasts, 2) << "31 s after the first";
}

// The question itself, without toasts: does a unit of the required group, or of a group inside it,
// use this module at the moment.
class UsageRequireUnitTest : public UnitBlocksTest {
protected:
    // Hires a unit of the kind and puts its body into the scene. The frame before TrySpawn lets
    // the new unit settle, and the one after it lets the spawned body take its place before a use
    // is held for it.
    UnitView& Body(const char* kind, glm::vec3 at) {
        UnitController* unit = units->Add(Unit(kind), true);
        UnitView* body = nullptr;
        EXPECT_TRUE(unit && unitsView->TryGet(*unit, body)) << kind;
        Frame();
        EXPECT_TRUE(body && body->TrySpawn(at)) << kind;
        Frame();
        return *body;
    }
};

// The required group is changed while the same uses go on, so the answer must be worked out at the
// time of the call. With a patient and a chef on the bed, "Staff" and "Chefs" match and "Vips"
// does not.
TEST_F(UsageRequireUnitTest, AsksWhetherAUnitOfTheGroupOrOfASubgroupUsesTheModuleNow) {
    auto& required = farBed->Object().AddComponent<UsageRequireUnit>();
    EXPECT_FALSE(required.IsRequireUsageUnit()) << "no group";
    required.requiredActorsGroup = Group("Staff");
    EXPECT_FALSE(required.IsRequireUsageUnit()) << "nobody uses the bed";

    Hold(farBed, Patient({14, 0, 2}), 1);
    EXPECT_FALSE(required.IsRequireUsageUnit()) << "a patient is not staff";
    Hold(farBed, Body("Chef", {15, 0, 2}), 1);
    EXPECT_TRUE(required.IsRequireUsageUnit()) << "a chef's group lies within the staff";
    required.requiredActorsGroup = Group("Chefs");
    EXPECT_TRUE(required.IsRequireUsageUnit()) << "the chef's own group";
    required.requiredActorsGroup = Group("Vips");
    EXPECT_FALSE(required.IsRequireUsageUnit()) << "a group neither user lies within";

    required.requiredActorsGroup = Group("Chefs");
    // Disposing ends the use; dropping it from held just lets go of the finished object.
    held.back()->Dispose();
    held.pop_back();
    EXPECT_FALSE(required.IsRequireUsageUnit()) << "the chef's use ended";

    auto& bare = world.CreateObject("Bare").AddComponent<UsageRequireUnit>();
    bare.requiredActorsGroup = Group("Staff");
    EXPECT_FALSE(bare.IsRequireUsageUnit()) << "no usable module on its object";
}

// The room's part still to be bought: the bed of the room, which a patient's use of the room needs.
TEST_F(UsageRequireUnitMessageTest,
       AUseNeedingAPartNotBoughtPostsThePartsToastUnlessTheCheckedRecoveryIsUnderWay) {
    std::vector<std::string> icons;
    messages.Listen(
        MessageReceive<GameMessage>([&icons](const GameMessage& m) { icons.push_back(m.Icon()); }));
    engine::SceneObject& ward = room->Object();
    auto& required = ward.AddComponent<UsageRequireUnit>();
    required.requiredActorsGroup = Group("Guests");
    auto& toast = ward.AddComponent<UsageRequireSubModuleMessage>();
    toast.requiredUsage = required;
    toast.message = std::make_shared<RecoveryMessage>();
    // No merging of toasts, so uses that follow one another closely can each post, and an empty
    // result below comes from the tested condition and not from a wait.
    toast.mergeMessagesDuration = 0;
    toast.subModuleId = bed->Id();
    toast.checkParamModule = *bed;
    const ParamId* comfort = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("Comfort", comfort));
    toast.recoveryParamId = comfort;
    ModuleController& part = *bed->Module();
    // The starting point for a toast: the room is owned while its bed is not. The cases below each
    // change one condition from there.
    part.Owned().SetValue(false);
    room->Module()->Owned().SetValue(true);
    scopes.push_back(sceneScope->CreateChild("toasts", [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(messages).As<IMessageSender<GameMessage>>();
        builder.RegisterInstance(frames.loop);
    }));
    scopes.back()->Inject(toast);
    Frame();
    IParam* recovery = nullptr;
    // The checked parameter belongs to the bed and not to the room, as checkParamModule points at
    // the bed.
    ASSERT_TRUE(part.TryGetParam(comfort, recovery));
    // A patient starts a use of the room; the toasts it brought.
    const auto use = [&](glm::vec3 at) {
        // Ends the earlier uses first, so the new patient is the room's sole user and a former one
        // cannot satisfy the required group.
        for (auto& usage : held) usage->Dispose();
        held.clear();
        Frame();
        Hold(room, Patient(at), 1);
        held.back()->IsActive().SetValue(true);
        // Hands over the icons collected so far and leaves the list empty, so a case sees no toast
        // of the case before it.
        return std::exchange(icons, {});
    };

    recovery->SetValue(0);
    EXPECT_EQ(use({14, 0, 2}), std::vector<std::string>{part.Info().Icon()})
        << "the room owned, the part not, the checked recovery at 0: the part's toast";
    recovery->SetValue(1);
    EXPECT_TRUE(use({15, 0, 2}).empty()) << "the checked recovery above 0";
    // Back to 0 before the group changes, and the group is put back before the bed is bought, so
    // one condition at a time can be the reason for the silence.
    recovery->SetValue(0);
    required.requiredActorsGroup = Group("Chefs");
    EXPECT_TRUE(use({15, 0, 3}).empty()) << "nobody the treatment needs uses the room";
    required.requiredActorsGroup = Group("Guests");
    part.Owned().SetValue(true);
    EXPECT_TRUE(use({14, 0, 4}).empty()) << "the part bought";
}

}  // namespace
}  // namespace bw::test
