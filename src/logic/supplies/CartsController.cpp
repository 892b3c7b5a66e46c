/*
 * Builds a location's carts from the table and refills them by estimate when the location is
 * shown. OnActivated empties the carts, clears the saved counts and starts CatchUp, which takes
 * one Count of staff and modules and lets Fill turn it into items for each kind. Fill loads
 * through CartController::AddItem, so the limits of both cart and store hold. The carts are owned
 * here on the heap; the name map, the kinds and the job handlers only point to them.
 */
#include "logic/supplies/CartsController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "data/modules/ModuleIds.h"
#include "data/params/ParamAccumulator.h"
#include "data/units/UnitsGroups.h"
#include "foundation/ExtensionsList.h"

namespace bw {
namespace {

// The entry whose name is exactly the text: the names the carts look for are fixed, not typed by anyone.
template <class Enum>
auto Named(std::string_view name) -> std::remove_cvref_t<decltype(Enum::All().front())> {
    // A name without an entry gives null, which the users of these ids treat as having no such
    // modules or units.
    for (const auto* entry : Enum::All()) {
        if (entry->Name() == name) return entry;
    }
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The value of the module's first accumulated param: the seconds one item takes to make.
double ProductionSeconds(const ModuleController& module) {
    for (const IParam* param : module.OrderedParams()) {
        if (dynamic_cast<const ParamAccumulator*>(param)) return param->Value();
    }
    return 0;
}

// Items made in `elapsed` seconds by a producer taking `seconds` for one, to the nearest whole number
// (halves to the even one); a producer without a positive time makes none rather than dividing by it.
int64_t ItemsMade(double elapsed, double seconds) {
    // Written as a negation so that a NaN time is refused too.
    if (!(seconds > 0) || !std::isfinite(elapsed)) return 0;
    constexpr double Most = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    // 1800 seconds at 500 each give 3.6, so 4 items.
    return static_cast<int64_t>(std::clamp(std::nearbyint(elapsed / seconds), -Most, Most));
}

}  // namespace

// The module names must match the table letter for letter, in the spelling used here.
CartsController::CartsController(const CartsInfo& info, ItemsController& items, ScheduleController& schedule,
                                 UnitsLocation location, const ItemsInfo& itemsInfo, UnitsController& units)
    : info(info),
      items(items),
      schedule(schedule),
      location(location),
      itemsInfo(itemsInfo),
      units(units),
      sector(Named<ModuleIds>("Sector")),
      rooms(Named<ModuleIds>("Rooms")),
      laundryWasher(Named<ModuleIds>("LaundryWasher")),
      kitchenBurner(Named<ModuleIds>("KitchenBurner")),
      kitchenFryer(Named<ModuleIds>("KitchenFryer")),
      dinningRoom(Named<ModuleIds>("DinningRoom")),
      bathroom(Named<ModuleIds>("Bathroom")) {
    for (const CartId* id : CartIds::All()) {
        const CartInfo* record = nullptr;
        if (!info.TryGet(location.id, id, record)) continue;
        CartController& cart = *carts.emplace_back(std::make_unique<CartController>(*record, items));
        // The pointer stays valid while the vector grows, because only the unique_ptr moves and
        // not the cart.
        named[id] = &cart;
        if (record->activeJobs.empty()) continue;
        // The list's order carries meaning: the last job empties the cart here, and the first one
        // measures the elapsed time in ElapsedSeconds. A cart without jobs gets no handler and is
        // emptied only by activation changes.
        const JobId* last = record->activeJobs.back();
        subscriptions.push_back(schedule.OnJobFinished.Subscribe([&cart, last](JobController& job) {
            if (job.Info().Id() == last) cart.Clear();
        }));
    }
    for (std::string_view kind : {FoodKind, ClothKind}) {
        Kind& entry = kinds.emplace_back(Kind{kind, {}});
        const std::string lowerKind = Lower(kind);
        for (const auto& cart : carts) {
            // A cart joins a kind when its id name contains the kind's name in any letter case.
            // The kind keeps the order of the ids, and its front cart later serves as the
            // reference for jobs.
            if (Lower(cart->Info().id->Name()).find(lowerKind) != std::string::npos)
                entry.carts.push_back(cart.get());
        }
    }
    // The counts are saved but the carts' contents are not, so a new controller begins with both
    // at zero.
    ClearItemCounts();
    subscriptions.push_back(
        location.activity.OnActivated().Subscribe([this](bool active) { OnActivated(active); }));
}

bool CartsController::TryGet(const CartId* id, CartController*& cart) const {
    const auto found = named.find(id);
    cart = found != named.end() ? found->second : nullptr;
    return cart != nullptr;
}

void CartsController::ClearItemCounts() {
    for (const ItemId* item : ItemIds::All()) location.slot.Clear(*item);
}

void CartsController::OnActivated(bool active) {
    // The carts start afresh also when the location is shown again while shown: what they held is taken
    // out of the store first, so that the store never counts items no cart holds.
    for (const auto& cart : carts) cart->Clear();
    if (!active) return;
    ClearItemCounts();
    CatchUp();
}

void CartsController::CatchUp() {
    Counts counts = Count();
    // Every kind works on the same snapshot; Fill reorders the module lists inside it.
    for (const Kind& kind : kinds) Fill(kind, counts);
}

CartsController::Counts CartsController::Count() const {
    Counts counts;
    counts.diningSectors = ModulesWithOwnedSubmodule(sector, dinningRoom);
    counts.bathroomRooms = ModulesWithOwnedSubmodule(rooms, bathroom);
    const UnitsGroup* chefs = Named<UnitsGroups>("Chefs");
    counts.chefs = chefs ? static_cast<int32_t>(units.Get(chefs).size()) : 0;
    counts.kitchens = Owned(kitchenBurner);
    const std::vector<ModuleController*> fryers = Owned(kitchenFryer);
    // Burners and fryers form one list, so the chefs are spread over both.
    counts.kitchens.insert(counts.kitchens.end(), fryers.begin(), fryers.end());
    counts.laundries = Owned(laundryWasher);
    return counts;
}

void CartsController::Fill(const Kind& kind, Counts& counts) {
    if (kind.carts.empty()) return;
    // The first cart's jobs stand for the whole kind.
    const CartInfo& reference = kind.carts.front()->Info();
    const bool isFood = kind.name == FoodKind;
    std::vector<ModuleController*>& modules = isFood ? counts.kitchens : counts.laundries;
    // The laundries are worked by the kitchen staff too: the clothes need chefs as well as a washer.
    if (counts.chefs < 1 || (!isFood && modules.empty())) return;
    // Any one of the reference cart's jobs being active is enough; outside them the kind stays
    // empty.
    const bool inUse = std::ranges::any_of(schedule.ActiveJobs(), [&reference](const auto& job) {
        return std::ranges::find(reference.activeJobs, job->Info().Id()) != reference.activeJobs.end();
    });
    if (!inUse) return;

    // One chef works one module: 5 modules and 2 chefs give 2 producers. Both kinds are measured
    // against the full number of chefs.
    const size_t producers = std::min(modules.size(), static_cast<size_t>(counts.chefs));
    const double elapsed = ElapsedSeconds(reference);
    // Only the first modules of the list are counted below, so the shuffle decides which ones work
    // when chefs are short. Modules with different production times can therefore give a different
    // total at each showing.
    ExtensionsList::Shuffle(modules);
    const auto& itemIds = ItemIds::All();
    if (itemIds.empty()) return;
    // The item is chosen by its place in the id table: the first entry is the food and the last
    // one the clothes. Reordering that table changes what the carts receive.
    const ItemId* item = isFood ? itemIds.front() : itemIds.back();
    location.slot.Clear(*item);
    int64_t total = 0;
    for (size_t i = 0; i < producers; ++i) total += ItemsMade(elapsed, ProductionSeconds(*modules[i]));

    const ItemInfo* record = nullptr;
    IParam* capacity = nullptr;
    // Without a record or a capacity param nothing is loaded here, whereas ItemsController::Add
    // takes such a kind without limit.
    if (!itemsInfo.TryGet(location.id, item, record) ||
        !location.modules.RootModule().TryGetParam(record->CapacityParamId(), capacity)) {
        return;
    }
    const int32_t places = isFood ? counts.diningSectors : counts.bathroomRooms;
    // No more carts are filled than there are places: 3 carts and 2 places fill the first 2.
    // Without places every cart of the kind is tried.
    const size_t filled =
        places > 0 ? std::min(kind.carts.size(), static_cast<size_t>(places)) : kind.carts.size();
    // Whole items only: a total of 10 over 3 places gives 3 to each cart, and the remainder is
    // dropped.
    const int64_t share = places > 0 ? total / places : total;
    // The capacity is split the same way but rounded up: 10 over 3 places allows 4, so a share of
    // 3 passes unchanged.
    const double most = places > 0 ? std::ceil(capacity->Value() / places) : capacity->Value();
    // The clamp keeps the cast within 64 bits, and a capacity that is not finite allows nothing.
    const int64_t limit = std::isfinite(most) ? static_cast<int64_t>(std::clamp(most, -1e18, 1e18)) : 0;
    const int64_t count = std::min(std::max<int64_t>(share, 0), limit);
    for (size_t c = 0; c < filled; ++c) {
        CartController& cart = *kind.carts[c];
        for (int64_t added = 0; added < count && !cart.IsFull(); ++added) {
            // A refusal means that the cart or the store has no room, so further tries for this
            // cart would fail as well.
            if (!cart.AddItem(item)) break;
        }
    }
}

double CartsController::ElapsedSeconds(const CartInfo& cart) const {
    if (cart.activeJobs.empty()) return 0;
    const JobId* first = cart.activeJobs.front();
    const auto job =
        std::ranges::find_if(schedule.Schedule(), [first](const auto& j) { return j->Id() == first; });
    if (job == schedule.Schedule().end()) return 0;
    const double duration = (*job)->Duration().TotalSeconds();
    const auto running = std::ranges::find_if(schedule.ActiveJobs(),
                                              [first](const auto& j) { return j->Info().Id() == first; });
    // While the first job runs, its progress scales its duration: 7200 seconds at 0.25 give 1800.
    // When it is not active but a later job of the cart is, the whole duration counts.
    return running != schedule.ActiveJobs().end() ? duration * (*running)->Progress().Value() : duration;
}

int32_t CartsController::ModulesWithOwnedSubmodule(const ModuleId* kind, const ModuleId* submodule) const {
    if (!kind || !submodule) return 0;
    int32_t count = 0;
    for (const ModuleController* module : location.modules.Get(kind)) {
        if (!module) continue;
        const auto& children = module->Submodules();
        // A module counts once however many matching submodules it has: a room with two owned
        // bathrooms is still one. Whether the module itself is owned is not asked.
        if (std::ranges::any_of(children, [submodule](const ModuleController* child) {
                return child->Descriptor().Id() == submodule && child->IsOwned();
            })) {
            ++count;
        }
    }
    return count;
}

std::vector<ModuleController*> CartsController::Owned(const ModuleId* kind) const {
    std::vector<ModuleController*> owned;
    if (!kind) return owned;
    for (ModuleController* module : location.modules.Get(kind)) {
        if (module && module->IsOwned()) owned.push_back(module);
    }
    return owned;
}

}  // namespace bw
