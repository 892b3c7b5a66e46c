#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleDescriptor.h"

namespace bw {

// A profile's availability state and the condition the profile screens show for it: a text id and the
// texts filled into it, localized when the state is made.
class IProfileAvailability {
public:
    virtual ~IProfileAvailability() = default;
    virtual std::string ConditionLocalizationId() const = 0;
    virtual const std::vector<std::string>& ConditionSubjectLocalizationIds() const = 0;
    // The same kind, and for the requirements the same location (and module instance).
    virtual bool Equals(const IProfileAvailability& other) const = 0;

    // The shared states without subject.
    static const std::shared_ptr<const IProfileAvailability>& Owned();
    static const std::shared_ptr<const IProfileAvailability>& Available();
    static const std::shared_ptr<const IProfileAvailability>& Unavailable();
};

// Waits for its location to be owned and its discharged patients to reach the row's maximum.
class ProfileRequireLocation final : public IProfileAvailability {
public:
    explicit ProfileRequireLocation(const LocationId* location);

    const LocationId* Location() const { return location; }
    std::string ConditionLocalizationId() const override { return "profile_require_location"; }
    const std::vector<std::string>& ConditionSubjectLocalizationIds() const override { return subjects; }
    bool Equals(const IProfileAvailability& other) const override;

private:
    const LocationId* location;
    std::vector<std::string> subjects;
};

// Waits, besides, for a module instance of its location to be owned.
class ProfileRequireModule final : public IProfileAvailability {
public:
    ProfileRequireModule(ModuleDescriptor module, const LocationId* location);

    std::string ConditionLocalizationId() const override {
        return module.Index() == 0 ? "profile_require_module0" : "profile_require_module";
    }
    const std::vector<std::string>& ConditionSubjectLocalizationIds() const override { return subjects; }
    bool Equals(const IProfileAvailability& other) const override;

private:
    ModuleDescriptor module;
    const LocationId* location;
    std::vector<std::string> subjects;
};

}  // namespace bw
