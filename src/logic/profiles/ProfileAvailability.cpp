/*
 * Builds the availability states that profiles show and compares them. The three states without
 * subjects are shared instances, made on first use. The two requirements look up their subject
 * texts in the constructor and keep them, so a later change of language does not reach an existing
 * state.
 */
#include "logic/profiles/ProfileAvailability.h"

#include "framework/localization/Localizator.h"

namespace bw {
namespace {

// A state without subject texts, equal to any state of its kind.
class PlainAvailability final : public IProfileAvailability {
public:
    explicit PlainAvailability(std::string id) : id(std::move(id)) {}

    std::string ConditionLocalizationId() const override { return id; }
    const std::vector<std::string>& ConditionSubjectLocalizationIds() const override { return none; }
    bool Equals(const IProfileAvailability& other) const override {
        // The cast rejects the requirements, and the id then tells the three plain states apart.
        const auto* plain = dynamic_cast<const PlainAvailability*>(&other);
        return plain && plain->id == id;
    }

private:
    std::string id;
    std::vector<std::string> none;
};

// An entry that is null gives an empty text, so the number of subjects stays the same.
std::string NameOf(const ScriptableEnumEntry* entry) {
    return entry ? Localizator::Get(entry->ToLocalizationId()) : std::string();
}

}  // namespace

const std::shared_ptr<const IProfileAvailability>& IProfileAvailability::Owned() {
    static const std::shared_ptr<const IProfileAvailability> state =
        std::make_shared<PlainAvailability>("profile_owned");
    return state;
}

const std::shared_ptr<const IProfileAvailability>& IProfileAvailability::Available() {
    static const std::shared_ptr<const IProfileAvailability> state =
        std::make_shared<PlainAvailability>("profile_available");
    return state;
}

const std::shared_ptr<const IProfileAvailability>& IProfileAvailability::Unavailable() {
    static const std::shared_ptr<const IProfileAvailability> state =
        std::make_shared<PlainAvailability>("profile_unavailable");
    return state;
}

ProfileRequireLocation::ProfileRequireLocation(const LocationId* location)
    : location(location), subjects{NameOf(location)} {}

bool ProfileRequireLocation::Equals(const IProfileAvailability& other) const {
    // Compares the location, not the localized text, so states made under different languages
    // still match. A module requirement for the same location is another type and never equals
    // this one.
    const auto* require = dynamic_cast<const ProfileRequireLocation*>(&other);
    return require && require->location == location;
}

ProfileRequireModule::ProfileRequireModule(ModuleDescriptor module, const LocationId* location)
    : module(module),
      location(location),
      subjects{NameOf(module.Id()), std::to_string(module.Index() + 1), NameOf(location)} {}

bool ProfileRequireModule::Equals(const IProfileAvailability& other) const {
    const auto* require = dynamic_cast<const ProfileRequireModule*>(&other);
    return require && require->location == location && require->module == module;
}

}  // namespace bw
