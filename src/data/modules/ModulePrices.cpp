/*
 * Writes prices and treatment values derived from the remote balance into the module table, one
 * location at a time. Update rebuilds the state shared by the writers, then runs them in a fixed
 * order. Room prices come first, because blocks, pharmacies, psychotherapy rooms, laundries and
 * infirmaries copy theirs from rooms; sectors follow the blocks they copy from. The writers change
 * existing effects in place through Write, and the treatment writer may also add after effects.
 */
#include "data/modules/ModulePrices.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamIds.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ValueText.h"

namespace bw {
namespace {

constexpr std::string_view Context = "ModulePrices";

// Runs one writer, which stops at its first failure; the failure is logged in the writer's format.
template <class Writer>
void Run(const char* format, const Writer& writer) {
    // Catching here lets the writers after a failed one still run. Nothing is rolled back: grades
    // written before the failure keep their new values.
    try {
        writer();
    } catch (const std::exception& error) {
        engine::Log::Error(engine::CompositeFormat::FormatInvariant(format, std::string(error.what())),
                           Context);
    }
}

// The grade's price: its first grading effect on the soft money; none without one.
ParamEffect* Price(ModuleGrade& grade) {
    // The pointer leads into the grade's own list, so writing through it changes the module table.
    for (ParamEffect& effect : grade.MutableGradingEffects()) {
        if (effect.ParamId() == ParamIds::MoneySoft()) return &effect;
    }
    return nullptr;
}

// Grade 0 when it takes a copied or a room price: it has before effects and a price.
ParamEffect* PricedFirstGrade(ModuleInfo& module) {
    // Null tells the calling writer to leave the module alone.
    if (module.Grades().empty() || module.Grades().front().BeforeEffects().empty()) return nullptr;
    return Price(module.MutableGrades().front());
}

std::string Describe(const ModuleInfo& module) {
    return (module.Module() ? module.Module()->Name() : std::string("null")) + " " +
           std::to_string(module.Index());
}

// Range checked because the index comes from balance data or from a computed step. The exception
// ends the calling writer, and its text names what was looked for.
const ModuleInfo& Source(const ModulePrices::Modules& list, int64_t index, const char* what) {
    if (index < 0 || index >= static_cast<int64_t>(list.size()))
        throw std::out_of_range(std::string("no ") + what + " " + std::to_string(index));
    return *list[static_cast<size_t>(index)];
}

// Callers pass modules that BoosterModules picked by these same record ids, so a match is
// expected. If an id occurs twice, the first record counts.
template <class Booster>
const Booster& FirstOf(const std::vector<Booster>& boosters, const ModuleId* id) {
    const auto found =
        std::find_if(boosters.begin(), boosters.end(), [id](const Booster& b) { return b.Id() == id; });
    if (found == boosters.end())
        throw std::runtime_error("no booster record of " + (id ? id->Name() : std::string("null")));
    return *found;
}

// Lists of 3, 5 and 4 grades give 5; no modules give 0.
int32_t MostGrades(const ModulePrices::Modules& list) {
    size_t most = 0;
    for (const auto& module : list) most = std::max(most, module->Grades().size());
    return static_cast<int32_t>(most);
}

}  // namespace

ModulePrices::ModulePrices(const RemoteBalanceInfo& balance, ModulesInfo& modules,
                           const ScheduleInfo* schedule, const UnitsInfo* units)
    : balance(balance),
      modules(modules),
      schedule(schedule),
      units(units),
      model(balance, modules, units, state) {}

// An unknown kind name, a location without modules and a kind the location lacks all end in the
// same empty list, so callers need to test just for emptiness. The list is static because the
// result is a reference.
const ModulePrices::Modules& ModulePrices::Kind(const char* name) const {
    static const Modules none;
    const ModuleId* id = nullptr;
    const ModulesInfo::KindLists* lists = nullptr;
    if (!ModuleIds::TryGet(name, id) || !modules.TryGet(state.currentLocationId, lists)) return none;
    const auto found = lists->find(id);
    return found != lists->end() ? found->second : none;
}

// Tests each module kind once, so an id repeated in the records does not add its modules twice.
// The set holds pointers to the table's modules, so edits made through it reach the table.
template <class Booster>
ModulePrices::Modules ModulePrices::BoosterModules(const std::vector<Booster>& boosters) const {
    Modules set;
    const ModulesInfo::KindLists* lists = nullptr;
    if (!modules.TryGet(state.currentLocationId, lists)) return set;
    for (const auto& [id, list] : *lists) {
        const bool isBooster = std::any_of(boosters.begin(), boosters.end(),
                                           [id = id](const Booster& b) { return b.Id() == id; });
        if (isBooster) set.insert(set.end(), list.begin(), list.end());
    }
    return set;
}

// Gives the length in seconds of the first entry for the job, so a shift of half an hour gives
// 1800, and 0 if the job is not scheduled. A missing schedule throws instead; Update calls this
// outside Run, so that exception leaves Update before any price is written.
double ModulePrices::GetJobSession(const JobId* job) const {
    const ScheduleInfo::Jobs* jobs = nullptr;
    if (!schedule || !schedule->TryGet(state.currentLocationId, jobs))
        throw std::runtime_error("the location has no schedule");
    for (const auto& info : *jobs) {
        if (info->Id() == job) return (info->TimeEnd() - info->TimeBegin()).TotalSeconds();
    }
    return 0;
}

void ModulePrices::Update(const LocationId* location) {
    // A fresh state keeps values of the previously updated location from leaking into this one.
    // The location has to be set before the first call of Kind, which reads it from the state.
    state = RoomEconomyState{};
    state.currentLocationId = location;
    currentModules = Kind("Room");
    if (currentModules.empty()) return;

    if (!balance.Boosters()) throw std::runtime_error("the balance has no \"Boosters\" section");
    const Boosters& boosters = *balance.Boosters();
    const ModulesInfo::KindLists* lists = nullptr;
    // The result needs no check: Kind has just found rooms at this location, so its lists exist.
    modules.TryGet(location, lists);
    // Keeps the records whose kind the location has. The room booster stage count and the room
    // booster prices work from this subset.
    for (const BoostersBaseRevenue& booster : boosters.BoostersBaseRevenues()) {
        if (lists->contains(booster.Id())) state.boostersRemoteDataOnLocation.push_back(booster);
    }

    // A location without room blocks counts none: the model takes every room as one open block then.
    const Modules& blocks = Kind("Rooms");
    const Modules& pharmacies = Kind("Pharmacy");
    const Modules& psychotherapyRooms = Kind("Psychotherapy");
    state.roomMaxCount = static_cast<int32_t>(currentModules.size());
    state.blocksCount = static_cast<int32_t>(blocks.size());
    // Whole division: 20 rooms in 3 blocks give 6. The test avoids dividing by zero at a location
    // without blocks.
    state.blockRoomsMax = state.blocksCount > 0 ? state.roomMaxCount / state.blocksCount : 0;
    state.maxPsychotherapistCount = static_cast<int32_t>(psychotherapyRooms.size());

    state.pharmaSessionDuration = GetJobSession(balance.IDs().PharmaJobId());
    state.psychotherapistSessionDuration = GetJobSession(balance.IDs().TherapistJobId());

    if (!balance.Locations()) throw std::runtime_error("the balance has no \"LocationParameters\" section");
    // The result is not tested here. Writers that depend on the location's record check for it
    // themselves, and the laundry and infirmary writers have a fallback.
    balance.Locations()->TryGetLocation(location, state.currentLocationData);

    // A location without room boosters has no stage of them, as one without the others.
    state.boostersMaxStage = MostGrades(BoosterModules(state.boostersRemoteDataOnLocation));
    // The stage counts must be in the state before the booster writers run, since those pass them
    // to the model for each grade.
    state.boostersMaxStagePharma = MostGrades(BoosterModules(boosters.PharmaBoostersBase()));
    state.boostersMaxStagePsychotherapist = MostGrades(BoosterModules(boosters.TherapistBoostersBase()));

    Run("UpdateRoomPrice {0}", [this] { UpdateRoomPrice(); });
    Run("UpdateRoomSubmodulesPrice {0}", [this] { UpdateRoomSubmodulesPrice(); });
    Run("UpdatePharmacieSubmodulesPrice {0}", [this] { UpdatePharmacieSubmodulesPrice(); });
    Run("UpdatePsychotherapistSubmodulesPrice {0}", [this] { UpdatePsychotherapistSubmodulesPrice(); });
    Run("UpdatePharmacySubmoduleParam {0}",
        [this] { UpdateTreatmentParams(false, "UpdatePharmacySubmoduleParam"); });
    Run("UpdateTherapySubmoduleParam {0}",
        [this] { UpdateTreatmentParams(true, "UpdateTherapySubmoduleParam"); });
    if (!blocks.empty()) Run("UpdateRoomsPrice {0}", [&] { UpdateRoomsPrice(blocks); });
    // The pharmacies are the one kind every location must have.
    if (pharmacies.empty()) throw std::runtime_error("the location has no pharmacy");
    Run("UpdatePharmaciesPrice {0}", [&] { UpdatePharmaciesPrice(pharmacies); });
    if (!psychotherapyRooms.empty())
        Run("UpdatePsychotherapistsPrice {0}", [&] { UpdatePsychotherapistsPrice(psychotherapyRooms); });
    if (const Modules& sectors = Kind("Sector"); !sectors.empty())
        Run("UpdateSectorsPrice {0}", [&] { UpdateSectorsPrice(sectors, blocks); });
    // Without this section laundries and infirmaries keep their prices, even when the location's
    // own record names target rooms for them.
    if (!balance.Buildings()) return;
    if (const Modules& laundries = Kind("Laundry"); !laundries.empty())
        Run("UpdateLaundryPrice {0}", [&] { UpdateLaundryPrice(laundries); });
    if (const Modules& infirmaries = Kind("Infirmary"); !infirmaries.empty())
        Run("UpdateInfirmaryPrice {0}", [&] { UpdateInfirmaryPrice(infirmaries); });
}

bool ModulePrices::Write(ParamEffect& effect, double value, bool isPrice, const ModuleInfo& module,
                         size_t grade, std::string_view writer) {
    // The writers' values all pass through this test, so NaN and infinity do not reach the table.
    // The false result also lets UpdateTreatmentParams drop an effect it was about to add.
    if (!std::isfinite(value)) {
        engine::Log::Warning(std::string(writer) + ": the balance gives " + ValueText(value) + " for " +
                                 Describe(module) + " grade " + std::to_string(grade) + " (" +
                                 effect.ParamId()->Name() + "); it keeps " + ValueText(effect.Value()),
                             Context);
        return false;
    }
    // A price is passed on as a magnitude, whatever sign the balance gave it. Other values keep
    // their sign, which the negative duration changes of UpdateTreatmentParams rely on.
    if (isPrice)
        effect.UpdateValue(std::abs(value), true);
    else
        effect.UpdateValue(value, false);
    return true;
}

void ModulePrices::UpdateRoomPrice() {
    // The model is asked by position in the full room list, so a skipped room still uses up its
    // index and does not shift the ones after it.
    for (size_t i = 0; i < currentModules.size(); ++i) {
        ModuleInfo& room = *currentModules[i];
        ParamEffect* price = PricedFirstGrade(room);
        if (!price) continue;
        Write(*price, RoomEconomyModel::GetRoundBig(model.GetRoomPrice(static_cast<int32_t>(i)), false), true,
              room, 0, "UpdateRoomPrice");
    }
}

// The loop shared by the booster writers. The callback gets the grade counted from 1, so indexes
// 0, 1 and 2 ask for 1, 2 and 3. Grades with no price or a price of 0 are passed over, so a free
// grade stays free.
template <class Price>
void ModulePrices::PriceGrades(ModuleInfo& module, std::string_view writer, const Price& price) {
    auto& grades = module.MutableGrades();
    for (size_t g = 0; g < grades.size(); ++g) {
        // Qualified because the template parameter Price hides the function of that name here.
        ParamEffect* effect = bw::Price(grades[g]);
        if (!effect || effect->Value() == 0) continue;
        Write(*effect, price(static_cast<int32_t>(g) + 1), true, module, g, writer);
    }
}

void ModulePrices::UpdateRoomSubmodulesPrice() {
    const Boosters& boosters = *balance.Boosters();
    for (const auto& module : BoosterModules(state.boostersRemoteDataOnLocation)) {
        // The rate belongs to the booster kind and is the same for all its grades; the grade
        // enters through the level that GetFirstLevel derives from k and the stage count. The
        // result is rounded up, so 120.2 becomes 121.
        const double rate = FirstOf(boosters.BoostersBaseRevenues(), module->Module()).Price();
        PriceGrades(*module, "UpdateRoomSubmodulesPrice", [&](int32_t k) {
            return std::ceil(model.GetBoosterPrice(model.GetFirstLevel(k, state.boostersMaxStage), rate));
        });
    }
}

void ModulePrices::UpdatePharmacieSubmodulesPrice() {
    const auto& pharma = balance.Boosters()->PharmaBoostersBase();
    for (const auto& module : BoosterModules(pharma)) {
        // Same scheme as for the room boosters, with the pharmacy's records, stage count and
        // rounding.
        const double rate = FirstOf(pharma, module->Module()).Price();
        PriceGrades(*module, "UpdatePharmacieSubmodulesPrice", [&](int32_t k) {
            return RoomEconomyModel::Round2(
                model.GetBoosterPricePharma(model.GetFirstLevel(k, state.boostersMaxStagePharma), rate));
        });
    }
}

// The target is a room number from the location's record. It takes part in finding the level, so
// the same grade of the same booster can cost differently in the first psychotherapy room and in
// the others.
void ModulePrices::PriceTherapistBoosters(const Modules& boosters, int32_t target) {
    const auto& therapist = balance.Boosters()->TherapistBoostersBase();
    for (const auto& module : boosters) {
        const double rate = FirstOf(therapist, module->Module()).Price();
        PriceGrades(*module, "UpdatePsychotherapistSubmodulesPrice", [&](int32_t k) {
            return RoomEconomyModel::Round0(model.GetBoosterPriceTherapist(
                model.GetFirstLevelTherapiry(k, state.boostersMaxStagePsychotherapist, target), rate));
        });
    }
}

void ModulePrices::UpdatePsychotherapistSubmodulesPrice() {
    const int32_t rooms = state.maxPsychotherapistCount;
    // Leaving here also keeps the run length below from being divided by zero.
    if (rooms == 0) return;
    const auto& therapist = balance.Boosters()->TherapistBoostersBase();
    const Modules set = BoosterModules(therapist);
    if (!state.currentLocationData) throw std::runtime_error("the location has no balance record");
    const int32_t t1 = state.currentLocationData->PsychotherapyTargetRoom();
    // A single room takes all the boosters, so they need no sharing out and the second target is
    // not read.
    if (rooms == 1) {
        PriceTherapistBoosters(set, t1);
        return;
    }
    // Each booster kind is shared out among the rooms in equal runs; what is left over keeps its price.
    const int32_t t2 = state.currentLocationData->Psychotherapy2TargetRoom();
    for (const BoostersBaseRecovery& entry : therapist) {
        Modules ofEntry;
        std::copy_if(set.begin(), set.end(), std::back_inserter(ofEntry),
                     [&](const auto& module) { return module->Module() == entry.Id(); });
        // With 7 boosters of a kind and 3 rooms a run is 2: boosters 0 and 1 are priced for the
        // first target, 2 to 5 for the second, and 6 is left over. With fewer boosters than rooms
        // the run is 0 and none of that kind is priced.
        const size_t run = ofEntry.size() / static_cast<size_t>(rooms);
        for (size_t group = 0; group < static_cast<size_t>(rooms); ++group) {
            const auto begin = ofEntry.begin() + static_cast<std::ptrdiff_t>(group * run);
            PriceTherapistBoosters(Modules(begin, begin + static_cast<std::ptrdiff_t>(run)),
                                   group == 0 ? t1 : t2);
        }
    }
}

// Serves both the pharmacy and therapy boosters. The root module gets full values that start from
// the patient recovery base, and effects it lacks are added; other boosters get plain per-grade
// amounts, written just where an effect already exists.
void ModulePrices::UpdateTreatmentParams(bool therapist, std::string_view writer) {
    const Boosters& boosters = *balance.Boosters();
    const auto& records = therapist ? boosters.TherapistBoostersBase() : boosters.PharmaBoostersBase();
    const ModuleId* root =
        therapist ? balance.IDs().PsychotherapistRootModuleId() : balance.IDs().PharmacyRootModuleId();
    const ParamId* health = balance.IDs().HealthId();
    for (const auto& module : BoosterModules(records)) {
        const BoostersBaseRecovery& rec = FirstOf(records, module->Module());
        const bool isRoot = module->Module() == root;
        const ModuleData* base = nullptr;
        if (isRoot) {
            const auto& recovery = balance.PatientRecovery();
            if (recovery) {
                const auto& data = therapist ? recovery->Therapist() : recovery->Pharma();
                if (data) base = &*data;
            }
            // Boosters other than the root do not need the base, so its absence matters once the
            // root is reached. Modules handled before it keep their new values.
            if (!base) throw std::runtime_error("the balance has no \"PatientRecovery\" of the module");
        }
        auto& grades = module->MutableGrades();
        for (size_t a = 0; a < grades.size(); ++a) {
            const double index = static_cast<double>(a);
            for (const ParamValuePair& pair : rec.Parameters()) {
                // A parameter other than health is treated as a duration.
                const bool isHealth = pair.Id() == health;
                ParamEffect* effect = nullptr;
                for (ParamEffect& after : grades[a].MutableAfterEffects()) {
                    if (after.ParamId() == pair.Id()) {
                        effect = &after;
                        break;
                    }
                }
                if (isRoot) {
                    // Grade index 0 gives the base itself. At index 2, a base of 10 with a
                    // recovery of 3 gives 16, and a duration base of 600 with a usage duration of
                    // 0.5 gives 600 - 2 * 0.5 * 60 = 540.
                    const double v = isHealth ? base->HPPerSeanceBase() + index * rec.Recovery()
                                              : base->SeanceDurationBase() - index * rec.UsageDuration() * 60;
                    ParamEffect added(pair.Id(), false, 0);
                    // A missing effect is added after its value has been accepted, so a value that
                    // is not finite leaves no placeholder of 0 in the grade.
                    if (effect)
                        Write(*effect, v, false, *module, a, writer);
                    else if (Write(added, v, false, *module, a, writer))
                        grades[a].AddAfterEffect(added);
                } else if (effect) {
                    // Counts from index + 1, so the first grade already has an effect: a recovery
                    // of 3 gives 3, 6, 9, and a usage duration of 0.5 gives -30, -60, -90.
                    Write(*effect,
                          isHealth ? (index + 1) * rec.Recovery() : (index + 1) * rec.UsageDuration() * -60,
                          false, *module, a, writer);
                }
            }
        }
    }
}

// Copies between first grades; later grades of the target are untouched. The target is tested
// first, so a source without grades or price is an error just when the target has a price to fill.
void ModulePrices::CopyPrice(ModuleInfo& target, const ModuleInfo& source, std::string_view writer) {
    ParamEffect* price = PricedFirstGrade(target);
    if (!price) return;
    if (source.Grades().empty()) throw std::runtime_error(Describe(source) + " has no grade");
    ParamEffect copied;
    // A free source has no price to give: the table ties a priced module to one, which is a fault of the
    // table, so the writer stops there as at any other fault.
    if (!source.Grades().front().TryGetGrading(ParamIds::MoneySoft(), copied))
        throw std::runtime_error(Describe(source) + " has no price for " + Describe(target));
    // The source is read as it stands now, so a source that was repriced earlier in the same
    // Update passes on its new price.
    Write(*price, std::abs(copied.Value()), true, target, 0, writer);
}

void ModulePrices::UpdateRoomsPrice(const Modules& blocks) {
    // With 20 rooms and 4 blocks the step is 5, so the blocks copy rooms 0, 5, 10 and 15. More
    // blocks than rooms make the step 0, and all of them copy room 0.
    const int64_t step = state.roomMaxCount / static_cast<int32_t>(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i)
        CopyPrice(*blocks[i], Source(currentModules, static_cast<int64_t>(i) * step, "room"),
                  "UpdateRoomsPrice");
}

void ModulePrices::UpdatePharmaciesPrice(const Modules& pharmacies) {
    // Spaced like the blocks: 12 rooms and 2 pharmacies copy rooms 0 and 6. Update stops before
    // this call when there are no pharmacies, so the divisor is not 0.
    const int64_t step = state.roomMaxCount / static_cast<int32_t>(pharmacies.size());
    for (size_t i = 0; i < pharmacies.size(); ++i)
        CopyPrice(*pharmacies[i], Source(currentModules, static_cast<int64_t>(i) * step, "room"),
                  "UpdatePharmaciesPrice");
}

void ModulePrices::UpdatePsychotherapistsPrice(const Modules& rooms) {
    if (!state.currentLocationData) throw std::runtime_error("the location has no balance record");
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Targets count rooms from 1, so target 8 reads index 7. The first psychotherapy room has
        // its own target, and all later ones share the second.
        const int64_t index =
            static_cast<int64_t>(i == 0 ? state.currentLocationData->PsychotherapyTargetRoom()
                                        : state.currentLocationData->Psychotherapy2TargetRoom()) -
            1;
        // A target room the location does not have ends the copying quietly.
        if (index < 0 || index >= static_cast<int64_t>(currentModules.size())) return;
        CopyPrice(*rooms[i], *currentModules[static_cast<size_t>(index)], "UpdatePsychotherapistsPrice");
    }
}

