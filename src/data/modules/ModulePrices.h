#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleInfo.h"
#include "data/modules/RoomEconomyModel.h"
#include "data/schedule/JobId.h"

namespace bw {

class ModulesInfo;
class RemoteBalanceInfo;
class ScheduleInfo;
class UnitsInfo;

// Rewrites the soft-money prices of one location's rooms and of everything priced from them (room blocks,
// pharmacies, psychotherapy rooms, sectors, laundries, infirmaries and the boosters of rooms, pharmacies
// and psychotherapy rooms), and the treatment params of pharmacy and psychotherapy modules, from the room
// economy model. Rooms are priced first: every copying writer reads the room (or block) prices this
// update has already written. Only effects the table already has change: a grade without a price stays
// free. A price or param the model gives as infinite or not a number is logged with its module and the
// authored value stays.
class ModulePrices {
public:
    using Modules = std::vector<std::shared_ptr<ModuleInfo>>;

    ModulePrices(const RemoteBalanceInfo& balance, ModulesInfo& modules, const ScheduleInfo* schedule,
                 const UnitsInfo* units);

    // Prices the location; nothing for a location without rooms. Throws where the location lacks what
    // all of its prices need (the "Boosters" or "LocationParameters" section, its schedule, a pharmacy);
    // each writer logs its own failure ("UpdateRoomPrice {0}", ...) and the next writer goes on.
    void Update(const LocationId* location);

    // The working state of the last location priced.
    const RoomEconomyState& State() const { return state; }

private:
    void UpdateRoomPrice();
    void UpdateRoomSubmodulesPrice();
    void UpdatePharmacieSubmodulesPrice();
    void UpdatePsychotherapistSubmodulesPrice();
    void UpdatePharmacySubmoduleParam();
    void UpdateTherapySubmoduleParam();
    void UpdateRoomsPrice(const Modules& blocks);
    void UpdatePharmaciesPrice(const Modules& pharmacies);
    void UpdatePsychotherapistsPrice(const Modules& rooms);
    void UpdateSectorsPrice(const Modules& sectors, const Modules& blocks);
    void UpdateLaundryPrice(const Modules& laundries);
    void UpdateInfirmaryPrice(const Modules& infirmaries);

    // The location's records of a kind, in table order; empty when it has none.
    const Modules& Kind(const char* name) const;
    // The location's records whose kind is the id of one of the boosters.
    template <class Booster>
    Modules BoosterModules(const std::vector<Booster>& boosters) const;
    double GetJobSession(const JobId* job) const;
    // Prices the boosters of one psychotherapy target room.
    void PriceTherapistBoosters(const Modules& boosters, int32_t target);
    // The target's grade 0 copies the price of the source's grade 0, where the target's grade has a price
    // and before effects; a source without a grade or a price throws, which stops the writer.
    void CopyPrice(ModuleInfo& target, const ModuleInfo& source, std::string_view writer);
    // Writes the value into the effect unless it is not finite, which is logged instead; whether it wrote.
    bool Write(ParamEffect& effect, double value, bool isPrice, const ModuleInfo& module, size_t grade,
               std::string_view writer);
    // Prices the booster grades that are priced, each with price(k).
    template <class Price>
    void PriceGrades(ModuleInfo& module, std::string_view writer, const Price& price);
    // The treatment params of the pharmacy (or psychotherapy) boosters: absolute in the root module,
    // increments in the others.
    void UpdateTreatmentParams(bool therapist, std::string_view writer);

    const RemoteBalanceInfo& balance;
    ModulesInfo& modules;
    const ScheduleInfo* schedule;
    const UnitsInfo* units;
    RoomEconomyState state;
    Modules currentModules;
    RoomEconomyModel model;
};

}  // namespace bw
