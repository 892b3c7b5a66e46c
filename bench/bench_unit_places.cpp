#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/IntentIds.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitIds.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/IntentsController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/ItemsController.h"
#include "scene/CartView.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/units/UnitFilters.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;

constexpr int PlaceCount = 100;
// Three spots at each place, so that the places hold all the bodies at once.
constexpr int PlaceSpots = 3;
// Every tenth pick is a cart's; each cart serves this many units at once.
constexpr int CartEvery = 10;
constexpr int CartSpots = 16;
// A place's or a cart's activity lasts 2 s (100 frames), as long as a use of a bed in the other town.
constexpr float ActivitySeconds = 2;

template <class T>
const T* Named(const char* name) {
    const T* id = nullptr;
    T::Enum::TryGet(name, id);
    return id;
}

// The unit bodies' town grown in depth, as the beds' town, with 100 places named "Seat_<n>" in a grid on
// both sides of the wall and two food carts, each admitting a patient who shows the trait Quiet or wishes
// to walk; 300 Calm (so Quiet) patients go from place to place by name, and every tenth time to the
// nearest cart, as their graphs would.
class PlacesTown final : public test::UnitBodiesFixture {
public:
    PlacesTown() {
        engine::SceneNavigation& navigation = engine::SceneNavigation::Of(root);
        navigation.Add(bench::TownLayout::Extension());
        navigation.Mesh().Build();
        profiles->AllowProfile(Named<ProfileId>("Calm"), true);
        clip->length = ActivitySeconds;
        for (int i = 0; i < PlaceCount; ++i) {
            engine::SceneObject& object = world.CreateObject("Seat_" + std::to_string(i), &root);
            object.GetTransform().SetPosition(bench::TownLayout::GridPlace(
                i % 2 == 0 ? bench::TownLayout::LeftX : bench::TownLayout::RightX, (i / 2) * 5));
            auto& place = object.AddComponent<InteractablePlace>();
            place.activities.resize(PlaceSpots);
            for (int k = 0; k < PlaceSpots; ++k) {
                auto& spot = world.CreateObject("Spot", &object);
                spot.GetTransform().SetLocalPosition({0.25f * static_cast<float>(k), 0.0f, 0.0f});
                place.activities[static_cast<size_t>(k)].place = engine::Handle<engine::SceneObject>(spot);
                place.activities[static_cast<size_t>(k)].actorAnimation = clip;
                place.activities[static_cast<size_t>(k)].filter = Admitted();
            }
        }
        cartsView = &world.CreateObject("Carts", &root).AddComponent<CartsView>();
        Cart("FoodCart", {2, 0, 12});
        Cart("FoodCartTwo", {18, 0, 12});
        Start();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0.5f, 9.5f), z(0.5f, 19.5f);
        for (int i = 0; i < bench::TownLayout::Bodies; ++i) {
            UnitController* unit = units->Add(Unit("Patient"), false);
            UnitView* body = nullptr;
            if (!unit || !unitsView->TryGet(*unit, body)) continue;
            bodies.push_back(body);
        }
        Frame();
        for (UnitView* body : bodies) {
            body->TrySpawn({x(random), 0.0f, z(random)});
            finishing.push_back(
                body->OnInteractPlaceFinish.Subscribe([this, body](InteractablePlace*) { Next(*body); }));
            finishing.push_back(
                body->OnInteractCartFinish.Subscribe([this, body](InteractableCart*) { Next(*body); }));
            Next(*body);
        }
        for (int i = 0; i < bench::TownLayout::WarmUpFrames; ++i) Step();
    }

    void TestBody() override {}

    // One frame, after which a body that found nothing free tries again, as its graph would a moment later.
    void Step() {
        Frame();
        for (UnitView* body : bodies) {
            if (!body->ActionValue()) Next(*body);
        }
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*profiles);
        builder.RegisterInstance(*intents);
        builder.RegisterInstance(*itemsInfo);
        builder.RegisterInstance(*carts);
        builder.RegisterComponent(*cartsView);
    }

    // The bodies acting at a place or a cart now.
    size_t Acting() const {
        size_t count = 0;
        for (const UnitView* body : bodies)
            count += body->ActionValue() && body->ActionValue()->IsActive().Value();
        return count;
    }

    std::vector<UnitView*> bodies;