void ModulePrices::UpdateSectorsPrice(const Modules& sectors, const Modules& blocks) {
    // Sector i copies block 2 * i, so sectors 0, 1 and 2 need blocks 0, 2 and 4. If a block is
    // missing, Source throws and the sectors before it keep their new prices.
    for (size_t i = 0; i < sectors.size(); ++i)
        CopyPrice(*sectors[i], Source(blocks, 2 * static_cast<int64_t>(i), "room block"),
                  "UpdateSectorsPrice");
}

void ModulePrices::UpdateLaundryPrice(const Modules& laundries) {
    // The location's own target takes precedence over the shared one. Reading the shared one
    // relies on Update having returned earlier when the buildings section is absent.
    const int64_t room = state.currentLocationData
                             ? state.currentLocationData->LaundryTargetRoom()
                             : RoomEconomyModel::ToInt(balance.Buildings()->LaundryTargetRoom());
    // All laundries copy the same room. Target 5 reads index 4, and a target of 0 or past the last
    // room throws, unlike in the psychotherapy writer.
    for (const auto& laundry : laundries)
        CopyPrice(*laundry, Source(currentModules, room - 1, "room"), "UpdateLaundryPrice");
}

void ModulePrices::UpdateInfirmaryPrice(const Modules& infirmaries) {
    // Chosen as for the laundry, with the infirmary's own target; every infirmary then copies that
    // one room.
    const int64_t room = state.currentLocationData
                             ? state.currentLocationData->InfirmaryTargetRoom()
                             : RoomEconomyModel::ToInt(balance.Buildings()->InfirmaryTargetRoom());
    for (const auto& infirmary : infirmaries)
        CopyPrice(*infirmary, Source(currentModules, room - 1, "room"), "UpdateInfirmaryPrice");
}

}  // namespace bw
