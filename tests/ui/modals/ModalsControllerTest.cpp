/*
 * Drives the modals controller through a UI scope built over a small test catalogue, and reads the
 * result back as object names, draw orders and resolved arguments. A test finishes its catalogue
 * before StartUi, which rebuilds the catalogue's lookup and opens the scene's first screen if
 * there is one. Show creates the screen, injects it and runs its reactions at once, but the screen
 * joins the stack in the next Frame, so tests that read the stack step a frame after opening or
 * hiding. Two tests need no running stack for their lookups: they query the catalogue directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "framework/infos/SerializableType.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalsControllerExtensions.h"
#include "ui/modals/ModalsFixture.h"
#include "ui/modals/ShowModalButton.h"

namespace bw {
namespace {

using test::OtherScreen;
using test::ShopScreen;
using test::ThirdScreen;

// Three templates, each with its own screen class, so a class names one catalogue entry: Entry(0)
// is Shop, Entry(1) Other and Entry(2) Reusable. StartUi is left to the tests, because some change
// the catalogue or the first screen beforehand.
class ModalsControllerTest : public testing::Test, public test::ModalsFixture {
protected:
    ModalsControllerTest() {
        Add(Screen("Shop", {Kind("Test.Modals.ShopScreen")}));
        Add(Screen("Other", {Kind("Test.Modals.OtherScreen")}));
        // The last argument sets fields of the template's CanvasModal component, not of
        // ThirdScreen.
        Add(Screen("Reusable", {Kind("Test.Modals.ThirdScreen")}, {{"isReusable", true}}));
    }
};

// The stack's order, draw orders and names as screens open and leave, with the catalogue's defaults.
TEST_F(ModalsControllerTest, StackedScreensAreOrderedNamedAndRenumbered) {
    StartUi();
    EXPECT_TRUE(Modals().TypedStack().empty()) << "the catalogue names no first screen";
    std::vector<std::vector<std::string>> announced;
    // Names are copied while the announcement runs. If renaming came after it, the copy would hold
    // the old names and differ from Names() read later.
    auto listening = Modals().OnStackChanged().Subscribe([&](const std::vector<CanvasModal*>& stack) {
        std::vector<std::string> names;
        for (CanvasModal* modal : stack) names.push_back(modal->Object().Name());
        announced.push_back(names);
    });

    IModal* first = Modals().Show(Entry(0), {});
    EXPECT_EQ(Modals().StackTop(), nullptr) << "a screen joins the stack at its start";
    Frame();
    IModal* second = Modals().Show(Entry(0), {});
    EXPECT_EQ(Modals().StackTop(), first) << "right after Show the top is still the previous one";
    Frame();
    Modals().Show(Entry(1), {});
    Frame();
    EXPECT_NE(first, second) << "a template that is not reusable opens anew";
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shop(0)", "Shop(1)", "Other(2)"}));
    // Orders start at 1000 and rise by 100 for each place, so the third screen gets 1000 + 2 * 100
    // = 1200.
    EXPECT_EQ(Orders(), (std::vector<int>{1000, 1100, 1200}));
    EXPECT_EQ(announced.back(), Names()) << "renamed before the stack is announced";

    // The middle screen leaves, so the one above drops from place 2 to place 1: its name turns
    // from Other(2) to Other(1) and its order from 1200 to 1100. One frame is enough, as this
    // template has no hide animation.
    second->Hide();
    Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shop(0)", "Other(1)"}));
    EXPECT_EQ(Orders(), (std::vector<int>{1000, 1100}));
}

// Pushing a screen that is on the stack moves it up once; popping one that is not announces only.
TEST_F(ModalsControllerTest, PushTopMovesWithoutDuplicatesAndPopOfAnAbsentScreenOnlyAnnounces) {
    StartUi();
    auto* bottom = dynamic_cast<CanvasModal*>(Modals().Show(Entry(0), {}));
    Frame();
    Modals().Show(Entry(1), {});
    Frame();
    // The move takes effect without a frame. Both screens change place, so both are renumbered:
    // Shop goes from 0 to 1 and Other from 1 to 0.
    Modals().PushTop(*bottom);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Other(0)", "Shop(1)"}));
    Modals().Pop(*bottom);
    EXPECT_EQ(Orders(), (std::vector<int>{1000}));

    int announced = 0;
    auto listening =
        Modals().OnStackChanged().Subscribe([&](const std::vector<CanvasModal*>&) { ++announced; });
    CanvasModal* other = Modals().TypedStack().front();
    // 1234 is a value that renumbering would not give. Had the second Pop recalculated the orders,
    // this lone screen would be back at 1000.
    other->SetDrawOrder(1234);
    Modals().Pop(*bottom);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(other->DrawOrder(), 1234) << "no draw order is recalculated";
}

// Record is shared by both argument classes below, while Wash belongs to Laundry and Cook to
// Kitchen, which gives the cases one ambiguous type and two unambiguous ones.
struct Record {
    virtual ~Record() = default;
};
struct Wash {
    virtual ~Wash() = default;
};
struct Cook {
    virtual ~Cook() = default;
};
struct Laundry final : Record, Wash {};
struct Kitchen final : Record, Cook {};

// Each argument is registered under the types no other argument of the same call carries.
TEST_F(ModalsControllerTest, ArgumentsResolveByTheTypesOnlyTheyCarry) {
    StartUi();
    Laundry laundry;
    Kitchen kitchen;
    // The last three fields are what the screen's scope should resolve, with null for a type that
    // is not registered. They have the base types because converting to a base can shift the
    // address, and the comparison is by pointer.
    struct Case {
        const char* name;
        std::vector<ModalArgument> arguments;
        Record* record;
        Wash* wash;
        Cook* cook;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"one argument", {ModalArgument::Of<Laundry, Record, Wash>(laundry)}, &laundry, &laundry, nullptr});
    // Both arguments carry Record, so it is dropped for both, while Wash still leads to the
    // laundry and Cook to the kitchen.
    cases.push_back({"two of one class",
                     {ModalArgument::Of<Laundry, Record, Wash>(laundry),
                      ModalArgument::Of<Kitchen, Record, Cook>(kitchen)},
                     nullptr,
                     &laundry,
                     &kitchen});
    // Being the same object does not help: each type is carried by two arguments, so none of them
    // is registered.
    cases.push_back({"one object twice",
                     {ModalArgument::Of<Laundry, Record, Wash>(laundry),
                      ModalArgument::Of<Laundry, Record, Wash>(laundry)},
                     nullptr,
                     nullptr,
                     nullptr});
    // Not const, since the arguments are moved out of each case. No frame runs here: the scope is
    // already injected when Show returns.
    for (Case& c : cases) {
        auto* shop = Modals().Show<ShopScreen>(Entry(0), std::move(c.arguments));
        ASSERT_NE(shop, nullptr) << c.name;
        EXPECT_EQ(shop->scope->TryResolve<Record>(), c.record) << c.name;
        EXPECT_EQ(shop->scope->TryResolve<Wash>(), c.wash) << c.name;
        EXPECT_EQ(shop->scope->TryResolve<Cook>(), c.cook) << c.name;
        // Besides its arguments, a screen's scope resolves the screen itself, not another one open
        // at the same time.
        EXPECT_EQ(shop->scope->TryResolve<IModal>(), shop->Object().GetComponent<IModal>()) << c.name;
    }
    // Hold is given a plain value instead of a reference to an object the test keeps, and the
    // value resolves by its own type.
    auto* held = Modals().Show<ShopScreen>(Entry(0), {ModalArgument::Hold(StoreCategory::Crystals)});
    EXPECT_EQ(held->scope->Resolve<StoreCategory>(), StoreCategory::Crystals);
    EXPECT_THROW(ModalArgument::Of<Laundry>(static_cast<Laundry*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Modals().Show(ModalInfo(), {}), std::invalid_argument) << "a description without a template";
}

// A reusable screen anywhere in the stack is given back as it is; the lowest screen with a class is found.
TEST_F(ModalsControllerTest, AReusableScreenIsReturnedUnchangedAndTheLowestScreenIsFound) {
    StartUi();
    auto* reusable = Modals().Show<ThirdScreen>();
    Frame();
    Modals().Show<ShopScreen>();
    Frame();
    Modals().Show<ShopScreen>();
    Frame();
    int reactions = 0;
    int announced = 0;
    // Both counters are attached after the three screens have opened, so they can move only
    // through the repeated Show below.
    Modals().ListenShow<ThirdScreen>([&](IModal&, ThirdScreen&) { ++reactions; });
    auto listening =
        Modals().OnStackChanged().Subscribe([&](const std::vector<CanvasModal*>&) { ++announced; });
    Laundry laundry;
    EXPECT_EQ(Modals().Show<ThirdScreen>({ModalArgument::Of<Laundry>(laundry)}), reusable);
    EXPECT_EQ(reusable->scope->TryResolve<Laundry>(), nullptr) << "the new arguments are lost";
    // Neither counter ever goes down, so a sum of zero means that both are zero.
    EXPECT_EQ(reactions + announced, 0);
    EXPECT_EQ(Names().front(), "Reusable(0)");

    CanvasModal* found = nullptr;
    ASSERT_TRUE(Modals().TryGetModal<ShopScreen>(found));
    EXPECT_EQ(found->Object().Name(), "Shop(1)") << "the lowest of two, not reusable";
    // The pointer still holds Shop(1) from the lookup above, so the null below shows that a failed
    // lookup clears it.
    EXPECT_FALSE(Modals().TryGetModal<OtherScreen>(found));
    EXPECT_EQ(found, nullptr);
}

// Show reactions: by registration, twice when added twice, forgotten first entry first, only for openings
// with a component class, and a failing one stops the rest and reaches the caller.
TEST_F(ModalsControllerTest, ShowReactionsRunForOpeningsByClassInOrder) {
    StartUi();
    std::vector<std::string> calls;
    struct Owner {
        std::vector<std::string>* calls;
        void React(IModal&, ShopScreen&) { calls->push_back("owner"); }
    } owner{&calls};
    // The reaction carries a key, and registering it twice puts two entries with that key on the
    // list. ForgetShow takes that key and removes one entry per call: owner, anonymous, owner
    // becomes anonymous, owner.
    auto byOwner = ShowReaction<ShopScreen>::Of<&Owner::React>(owner);
    Modals().ListenShow<ShopScreen>(byOwner);
    Modals().ListenShow<ShopScreen>([&](IModal& modal, ShopScreen& shop) {
        EXPECT_EQ(modal.SceneObject().GetComponent<ShopScreen>(), &shop);
        calls.push_back("anonymous");
    });
    Modals().ListenShow<ShopScreen>(byOwner);
    Modals().Show<ShopScreen>();
    EXPECT_EQ(calls, (std::vector<std::string>{"owner", "anonymous", "owner"}));

    calls.clear();
    Modals().ForgetShow<ShopScreen>(byOwner.key);
    Modals().Show<ShopScreen>(Entry(0));
    EXPECT_EQ(calls, (std::vector<std::string>{"anonymous", "owner"})) << "the first entry is forgotten";

    calls.clear();
    Modals().Show(Entry(0), {});
    EXPECT_TRUE(calls.empty()) << "opening by description alone runs none";

    // Registered before the recording reaction, so the exception leaves Show before that one gets
    // its turn.
    Modals().ListenShow<OtherScreen>(
        [](IModal&, OtherScreen&) { throw std::runtime_error("broken lesson"); });
    Modals().ListenShow<OtherScreen>([&](IModal&, OtherScreen&) { calls.push_back("after"); });
    EXPECT_THROW(Modals().Show<OtherScreen>(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// The errors of the stack, the catalogue button's, and the first screen opened at the start.
TEST_F(ModalsControllerTest, ScreensThatCannotOpenAreLoggedAndTheFirstScreenOpensAtStart) {
    // This template is set as the default but not added to the catalogue's list. That is why a Hud
    // can be on the stack while opening by HUDModal below finds no entry.
    info.defaultInitialModal = ModalInfo(Screen("Hud", {Kind("Game.UI.Modals.HUDModal")}));
    engine::ScopedCapture log;
    StartUi();
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"}) << "the scene's first screen";
    EXPECT_EQ(Modals().TypedStack().front()->GetComponent<ModalScope>()->Scope().TryResolve<Record>(),
              nullptr);

    EXPECT_EQ(Modals().Show<HUDModal>(), nullptr) << "no catalogue entry carries it";
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Unknown modal with behaviour 'Game.UI.Modals.HUDModal'"));

    // The entry decides what opens and the class is looked up on it afterwards, so a Shop does
    // open although the call returns null.
    EXPECT_EQ(Modals().Show<OtherScreen>(Entry(0)), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Modal Shop.json has no Test.Modals.OtherScreen"));
    Frame();
    EXPECT_EQ(Names().back(), "Shop(1)") << "the screen without the class stays open";

    engine::SceneObject& button = world.CreateObject("Button");
    auto& show = button.AddComponent<ShowModalButton>();
    // An aliasing pointer with an empty owner: it refers to the fixture's catalogue without owning
    // it, so dropping the button's reference does not delete a member of the fixture.
    show.modalsInfo =
        engine::AssetRef<ModalsInfo>(std::shared_ptr<ModalsInfo>(std::shared_ptr<ModalsInfo>(), &info));
    // The button is created outside the UI's scope, so it is injected by hand before it is used.
    ui->GetContainer()->InjectObject(button);
    show.Show();
    // The button's modal type has not been set yet, which is logged as 'null'.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot show modal of type 'null'"));
    show.modal = SerializableType(engine::TypeRegistry::Shared().Find<OtherScreen>());
    int reactions = 0;
    Modals().ListenShow<OtherScreen>([&](IModal&, OtherScreen&) { ++reactions; });
    show.Show();
    EXPECT_EQ(reactions, 1) << "the button opens by class";
}

// The first screen of a scene, else the default one.
TEST_F(ModalsControllerTest, TheInitialModalOfASceneFallsBackToTheDefault) {
    info.defaultInitialModal = Entry(0);
    info.initialSceneModals.push_back({"Clinic", Entry(1)});
    // Addresses are compared to show that the stored entry itself is returned, not a copy.
    EXPECT_EQ(&info.InitialModal("Clinic"), &info.initialSceneModals[0].initialModal);
    EXPECT_EQ(&info.InitialModal("clinic"), &info.defaultInitialModal) << "names compare exactly";
    EXPECT_EQ(&info.InitialModal("Sanatorium"), &info.defaultInitialModal);
    StartUi();
    EXPECT_EQ(Names(), std::vector<std::string>{"Other(0)"}) << "the UI's scene is the clinic";
}

// A class on two templates names neither; the name still finds a template by another unique class.
TEST_F(ModalsControllerTest, AClassOnTwoTemplatesNamesNeither) {
    Add(Screen("Twin", {Kind("Test.Modals.ShopScreen"), Kind("Test.Modals.FixedHide")}));
    // StartUi is not called here, so the lookup has to be rebuilt by hand to take in the added
    // template.
    info.Rebuild();
    const ModalInfo* found = nullptr;
    EXPECT_FALSE(info.TryGet<ShopScreen>(found));
    EXPECT_FALSE(info.TryGet<CanvasModal>(found)) << "every template carries it";
    // Twin shares ShopScreen with Shop, but FixedHide is on Twin alone and so still identifies it.
    ASSERT_TRUE(info.TryGet<test::FixedHide>(found));
    EXPECT_EQ(found->Name(), "Twin");
    ASSERT_TRUE(info.TryGet("Twin", found));
    EXPECT_EQ(found, &info.modals.back());
    EXPECT_FALSE(info.TryGet("twin", found));
}

// The helper that opens by class gives the screen too, and destroys an object that is no screen.
TEST_F(ModalsControllerTest, TryShowDestroysAnOpenedObjectThatIsNoScreen) {
    StartUi();
    ShopScreen* shop = nullptr;
    CanvasModal* modal = nullptr;
    ASSERT_TRUE(ModalsControllerExtensions::TryShow(Modals(), shop, modal));
    EXPECT_EQ(&modal->Object(), &shop->Object());

    // A controller that opens nothing itself: its calls by class hand back whatever component the
    // test put in `made`, which lets the helper meet an object without a screen.
    class Stray final : public IModalsController {
    public:
        engine::Component* made = nullptr;
        std::vector<IModal*> Stack() const override { return {}; }
        IModal* Show(const IModalInfo&, Arguments) override { return nullptr; }
        engine::Component* Show(const IModalInfo&, const ModalComponentType&, Arguments) override {
            return made;
        }
        engine::Component* Show(const ModalComponentType&, Arguments) override { return made; }

    protected:
        void ListenShow(std::type_index, Listener<IModal&, engine::Component&>) override {}
        void ForgetShow(std::type_index, ListenerKey) override {}
    } stray;
    engine::SceneObject& object = world.CreateObject("NoScreen");
    // The object gets a screen class but no CanvasModal, so the helper finds the component asked
    // for and no IModal beside it.
    stray.made = &object.AddComponent<OtherScreen>();
    OtherScreen* other = nullptr;
    IModal* none = nullptr;
    EXPECT_FALSE(ModalsControllerExtensions::TryShow(stray, other, none));
    EXPECT_TRUE(object.IsDestroying());
    // Now the controller opens nothing, so there is no object to destroy and the helper just
    // reports failure.
    stray.made = nullptr;
    EXPECT_FALSE(ModalsControllerExtensions::TryShow(stray, other, none));
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace bw