private:
    // A patient who shows Quiet or wishes to walk.
    static std::unique_ptr<IActorFilter> Admitted() {
        auto either = std::make_unique<ActorOr>();
        auto trait = std::make_unique<UnitWithTait>();
        trait->trait.id = Named<TraitId>("Quiet");
        auto intent = std::make_unique<IntentFilter>();
        intent->intent.id = Named<IntentId>("Walk");
        either->src.push_back(std::move(trait));
        either->src.push_back(std::move(intent));
        return either;
    }
    void Cart(const char* id, glm::vec3 at) {
        engine::SceneObject& object = world.CreateObject(id, &root);
        object.GetTransform().SetPosition(at);
        object.AddComponent<CartView>().id = Named<CartId>(id);
        auto& cart = object.AddComponent<InteractableCart>();
        cart.activities.resize(CartSpots);
        for (auto& activity : cart.activities) {
            activity.place = engine::Handle<engine::SceneObject>(object);
            activity.actorAnimation = clip;
            activity.filter = Admitted();
        }
    }
    void Next(UnitView& body) {
        if (++picks % CartEvery == 0 && body.TryInteractWithCart("FoodCart", MoveSpeed::Run)) return;
        body.TryInteract("Seat", Picking::Random, MoveSpeed::Run);
    }

    bool registered = [] {
        ProfileTypes::Register(engine::TypeRegistry::Shared());
        TraitCouples::Register();
        return true;
    }();
    std::shared_ptr<engine::AnimationClip> clip =
        assets.Load<engine::AnimationClip>("Game/Animations/Action");
    std::shared_ptr<ProfilesInfo> profilesInfo = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    std::unique_ptr<engine::Container> traitsScope = [] {
        engine::ContainerBuilder builder;
        CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(builder);
        return builder.Build("Town");
    }();
    IntentsInfo intentsInfo{{std::make_shared<IntentInfo>(Named<IntentId>("Walk"), "walk")}};
    std::unique_ptr<IntentsController> intents = std::make_unique<IntentsController>(intentsInfo);
    std::unique_ptr<ProfilesController> profiles = std::make_unique<ProfilesController>(
        town->Id(), *profilesInfo, keys, *traitsScope, clock->OnTimeChanged, *intents, *units);
    std::shared_ptr<ItemsInfo> itemsInfo = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<CartsInfo> cartsInfo = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    UnitsLocation location{town->Id(), town->Slot(), town->ModuleTree(), *town};
    std::unique_ptr<ItemsController> store = std::make_unique<ItemsController>(location, *itemsInfo);
    std::unique_ptr<CartsController> carts =
        std::make_unique<CartsController>(*cartsInfo, *store, *clock, location, *itemsInfo, *units);
    CartsView* cartsView = nullptr;
    int picks = 0;
    std::vector<engine::Subscription> finishing;
};

// One frame of the places' town: the crowd's step, the bodies' interactions and their next picks through
// the filters (a body left without a place tries again every frame).
void BM_UnitPlacesFrame(benchmark::State& state) {
    PlacesTown town;
    for (auto _ : state) town.Step();
    const size_t acting = town.Acting();
    if (town.bodies.size() != bench::TownLayout::Bodies || acting == 0)
        state.SkipWithError("the bodies are not at the places");
    state.counters["bodies"] = static_cast<double>(town.bodies.size());
    state.counters["acting"] = static_cast<double>(acting);
}

// The beds' town of the same 300 bodies: the frame to keep near.
void BM_UnitBedsFrame(benchmark::State& state) {
    bench::Town town;
    for (auto _ : state) town.Frame();
    if (town.bodies.size() != bench::TownLayout::Bodies || town.Using() == 0)
        state.SkipWithError("the bodies are not using the beds");
}

}  // namespace

BENCHMARK(BM_UnitPlacesFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitBedsFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_UnitPlacesFrame", "BM_UnitBedsFrame", 2.0}});
}
