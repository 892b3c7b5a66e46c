#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/remote/FirebaseRemoteData.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/remote_balance/RemoteBalanceSections.h"
#include "data/schedule/JobId.h"
#include "data/units/UnitId.h"

namespace bw {

// The identifiers that tie the balance model to the game's content (editor values).
class RemoteBalanceIDs {
public:
    const JobId* PharmaJobId() const { return pharmaJobId; }
    const JobId* TherapistJobId() const { return therapistJobId; }
    const ParamId* HealthId() const { return healthId; }
    const ParamId* UsageDurationId() const { return usageDuration; }
    const UnitId* PsychotherapistId() const { return psychotherapistId; }
    const ModuleId* PharmacyRootModuleId() const { return pharmacyRootModuleId; }
    const ModuleId* PsychotherapistRootModuleId() const { return psychotherapistRootModuleId; }

    void Fields(engine::FieldVisitor& v);

private:
    const JobId* pharmaJobId = nullptr;
    const JobId* therapistJobId = nullptr;
    const ParamId* healthId = nullptr;
    const ParamId* usageDuration = nullptr;
    const UnitId* psychotherapistId = nullptr;
    const ModuleId* pharmacyRootModuleId = nullptr;
    const ModuleId* psychotherapistRootModuleId = nullptr;
};

// The clinic's economy from the remote value of its key: a JSON object of seven sections. Each section the
// value lacks, or holds in a form that cannot be read, comes from the shipped text resource
// "Resources/remote_balance_<key>.json" (a JSON object of the same sections); a section that neither
// holds is none, and the steps that need it log their own error. Until the first value the sections
// are the asset's own, and those the asset does not hold come from the resource.
class RemoteBalanceInfo final : public FirebaseRemoteData {
public:
    static constexpr std::string_view ResourcePrefix = "remote_balance_";
    static constexpr std::string_view ResourceFolder = "Resources/";

    RemoteBalanceInfo();
    // An asset made in code whose resource lies under `resourcesRoot`.
    RemoteBalanceInfo(std::string key, std::filesystem::path resourcesRoot);

    const RemoteBalanceIDs& IDs() const { return ids; }
    const std::optional<bw::BasePatientRevenue>& BasePatientRevenue() const { return basePatientRevenue; }
    const std::optional<bw::TimeEstimations>& TimeEstimations() const { return timeEstimations; }
    const std::optional<bw::Buildings>& Buildings() const { return buildings; }
    const std::optional<bw::Boosters>& Boosters() const { return boosters; }
    const std::optional<bw::Staff>& Staff() const { return staff; }
    const std::optional<LocationParameters>& Locations() const { return locations; }
    const std::optional<bw::PatientRecovery>& PatientRecovery() const { return patientRecovery; }

    // The JSON text of one section of the shipped resource; empty when the resource or the section is
    // missing.
    std::string LocalLoad(std::string_view name) const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnData(const std::string& data) override;

private:
    // Every section from the fetched document, or from the resource where `fetched` has none; with
    // `onlyMissing`, only the sections the asset does not hold yet.
    void ReadSections(const nlohmann::json* fetched, bool onlyMissing);
    template <class T, class Read>
    void ReadSection(std::optional<T>& field, std::string_view name, const nlohmann::json* fetched,
                     bool onlyMissing, const Read& read);
    std::optional<nlohmann::json> LoadResource() const;
    std::string Context() const;

    std::filesystem::path resourcesRoot;
    RemoteBalanceIDs ids;
    std::optional<bw::BasePatientRevenue> basePatientRevenue;
    std::optional<bw::TimeEstimations> timeEstimations;
    std::optional<bw::Buildings> buildings;
    std::optional<bw::Boosters> boosters;
    std::optional<bw::Staff> staff;
    std::optional<LocationParameters> locations;
    std::optional<bw::PatientRecovery> patientRecovery;
    // The parsed resource during one OnData.
    mutable std::optional<std::optional<nlohmann::json>> resource;
};

}  // namespace bw
