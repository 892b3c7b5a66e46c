/*
 * Fills seven typed balance sections from a fetched JSON text, and falls back to a shipped JSON
 * resource section by section. OnData parses the text and OnEnable passes no document; both end in
 * ReadSections, which calls ReadSection once per field. The parsed resource is shared through a
 * mutable cache that LocalLoad fills on first need and ReadSections clears before and after its
 * pass. Parse and read errors are logged rather than passed on, so one unreadable section does not
 * stop the others.
 */
#include "data/remote_balance/RemoteBalanceInfo.h"

#include <exception>

#include "engine/io/InputLimits.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {

using Json = nlohmann::json;

void RemoteBalanceIDs::Fields(engine::FieldVisitor& v) {
    v("pharmaJobId", pharmaJobId);
    v("therapistJobId", therapistJobId);
    v("healthId", healthId);
    v("usageDuration", usageDuration);
    v("psychotherapistId", psychotherapistId);
    v("pharmacyRootModuleId", pharmacyRootModuleId);
    v("psychotherapistRootModuleId", psychotherapistRootModuleId);
}

RemoteBalanceInfo::RemoteBalanceInfo() : resourcesRoot(engine::Resources::DefaultRoot()) {}

RemoteBalanceInfo::RemoteBalanceInfo(std::string key, std::filesystem::path resourcesRoot)
    : FirebaseRemoteData(std::move(key)), resourcesRoot(std::move(resourcesRoot)) {}

void RemoteBalanceInfo::Fields(engine::FieldVisitor& v) {
    FirebaseRemoteData::Fields(v);
    v("ids", ids);
    v("basePatientRevenue", basePatientRevenue);
    v("timeEstimations", timeEstimations);
    v("buildings", buildings);
    v("boosters", boosters);
    v("staff", staff);
    v("locations", locations);
    v("patientRecovery", patientRecovery);
}

std::string RemoteBalanceInfo::Context() const {
    return AssetPath().empty() ? Key() : AssetPath();
}

void RemoteBalanceInfo::OnData(const std::string& data) {
    // A blank value returns before anything is touched, so the sections keep what they held.
    if (JsonMember::IsBlank(data)) return;
    std::optional<Json> document;
    try {
        // The limit check stands before the parse, so a text it throws on never reaches the
        // parser.
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + Key());
        document = Json::parse(data);
        if (!document->is_object()) throw std::invalid_argument("it is not a JSON object");
    } catch (const std::exception& error) {
        engine::Log::Error("The remote value of " + Key() + " cannot be read (" + error.what() +
                               "): every section comes from the shipped balance",
                           Context());
        // For a text such as [1] the parse succeeds and only the object test throws, so the
        // document is already filled here and must be emptied to make the call below pass null.
        document.reset();
    }
    ReadSections(document ? &*document : nullptr, false);
}

void RemoteBalanceInfo::OnEnable() {
    ReadSections(nullptr, true);
}

void RemoteBalanceInfo::ReadSections(const Json* fetched, bool onlyMissing) {
    const std::string context = Context();
    // LocalLoad is public and may have filled the cache between passes; dropping it makes this
    // pass load the resource afresh.
    resource.reset();
    ReadSection(basePatientRevenue, "BasePatientRevenue", fetched, onlyMissing, &BasePatientRevenue::Read);
    ReadSection(timeEstimations, "TimeEstimations", fetched, onlyMissing, &TimeEstimations::Read);
    ReadSection(buildings, "Buildings", fetched, onlyMissing, &Buildings::Read);
    ReadSection(boosters, "Boosters", fetched, onlyMissing,
                [&context](const Json& section) { return Boosters::Read(section, context); });
    ReadSection(staff, "Staff", fetched, onlyMissing,
                [&context](const Json& section) { return Staff::Read(section, context); });
    ReadSection(locations, "LocationParameters", fetched, onlyMissing,
                [&context](const Json& section) { return LocationParameters::Read(section, context); });
    ReadSection(patientRecovery, "PatientRecovery", fetched, onlyMissing, &PatientRecovery::Read);
    resource.reset();
}

template <class T, class Read>
void RemoteBalanceInfo::ReadSection(std::optional<T>& field, std::string_view name, const Json* fetched,
                                    bool onlyMissing, const Read& read) {
    // Keeps a section the asset already holds when called from OnEnable; OnData passes false and
    // replaces them all.
    if (onlyMissing && field) return;
    const std::string section(name);
    if (const Json* member = fetched ? JsonMember::Find(*fetched, name) : nullptr) {
        try {
            if (!member->is_object()) throw std::invalid_argument("it is not an object");
            field = read(*member);
            // A section that was read is taken whole: members it lacks get the record's own
            // defaults and are not merged in from the resource.
            return;
        } catch (const std::exception& error) {
            engine::Log::Error("The section \"" + section + "\" of the remote value of " + Key() +
                                   " cannot be read (" + error.what() +
                                   "): it comes from the shipped balance",
                               Context());
        }
    }
    // Cleared before the fallback, so that a missing or unreadable shipped section leaves none
    // instead of the values of an earlier remote value.
    field.reset();
    const std::string text = LocalLoad(name);
    if (text.empty()) return;
    try {
        const Json local = Json::parse(text);
        if (!local.is_object()) throw std::invalid_argument("it is not an object");
        field = read(local);
    } catch (const std::exception& error) {
        engine::Log::Error("The section \"" + section + "\" of the shipped balance of " + Key() +
                               " cannot be read (" + error.what() + ")",
                           Context());
    }
}

std::string RemoteBalanceInfo::LocalLoad(std::string_view name) const {
    // The outer optional tells whether a load was tried, the inner one whether it gave a document.
    // A failed load is therefore remembered too, and is not repeated for each of the seven
    // sections.
    if (!resource) resource = LoadResource();
    if (!*resource) return {};
    const Json* section = JsonMember::Find(**resource, name);
    return section ? section->dump() : std::string();
}

std::optional<Json> RemoteBalanceInfo::LoadResource() const {
    const std::string path = std::string(ResourceFolder) + std::string(ResourcePrefix) + Key() + ".json";
    const std::optional<std::string> text = engine::Resources(resourcesRoot).LoadText(path);
    // An absent resource ends here without an error of its own, while one that is present but
    // unreadable is logged below.
    if (!text) return std::nullopt;
    try {
        engine::InputLimits::Content().CheckJsonText(*text, path);
        Json document = Json::parse(*text);
        if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
        return document;
    } catch (const std::exception& error) {
        engine::Log::Error("The shipped balance cannot be read (" + std::string(error.what()) + ")", path);
        return std::nullopt;
    }
}

}  // namespace bw
