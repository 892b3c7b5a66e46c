/*
 * Checks the profile screens' widgets against research and ownership that the tests change
 * directly, without playing the clinic. Some tests assemble a screen by hand from small objects:
 * the root is built inactive, its handles are filled, a scope injects it, and only then is it
 * switched on and given frames. Others open the shipped templates through the modal stack made by
 * Modals. In both, the screens read the fixture's availability controller and the current
 * location, which Current replaces on every call. Cases that run in a loop therefore take their
 * screen down before they drop the location.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/profiles/TraitInfo.h"
#include "engine/assets/Template.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "foundation/SingletonUtility.h"
#include "framework/localization/LocalizeText.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfileResearch.h"
#include "ui/GameTypes.h"
#include "ui/clinic/profiles/LocationProfiles.h"
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfileProgressIndicator.h"
#include "ui/clinic/profiles/ProfilesGroupUI.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/profiles/ProfilesProgressIndicator.h"
#include "ui/clinic/profiles/ProfilesWidgetsFixture.h"
#include "ui/clinic/profiles/SimpleProfileAvailabilityUI.h"
#include "ui/clinic/profiles/TraitInfoUI.h"
#include "ui/clinic/profiles/TraitTooltip.h"
#include "ui/clinic/profiles/TraitUIProgress.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

using namespace bw;

namespace {

class ProfileScreensTest : public test::ProfilesWidgetsFixture {
protected:
    // Time requests made through `time` go to the local machine, so the tests need no network.
    ProfileScreensTest() { timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php"); }

    // A live object's snapshot as a template, the prototype then gone. It is built inactive and shown
    // before the snapshot, so that its copies are shown, as a template's are.
    engine::TemplateRef Snapshot(engine::SceneObject& prototype) {
        // The prototype's handles have to be filled before this call, as the template records
        // them. A handle to one of the prototype's own parts leads to the matching part in each
        // copy, which is why five marks can show five counts of their own.
        prototype.SetActive(true);
        auto made = engine::Template::FromObject(prototype, engine::TypeRegistry::Shared());
        world.DestroyImmediate(prototype);
        return made;
    }
    // Unlike Element, this makes an object without a parent, which suits something that lives only
    // until its snapshot is taken.
    engine::SceneObject& Prototype(const char* name, glm::vec2 size) {
        engine::SceneObject& object = world.CreateObject(name);
        object.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = size;
        return object;
    }
    // The current location, over a fresh slot.
    LocationController& Current(const char* name) {
        std::shared_ptr<LocationInfo> record;
        EXPECT_TRUE(locationsInfo->TryGet(Location(name), record)) << name;
        // A small container whose only use is to hand the time slot to the location slot; this has
        // to happen before the controller is made over that slot.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(locationTimeSlot);
        builder.Build("time")->Inject(locationSlot);
        // The new controller is built before the assignment destroys the old one. The looping
        // tests reset `location` at the end of a case, so that two controllers do not share the
        // slot. The returned reference is good until the next call or reset.
        location = std::make_unique<LocationController>(
            record, locationSlot, LocationController::Tables{*locationsInfo, *params, *modules}, time,
            frames.loop.Application());
        return *location;
    }

    // The modal stack over a scope with the screens' services, the first clinic current.
    ModalsController<CanvasModal>& Modals() {
        // Made first, since the scope below registers it. Every call replaces the location and
        // creates another scene, so a test calls this once and keeps the result.
        LocationController& current = Current("TownClinic");
        engine::Scene& home = world.CreateScene("UI");
        engine::Container& scope = Scope([&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(*locationsInfo);
            builder.RegisterInstance(current);
            builder.RegisterInstance(*modalsInfo);
            // Registered under both types, so that screens can ask for the interface while the
            // tests resolve the concrete stack.
            builder
                .Register<ModalsController<CanvasModal>>([this, &home](engine::Container& c) {
                    return std::make_shared<ModalsController<CanvasModal>>(c, world, home);
                })
                .As<IModalsController, ModalsController<CanvasModal>>();
        });
        return scope.Resolve<ModalsController<CanvasModal>>();
    }
    ProfileModal* ShowProfile(ModalsController<CanvasModal>& modals, const char* name,
                              IProfileResearch& research) {
        // The profile comes first, then the research. Both are passed by reference, and the cast
        // is there because Record gives a const profile.
        return modals.Show<ProfileModal>(
            {ModalArgument::Of(const_cast<CommonProfileInfo&>(Record(name))), ModalArgument::Of(research)});
    }

    // The game's kinds, before the assets below are read.
    struct Kinds {
        // Done in a member's constructor because members are initialised in order, before the
        // fixture's constructor body runs. A call in that body would come after the tables below
        // had been loaded.
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } kinds;
    // The game's tables the screens' templates name (the HUD's staff badge watches a group of units).
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ModalsInfo> modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locationsInfo =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    // Holds on to the info, the slot and the client above, so it has to stay declared after them.
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    LocationTimeSlot locationTimeSlot;
    LocationSlot locationSlot;
    // Declared last and so destroyed first, before the slot, the tables and the time controller it
    // was built on.
    std::unique_ptr<LocationController> location;
};

// The detail screen of a profile with its marks, bar and tooltip, as its template builds it.
struct DetailParts {
    // These pointers own nothing; they lead into the object tree under the canvas and are good
    // while the screen's root exists.
    ProfileModal* screen = nullptr;
    UiLocalizeText* name = nullptr;
    UiLocalizeText* description = nullptr;
    engine::UiImageEffect* iconEffect = nullptr;
    engine::SceneObject* bar = nullptr;
    engine::SceneObject* tooltip = nullptr;
};

TEST_F(ProfileScreensTest, TheDetailScreenShowsTheConditionUntilBuiltThenPlacesAndCompletesTheTraitMarks) {
    engine::SceneObject& markPrototype = Prototype("Mark", {20, 20});
    // Kept inactive while its parts are added, so that the mark does not wake with empty handles.
    markPrototype.SetActive(false);
    auto& markText = Element(markPrototype, "Count").AddComponent<engine::UiText>();
    engine::SceneObject& tap = Element(markPrototype, "Button");
    tap.AddComponent<engine::UiImage>();
    auto& markButton = tap.AddComponent<UiButtonPlus>();
    auto& markPart = markPrototype.AddComponent<TraitUIProgress>();
    markPart.text = engine::Handle<engine::UiText>(&markText);
    markPart.traitButton = engine::Handle<UiButtonPlus>(&markButton);
    engine::TemplateRef markTemplate = Snapshot(markPrototype);
    ASSERT_TRUE(markTemplate);

    DetailParts parts;
    engine::SceneObject& root = Element(canvas, "Profile", {300, 600});
    // The screen must not wake before it is injected, as it needs its profile and research from
    // the scope. It is switched on after InjectObject.
    root.SetActive(false);
    engine::SceneObject& icon = Element(root, "Icon");
    icon.AddComponent<engine::UiImage>();
    parts.iconEffect = &icon.AddComponent<engine::UiImageEffect>();
    engine::SceneObject& name = Element(root, "Name");
    name.AddComponent<engine::UiText>();
    parts.name = &name.AddComponent<UiLocalizeText>();
    engine::SceneObject& description = Element(root, "Description");
    description.AddComponent<engine::UiText>();
    parts.description = &description.AddComponent<UiLocalizeText>();
    // The width sets the marks' places: the screen keeps an inset of 6 free, so 206 leaves a run
    // of 200, and step 5 of 10 stands at 100.
    parts.bar = &Element(root, "Bar", {206, 20});
    auto& slider = parts.bar->AddComponent<UiSlider>();
    parts.bar->SetActive(false);
    engine::SceneObject& marks = Element(*parts.bar, "Marks", {206, 20});
    parts.tooltip = &Element(root, "Tooltip", {120, 60});
    auto& tooltip = parts.tooltip->AddComponent<TraitTooltip>();
    // The tooltip is given the whole screen and the bar; the bar's middle decides to which side of
    // a mark it opens.
    tooltip.parentRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(root));
    tooltip.progressRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(*parts.bar));
    parts.tooltip->SetActive(false);
    parts.screen = &root.AddComponent<ProfileModal>();
    parts.screen->profileLabel = engine::Handle<UiLocalizeText>(parts.name);
    parts.screen->descriptionLabel = engine::Handle<UiLocalizeText>(parts.description);
    parts.screen->iconsEffects.emplace_back(parts.iconEffect);
    parts.screen->progressSlider = engine::Handle<UiSlider>(&slider);
    parts.screen->traitsPlace = engine::Handle<engine::UiElement>(engine::UiElement::Of(marks));
    parts.screen->traitTemplate = markTemplate;
    parts.screen->traitTooltip = engine::Handle<TraitTooltip>(&tooltip);

    // Melancholy waits for a room of the second clinic; its research spreads three of its five traits over 0
    // to 10.
    const auto trait = [](const char* id) { return TraitOf(id); };
    // The room counts as not built until SetModuleStatus is called, so the screen first shows its
    // waiting state.
    ProfileResearchProgress research(
        IntRange{0, 10}, {{trait("MoodSwings"), 0}, {trait("Tearful"), 5}, {trait("Withdrawn"), 10}});
    const CommonProfileInfo& record = Record("Melancholy");
    Scope([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<CommonProfileInfo&>(record));
        // Registered as the interface, the type under which the screen asks for its research.
        builder.RegisterInstance<IProfileResearch>(research);
    }).InjectObject(root);
    root.SetActive(true);
    frames.Frame();
    // The expected condition comes from the controller and not from the local research, so the
    // screen has to agree with both.
    const auto waiting = Availabilities().GetAvailability(Profile("Melancholy"));
    ASSERT_EQ(waiting->ConditionLocalizationId(), "profile_require_module0");
    EXPECT_EQ(parts.name->Get()->ID(), ProfileModal::UnknownProfileKey);
    EXPECT_EQ(parts.description->Get()->ID(), "profile_require_module0");
    EXPECT_EQ(parts.description->Get()->Arguments().size(), waiting->ConditionSubjectLocalizationIds().size())
        << "the module's and the location's names fill the condition";
    EXPECT_FALSE(parts.description->Get()->Arguments().empty());
    EXPECT_TRUE(parts.screen->TraitMarks().empty()) << "no marks before the module is built";
    EXPECT_FALSE(parts.bar->ActiveSelf());
    EXPECT_FLOAT_EQ(parts.iconEffect->Get()->EffectFactor(), 1) << "the icons are greyed";
    EXPECT_FLOAT_EQ(parts.iconEffect->Get()->ColorFactor(), 1);

    // The built room swaps the condition for the profile's own name and description and brings up
    // the bar; the frame after it lets the screen make its marks.
    research.SetModuleStatus(true);
    frames.Frame();
    EXPECT_EQ(parts.name->Get()->ID(), Profile("Melancholy")->ToLocalizationId());
    EXPECT_EQ(parts.description->Get()->ID(), Profile("Melancholy")->ToLocalizationDescriptionId());
    EXPECT_TRUE(parts.bar->ActiveSelf());
    // `x` is the step's share of the range times the run of 200: 0 gives 0, 5 of 10 gives 100, 10
    // of 10 gives 200. `last` holds only for the step that equals the whole range.
    struct Mark {
        const char* trait;
        float x;
        bool last;
        const char* count;
    };
    // Traits without a step stand at the start and count as researched.
    const Mark expected[] = {{"MoodSwings", 0, false, "0"},
                             {"Tearful", 100, false, "5"},
                             {"Withdrawn", 200, true, "10"},
                             {"Sleepless", 0, false, "0"},
                             {"Smoker", 0, false, "0"}};
    // An assertion and not an expectation, because the loop below indexes the marks by the
    // expected count.
    ASSERT_EQ(parts.screen->TraitMarks().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        TraitUIProgress* mark = parts.screen->TraitMarks()[i];
        EXPECT_EQ(mark->Id(), trait(expected[i].trait)) << i;
        EXPECT_FLOAT_EQ(Node(mark->Object()).Rect().anchoredPosition.x, expected[i].x) << expected[i].trait;
        EXPECT_EQ(mark->IsLastTrait(), expected[i].last) << expected[i].trait;
        EXPECT_EQ(mark->text.Get()->Get()->GetText(), expected[i].count) << expected[i].trait;
    }
    // A mark's button can be pressed only once its trait is researched, so the buttons' states
    // stand for the completed traits, in the order of the marks.
    const auto completed = [&parts] {
        std::vector<bool> states;
        for (TraitUIProgress* mark : parts.screen->TraitMarks())
            states.push_back(mark->TraitButton()->Get()->interactable);
        return states;
    };
    // With no patient discharged yet, the step of 0 and the two traits without a step are already
    // complete; steps 5 and 10 are not.
    EXPECT_EQ(completed(), (std::vector<bool>{true, false, false, true, true}));
    // The first argument is the share shown by the bar, the second the number of patients compared
    // with the steps. Tearful's step of 5 is reached by exactly 5. No frame is run, so the marks
    // have to follow the update at once.
    research.UpdateUnitProgress(0.5, 5);
    EXPECT_EQ(completed(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_FLOAT_EQ(slider.Get()->Value(), 0.5f);
    research.UpdateUnitProgress(1, 10);
    EXPECT_EQ(completed(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(parts.screen->TraitMarks().size(), std::size(expected)) << "the marks are made once";

    TraitUIProgress* tearful = parts.screen->TraitMarks()[1];
    tearful->TraitButton()->Get()->OnClick.Raise();
    EXPECT_TRUE(parts.tooltip->ActiveSelf()) << "a tap on a mark shows its trait";
    EXPECT_EQ(tooltip.Trait()->Id(), trait("Tearful"));
    // The bar is 206 wide, so its middle is at 103 and Tearful's mark at 100 lies just left of it.
    EXPECT_EQ(Node(*parts.tooltip).Rect().pivot, tooltip.leftPivot) << "100 is left of the bar's middle";
}

// A profile belongs to the first location in the table that has it, and later locations skip it.
// Every case builds the whole screen anew over its own profile rows, then compares the cards'
// names group by group.
TEST_F(ProfileScreensTest, TheProfilesScreenListsEveryProfileOnceFlatOrGroupedByTheFirstLocationThatHasIt) {
    struct Case {
        const char* name;
        int mode;
        // Location and profile pairs that replace the profile table; when empty, the table is left
        // alone.
        std::vector<std::vector<std::string>> rows;
        const char* current;
        std::vector<std::vector<std::string>> groups;
        // One entry per group. Only the group of the last location in the table goes without a
        // border, which is not the same as the last group shown.
        std::vector<bool> borders;
        // Whether the screen is expected to log an error, as it does for a mode that matches
        // neither view.
        bool logged;
    };
    // In the second case Anxiety is taken by the first clinic, so the second keeps only Melancholy
    // and HypnotherapyGame, left with nothing, gets no group. Melancholy's group comes last on the
    // screen but keeps its border, as its location is not the last. In the third case
    // HypnotherapyGame does have a group, and that one loses its border.
    const Case cases[] = {
        {"flat", 0, {}, "TownClinic", {{"Insomnia", "Anxiety", "Melancholy"}}, {}, false},
        {"a location whose profiles came before has no group",
         1,
         {{"TownClinic", "Insomnia"},
          {"TownClinic", "Anxiety"},
          {"HillsideSanatorium", "Anxiety"},
          {"HillsideSanatorium", "Melancholy"},
          {"HypnotherapyGame", "Anxiety"}},
         "TownClinic",
         {{"Insomnia", "Anxiety"}, {"Melancholy"}},
         {true, true},
         false},
        {"the last listed location's group hides its border; a value without a layout groups",
         7,
         {{"TownClinic", "Insomnia"}, {"HillsideSanatorium", "Anxiety"}, {"HypnotherapyGame", "Melancholy"}},
         "HypnotherapyGame",
         {{"Insomnia"}, {"Anxiety"}, {"Melancholy"}},
         {true, true, false},
         true},
        {"no group for the current location",
         1,
         {{"TownClinic", "Insomnia"}},
         "HillsideSanatorium",
         {{"Insomnia"}},
         {true},
         false},
    };
    // Every location listed, so that three can make groups.
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Game/Data/Locations/LocationsInfo.json");
    RemoteData::Table locationsGrid = nlohmann::json::parse(file).at("table").get<RemoteData::Table>();
    // The first two rows are left as they are; in the others the last cell is the flag that lists
    // a location.
    for (size_t row = 2; row < locationsGrid.size(); ++row) locationsGrid[row].back() = "true";
    locationsInfo->Read(locationsGrid);

    engine::SceneObject& cardPrototype = Prototype("Card", {100, 100});
    cardPrototype.SetActive(false);
    // None of the card's parts are set, as only the names of the copies are checked.
    cardPrototype.AddComponent<ProfileAvailabilityUIWithAnimation>();
    engine::TemplateRef cardTemplate = Snapshot(cardPrototype);
    engine::SceneObject& groupPrototype = Prototype("Group", {300, 200});
    groupPrototype.SetActive(false);
    engine::SceneObject& groupTitle = Element(groupPrototype, "Title");
    auto& titleText = groupTitle.AddComponent<engine::UiText>();
    engine::SceneObject& border = Element(groupPrototype, "Border");
    engine::SceneObject& description = Element(groupPrototype, "Description");
    description.AddComponent<engine::UiText>();
    auto& descriptionText = description.AddComponent<UiLocalizeText>();
    engine::SceneObject& groupContent = Element(groupPrototype, "Content", {300, 150});
    auto& groupPart = groupPrototype.AddComponent<ProfilesGroupUI>();
    groupPart.title = engine::Handle<engine::UiText>(&titleText);
    groupPart.borderline = engine::Handle<engine::SceneObject>(&border);
    groupPart.bonusLocalizeText = engine::Handle<UiLocalizeText>(&descriptionText);
    groupPart.content = engine::Handle<engine::UiElement>(engine::UiElement::Of(groupContent));
    engine::TemplateRef groupTemplate = Snapshot(groupPrototype);
    ASSERT_TRUE(cardTemplate && groupTemplate);

    for (const Case& c : cases) {
        // Emptied for every case, so that the error check further down sees only what this case
        // logged.
        log->Clear();
        Restart();
        if (!c.rows.empty()) {
            // The header row names the columns; each pair then becomes a full row, with the same
            // group for all of them.
            RemoteData::Table grid{{"Location", "Profile", "Group", "Module"}};
            for (const auto& row : c.rows) grid.push_back({row[0], row[1], "Guests", ""});
            profiles->Read(grid);
        }
        // Called after the rows are in, so that the controller works with this case's profiles and
        // mode.
        Availabilities(c.mode);
        LocationController& current = Current(c.current);
        engine::SceneObject& root = Element(canvas, "Profiles", {300, 600});
        root.SetActive(false);
        engine::SceneObject& flat = Element(root, "Flat", {300, 600});
        // Both views start hidden, so whichever is found active later was switched on by the
        // screen.
        flat.SetActive(false);
        engine::SceneObject& flatPlace = Element(flat, "Place", {300, 600});
        engine::SceneObject& grouped = Element(root, "Grouped", {300, 600});
        grouped.SetActive(false);
        auto& scrollView = grouped.AddComponent<engine::UiScrollRect>();
        engine::SceneObject& groupsPlace = Element(grouped, "Place", {300, 600});
        scrollView.content = engine::Handle<engine::UiElement>(engine::UiElement::Of(groupsPlace));
        auto& screen = root.AddComponent<ProfilesModal>();
        screen.groupUI = groupTemplate;
        screen.scrollGroupsRect = engine::Handle<engine::UiScrollRect>(&scrollView);
        // The first variant keeps its default value and answers to mode 0, the second is given 1.
        // Mode 7 matches neither; the screen then uses the grouped view and logs an error.
        screen.viewVariants.resize(2);
        screen.viewVariants[0].scroll = engine::Handle<engine::SceneObject>(&flat);
        screen.viewVariants[0].parentPlace =
            engine::Handle<engine::UiElement>(engine::UiElement::Of(flatPlace));
        screen.viewVariants[0].cardTemplate = cardTemplate;
        screen.viewVariants[1].scroll = engine::Handle<engine::SceneObject>(&grouped);
        screen.viewVariants[1].parentPlace =
            engine::Handle<engine::UiElement>(engine::UiElement::Of(groupsPlace));
        screen.viewVariants[1].value = 1;
        screen.viewVariants[1].cardTemplate = cardTemplate;
        Scope([&](engine::ContainerBuilder& builder) {
            // Grouping needs the order of the locations and the current one besides the profiles.
            builder.RegisterInstance(*locationsInfo);
            builder.RegisterInstance(current);
        }).InjectObject(root);
        root.SetActive(true);
        frames.Frame();
        EXPECT_FALSE(scrollView.vertical) << c.name << ": no scrolling while the list is made";
        // The list is built over several frames; with the one above, five are enough for the
        // largest case here, three groups.
        frames.Frame();
        frames.Frame();
        frames.Frame();
        frames.Frame();
        EXPECT_TRUE(screen.IsBuilt()) << c.name;
        EXPECT_EQ(flat.ActiveSelf(), c.mode == 0) << c.name;
        EXPECT_EQ(grouped.ActiveSelf(), c.mode != 0) << c.name;
        std::string errors;
        // Only errors logged under the name of the root object count, so messages from other
        // objects do not disturb the case.
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.level >= engine::LogLevel::Error && entry.context == "Profiles")
                errors += entry.message + " (" + entry.context + "); ";
        }
        // Compared in both directions: an unexpected error fails the case, and so does a missing
        // one.
        EXPECT_EQ(!errors.empty(), c.logged) << c.name << ": " << errors;
        std::vector<std::vector<std::string>> shown;
        std::vector<bool> borders;
        if (c.mode == 0) {
            shown.emplace_back();
            for (engine::SceneObject* card : screen.Cards()) shown.back().push_back(card->Name());
            // Scrolling is given back only to the view in use, so here it stays off.
            EXPECT_FALSE(scrollView.vertical) << c.name << ": the flat list is not the groups' view";
        } else {
            for (ProfilesGroupUI* group : screen.Groups()) {
                shown.emplace_back();
                // Read from the group's content object and not from the screen's list, which also
                // proves that each card was placed in its group.
                for (const auto& child : group->Content()->Object().Children())
                    shown.back().push_back(child->Name());
                borders.push_back(group->borderline.Get()->ActiveSelf());
                // A group id named Guests gives the key guests_profiles_desc. The cast to unsigned
                // char is needed because tolower is undefined for negative values other than EOF.
                std::string key = group->GroupId()->Name() + "_profiles_desc";
                for (char& letter : key)
                    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                EXPECT_EQ(group->bonusLocalizeText.Get()->Get()->ID(), key) << c.name;
            }
            EXPECT_TRUE(scrollView.vertical) << c.name << ": scrolling is on again";
        }
        EXPECT_EQ(shown, c.groups) << c.name;
        EXPECT_EQ(borders, c.borders) << c.name;
        // The screen goes before the location controller, which its scope holds by reference.
        world.DestroyImmediate(root);
        location.reset();
    }
}

// The shipped templates, opened through the modal stack: the flat list draws each card's face, and a
// profile's screen, opened from the list, places its marks and shows a mark's tooltip.
TEST_F(ProfileScreensTest, TheShippedScreensListTheCardsAndPlaceTheTraitMarks) {
    // Done before the list opens, so that the counter is right from its first drawing.
    Availabilities().SetOwned(*Profile("Anxiety"));
    ModalsController<CanvasModal>& modals = Modals();
    ProfilesModal* list = modals.Show<ProfilesModal>();
    ASSERT_NE(list, nullptr);
    frames.Frame();
    frames.Frame();
    EXPECT_TRUE(list->IsBuilt());
    ASSERT_EQ(list->Cards().size(), 3u);
    for (engine::SceneObject* card : list->Cards()) {
        auto* simple = card->GetComponent<SimpleProfileAvailabilityUI>();
        ASSERT_NE(simple, nullptr) << card->Name() << ": the flat list shows the plain cards";
        EXPECT_NE(simple->OwnButton(), nullptr);
    }
    // Counts owned profiles only: Insomnia is available from the start, but just Anxiety was made
    // owned.
    EXPECT_EQ(list->Object().Find("Panel/Owned")->GetComponent<engine::UiText>()->Get()->GetText(), "1/3");

    // A research of the test's own takes the place of the controller's, so the mark's step is
    // known. Insomnia's other two traits have no step.
    ProfileResearchProgress research(IntRange{0, 10}, {{TraitOf("Sleepless"), 5}});
    research.SetModuleStatus(true);
    const ProfileInfo* row = nullptr;
    ASSERT_TRUE(profiles->TryGet(Location("TownClinic"), Profile("Insomnia"), row));
    ProfileModal* profile = list->ShowProfileModal(*row, research);
    ASSERT_NE(profile, nullptr);
    frames.Frame();
    ASSERT_EQ(profile->TraitMarks().size(), 3u) << "Sleepless, Restless and Pacing";
    EXPECT_EQ(profile->TraitMarks()[0]->Id(), TraitOf("Sleepless"));
    // Half of the range on a bar 300 wide, less the inset of 6: 0.5 * 294 = 147.
    EXPECT_FLOAT_EQ(Node(profile->TraitMarks()[0]->Object()).Rect().anchoredPosition.x, 0.5f * (300 - 6));
    // The second mark has no step and so counts as researched with no patients discharged, while
    // Sleepless still waits for five.
    profile->TraitMarks()[1]->TraitButton()->Get()->OnClick.Raise();
    EXPECT_TRUE(profile->Object().Find("Panel/Tooltip")->ActiveSelf());
    EXPECT_NE(profile->CloseButton(), nullptr);
    // This scope has no back key, which the screens' back reactions tell of; nothing else goes wrong.
    std::string errors;
    for (const engine::LogEntry& entry : log->Entries()) {
        if (entry.level >= engine::LogLevel::Error && entry.context.find("Profile") != std::string::npos &&
            entry.message != "No back key to react to")
            errors += entry.message + "; ";
    }
    EXPECT_TRUE(errors.empty()) << errors;
}

// Covers the two ends of what a research can lack: a range of zero length, where a step's share
// would mean dividing by zero, and no research at all.
TEST_F(ProfileScreensTest, AResearchWithoutARangeOrWithoutAnyResearchOpensTheProfileScreenSafely) {
    ModalsController<CanvasModal>& modals = Modals();
    // A range that ends where it starts researches everything at once: the marks stand at the bar's end.
    ProfileResearchProgress instant(IntRange{4, 4}, {{TraitOf("Sleepless"), 0}});
    instant.SetModuleStatus(true);
    ProfileModal* screen = ShowProfile(modals, "Insomnia", instant);
    ASSERT_NE(screen, nullptr);
    frames.Frame();
    ASSERT_EQ(screen->TraitMarks().size(), 3u);
    for (TraitUIProgress* mark : screen->TraitMarks()) {
        // The place is the same for all three marks, whether or not their trait has a step.
        EXPECT_FLOAT_EQ(Node(mark->Object()).Rect().anchoredPosition.x, 300 - ProfileModal::MarkInset);
    }
    // The range from 4 to 4 has length 0, which equals the step of 0.
    EXPECT_TRUE(screen->TraitMarks()[0]->IsLastTrait()) << "its step is the whole range";

    // The placeholder of a profile without research has no update event to follow.
    ProfileResearchUnavailable none;
    ProfileModal* unknown = ShowProfile(modals, "Melancholy", none);
    ASSERT_NE(unknown, nullptr);
    frames.Frame();
    // Without research the screen looks as it does before a room is built: no marks, and the
    // placeholder for the name.
    EXPECT_TRUE(unknown->TraitMarks().empty());
    EXPECT_EQ(unknown->profileLabel.Get()->Get()->ID(), ProfileModal::UnknownProfileKey);
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 0u);
}

// The plain cards of the flat list: owned (or available), in research where the clinic offers the profile,
// else locked. In research the card names the profile once its room is built and dims each trait until the
// discharged patients research it, with the hint while none is; a complete research shows them all plain.
TEST_F(ProfileScreensTest, ThePlainCardsShowTheirLookAndFollowTheResearch) {
    // The remote balance's range of Anxiety's research in the first clinic.
    for (ProfileInfo& row : profiles->RemoteProfiles()) {
        // Both ids are compared because the same profile may have a row in more than one location.
        // The range is set before the list opens, so that the card's research spreads its steps
        // over 0 to 10.
        if (row.Id() == Profile("Anxiety") && row.LocationId() == Location("TownClinic"))
            row.SetNeedUnitExit(IntRange{0, 10});
    }
    ModalsController<CanvasModal>& modals = Modals();
    ProfilesModal* list = modals.Show<ProfilesModal>();
    ASSERT_NE(list, nullptr);
    frames.Frame();
    frames.Frame();
    std::map<std::string, SimpleProfileAvailabilityUI*> cards;
    // Cards carry their profile's name as the object name, which serves as the key here.
    for (engine::SceneObject* card : list->Cards())
        cards[card->Name()] = card->GetComponent<SimpleProfileAvailabilityUI>();
    using Look = SimpleProfileAvailabilityUI::Look;
    // Nobody has made Insomnia owned; the card gives an available profile the same look as an
    // owned one.
    EXPECT_EQ(cards["Insomnia"]->CurrentLook(), Look::Owned) << "available without a room";
    EXPECT_EQ(cards["Anxiety"]->CurrentLook(), Look::Research) << "it waits for its room";
    EXPECT_EQ(cards["Melancholy"]->CurrentLook(), Look::Locked) << "the first clinic does not offer it";
    EXPECT_TRUE(cards["Melancholy"]->lockedFrame.Get()->ActiveSelf());
    // A locked card cannot be pressed, while a card in research can, as checked for Anxiety below.
    EXPECT_FALSE(cards["Melancholy"]->OwnButton()->Get()->interactable);

    SimpleProfileAvailabilityUI& anxiety = *cards["Anxiety"];
    const auto waiting = Availabilities().GetAvailability(Profile("Anxiety"));
    EXPECT_EQ(anxiety.profileLabel.Get()->Get()->ID(), SimpleProfileAvailabilityUI::UnknownProfileKey);
    EXPECT_EQ(anxiety.descriptionLabel.Get()->Get()->ID(), waiting->ConditionLocalizationId());
    EXPECT_EQ(anxiety.descriptionLabel.Get()->Get()->Arguments().size(),
              waiting->ConditionSubjectLocalizationIds().size());
    EXPECT_FALSE(anxiety.descriptionLabel.Get()->Get()->Arguments().empty());
    EXPECT_TRUE(anxiety.TraitIcons().empty()) << "no traits before the room is built";
    EXPECT_TRUE(anxiety.OwnButton()->Get()->interactable);

    // The controller shares this object with the card, so the calls made on it here are what the
    // card reacts to.
    std::shared_ptr<IProfileResearch> research = Availabilities().GetResearch(Profile("Anxiety"));
    research->SetModuleStatus(true);
    frames.Frame();
    EXPECT_EQ(anxiety.profileLabel.Get()->Get()->ID(), "profile_anxiety");
    ASSERT_EQ(anxiety.TraitIcons().size(), 4u);
    // The number of traits still dimmed.
    const auto dimmed = [&] {
        // An effect factor of 1 is a fully greyed icon; a researched trait's icon no longer has
        // it.
        return std::ranges::count_if(anxiety.TraitIcons(),
                                     [](TraitInfoUI* icon) { return icon->GrayEffectFactor() == 1; });
    };
    // The steps are not spelled out here, so the smallest is searched for, starting from the
    // range's upper end of 10.
    int lowest = 10;
    for (const auto& [trait, step] : research->TraitsResearchSteps()) lowest = std::min(lowest, step);
    // A step of 0 would be researched with no patients at all, and the count of four dimmed traits
    // below would not hold.
    ASSERT_GT(lowest, 0);
    EXPECT_EQ(dimmed(), 4) << "no discharged patient yet";
    EXPECT_TRUE(anxiety.profilesResearchHint.Get()->ActiveSelf());

    // Passing the lowest step itself shows that reaching it is enough. One trait has that step, so
    // the dimmed count falls from 4 to 3.
    research->UpdateUnitProgress(0.3, lowest);
    frames.Frame();
    EXPECT_EQ(dimmed(), 3);
    EXPECT_FALSE(anxiety.profilesResearchHint.Get()->ActiveSelf()) << "the lowest step is reached";

    research->UpdateUnitProgress(1, 10);
    frames.Frame();
    EXPECT_EQ(dimmed(), 0);
    EXPECT_FALSE(anxiety.profilesResearchHint.Get()->ActiveSelf());

    // Another profile's change leaves the card as it is; its own turns it owned at once.
    Availabilities().SetOwned(*Profile("Melancholy"));
    EXPECT_EQ(anxiety.CurrentLook(), Look::Research);
    EXPECT_EQ(cards["Melancholy"]->CurrentLook(), Look::Owned);
    Availabilities().SetOwned(*Profile("Anxiety"));
    EXPECT_EQ(anxiety.CurrentLook(), Look::Owned);

    // On an owned card the same button opens the profile's screen; it stays enabled, unlike a
    // locked card's.
    anxiety.OwnButton()->Get()->OnClick.Raise();
    frames.Frame();
    auto* opened = world.FindComponent<ProfileModal>(false);
    ASSERT_NE(opened, nullptr) << "the card opens its profile";
    // One mark per trait, matching the four icons on the card.
    EXPECT_EQ(opened->TraitMarks().size(), 4u);
}

// The HUD's row of research indicators: nothing (the row gone) outside the location-open mode; in it, one
// indicator per profile the clinic brings first, dimmed until its room is built, complete once researched.
TEST_F(ProfileScreensTest, TheProgressRowShowsTheClinicsOwnProfilesInTheLocationOpenModeOnly) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Restart();
        // The mode has to be set before the row is switched on, since the row decides at that
        // point whether to stay.
        Availabilities(mode);
        LocationController& current = Current("TownClinic");
        engine::SceneObject& row = Element(canvas, "Row", {200, 44});
        row.SetActive(false);
        auto& strip = row.AddComponent<ProfilesProgressIndicator>();
        // The row serves as its own place for the indicators, so they become its direct children.
        strip.profilesPlace = engine::Handle<engine::UiElement>(engine::UiElement::Of(row));
        strip.indicatorTemplate = assets.LoadTemplate("Game/UI/Clinic/ProfileProgress");
        Scope([&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(current);
        }).InjectObject(row);
        row.SetActive(true);
        frames.Frame();
        if (mode == 0) {
            // Only the world is asked here: `row` and `strip` refer to objects that no longer
            // exist in this mode. For the same reason this branch drops the location without
            // destroying the row.
            EXPECT_EQ(world.FindComponent<ProfilesProgressIndicator>(false), nullptr)
                << "the row removed itself";
            location.reset();
            continue;
        }
        ASSERT_EQ(strip.Indicators().size(), 2u);
        // The indicators keep the order of the profile rows, and the checks below rely on Anxiety
        // being the second.
        EXPECT_EQ(strip.Indicators()[0]->Profile()->Id(), Profile("Insomnia"));
        EXPECT_EQ(strip.Indicators()[1]->Profile()->Id(), Profile("Anxiety"));
        ProfileProgressIndicator& anxiety = *strip.Indicators()[1];
        EXPECT_FLOAT_EQ(anxiety.GrayFactor(), 1) << "its room is not built";
        EXPECT_FALSE(anxiety.completeMark.Get()->ActiveSelf());
        std::shared_ptr<IProfileResearch> research = Availabilities().GetResearch(Profile("Anxiety"));
        research->SetModuleStatus(true);
        // The limit is read from the research, so the check holds for any range the table gives.
        // As no frame follows, the indicator has to update straight from the event.
        research->UpdateUnitProgress(1, research->MaxPatientsLimit());
        EXPECT_FLOAT_EQ(anxiety.GrayFactor(), 0);
        EXPECT_TRUE(anxiety.completeMark.Get()->ActiveSelf());
        // Destroyed before the location, which the row's scope holds by reference.
        world.DestroyImmediate(row);
        location.reset();
    }
}

// A location's card shows the profiles it brings first: all of the first clinic's, only Melancholy in the
// second (Anxiety was met in the first).
TEST_F(ProfileScreensTest, ALocationShowsOnlyTheProfilesNoEarlierLocationHad) {
    struct Case {
        const char* location;
        std::vector<std::string> icons;
    };
    for (const Case& c : {Case{"TownClinic", {"profile_insomnia", "profile_anxiety"}},
                          Case{"HillsideSanatorium", {"profile_melancholy"}}}) {
        engine::SceneObject& place = Element(canvas, "Place", {100, 24});
        engine::SceneObject& first = Element(place, "Icon", {24, 24});
        // The child already in place is the pattern for the icons and is used for the first
        // profile itself. If it were left over, its sprite name would show up in the list compared
        // below.
        first.AddComponent<engine::UiImage>().SetSprite("template");
        auto& icons = place.AddComponent<LocationProfiles>();
        icons.profileIconsPlace = engine::Handle<engine::UiElement>(engine::UiElement::Of(place));
        std::shared_ptr<LocationInfo> record;
        ASSERT_TRUE(locationsInfo->TryGet(Location(c.location), record));
        // For HillsideSanatorium, Anxiety is skipped and one icon is enough, so no copy is made;
        // TownClinic needs one copy besides the pattern.
        icons.Init(*locationsInfo, *record, *profiles);
        std::vector<std::string> shown;
        // All children are read, so a surplus icon fails the comparison as much as a missing or
        // misplaced one.
        for (const auto& child : place.Children())
            shown.push_back(child->GetComponent<engine::UiImage>()->sprite);
        EXPECT_EQ(shown, c.icons) << c.location;
        // Removed at once, so that the next location starts with a place and a pattern icon of its
        // own.
        world.DestroyImmediate(place);
    }
}

}  // namespace
