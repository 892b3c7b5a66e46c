#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/profiles/IntentId.h"
#include "data/profiles/TraitId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "engine/text/TimeSpan.h"
#include "framework/infos/Info.h"

namespace bw {

// A trait record: its id and its two pictures (by sprite name). Each kind is served by its own controller
// kind, paired with it by class.
class ITraitInfo : public engine::IReflected, public IInfo<const TraitId*> {
public:
    ITraitInfo() = default;
    ITraitInfo(const TraitId* id, std::string icon, std::string avatar)
        : id(id), icon(std::move(icon)), avatar(std::move(avatar)) {}

    const TraitId* const& Id() const override { return id; }
    const std::string& Icon() const { return icon; }
    const std::string& Avatar() const { return avatar; }

    void Fields(engine::FieldVisitor& v) override {
        v("id", id);
        v("icon", icon);
        v("avatar", avatar);
    }

private:
    const TraitId* id = nullptr;
    std::string icon;
    std::string avatar;
};

// A trait that only marks its patient.
class TraitInfo final : public ITraitInfo {
public:
    using ITraitInfo::ITraitInfo;
};

// A trait that draws its patient's other traits anew once per period of location time.
class ChangeTraitInfo final : public ITraitInfo {
public:
    ChangeTraitInfo() = default;
    ChangeTraitInfo(const TraitId* id, std::string icon, std::string avatar, int32_t changePeriod)
        : ITraitInfo(id, std::move(icon), std::move(avatar)), changePeriod(changePeriod) {}

    // The authored seconds; a negative period counts as none.
    engine::TimeSpan ChangePeriod() const {
        return engine::TimeSpan::FromSeconds(changePeriod > 0 ? changePeriod : 0);
    }

    void Fields(engine::FieldVisitor& v) override {
        ITraitInfo::Fields(v);
        v("changePeriod", changePeriod);
    }

private:
    int32_t changePeriod = 0;
};

// A trait that makes its patient wish an intent once per period of location time.
class PeriodicIntentTraitInfo final : public ITraitInfo {
public:
    PeriodicIntentTraitInfo() = default;
    PeriodicIntentTraitInfo(const TraitId* id, std::string icon, std::string avatar,
                            const bw::IntentId* intent, int32_t period)
        : ITraitInfo(id, std::move(icon), std::move(avatar)), intent(intent), period(period) {}

    const bw::IntentId* IntentId() const { return intent; }
    // The authored seconds; a negative period counts as none.
    engine::TimeSpan ChangePeriod() const { return engine::TimeSpan::FromSeconds(period > 0 ? period : 0); }

    void Fields(engine::FieldVisitor& v) override {
        ITraitInfo::Fields(v);
        v("intent", intent);
        v("period", period);
    }

private:
    const bw::IntentId* intent = nullptr;
    int32_t period = 0;
};

}  // namespace bw
