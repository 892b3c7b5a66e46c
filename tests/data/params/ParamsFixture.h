/*
 * Gives the param tests a small running environment over authored content, and an owner that holds
 * params in memory. The fixture starts a loop, a world, an asset database and the singleton run in
 * that order, after which ids can be looked up by name and the table loaded. The container takes
 * records from that table, builds the matching kind of param for each and routes effects to it by
 * param id.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "data/params/IParamsContainer.h"
#include "data/params/Param.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTypes.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw::test {

// One run over the params content of tests/fixtures/params: its ParamIds, ParamsContainerIds and ParamsInfo.
class ParamsFixture : public testing::Test {
protected:
    // A constructor body runs after the members are built, so the types are registered once the
    // run has started and before a test can load the table.
    ParamsFixture() { ParamTypes::Register(engine::TypeRegistry::Shared()); }

    // A name that isn't found fails the test with that name but doesn't stop it, and the caller
    // then gets null.
    static const ParamId* Id(const char* name) {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet(name, id)) << name;
        return id;
    }
    std::shared_ptr<ParamsInfo> Table() { return assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo"); }

    // Each member uses the ones above it, so the order has to stay. The log capture starts last
    // and therefore holds nothing that was logged while the others were starting.
    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/params",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

// An owner that makes each param in its record's form. Its own rule for an effect on a simple param:
// the value moves by the effect's value.
class TestParamsContainer final : public IParamsContainer {
public:
    // Keeps only a reference, so the table has to outlive the container.
    explicit TestParamsContainer(const ParamsInfo& info) : info(info) {}

    const ParamsInfo& Info() const override { return info; }
    // Takes ownership and replaces a param already filed under the same id, which ends pointers to
    // the old one. A param without a record is filed under null.
    void AddParam(std::unique_ptr<IParam> param) override {
        const ParamId* id = param->Info() ? param->Info()->Id() : nullptr;
        params[id] = std::move(param);
    }
    bool TryAddParam(const ParamId* id, double initialValue) override {
        const ParamInfo* record = nullptr;
        // Refuses an id that is already held, leaving its value alone, and an id without a record.
        if (params.contains(id) || !info.TryGet(id, record)) return false;
        if (record->Behaviour() == ParamBehaviour::Simple) {
            params[id] = std::make_unique<Param>(record, initialValue);
        } else {
            // An accumulator has no value to set directly: the initial value becomes its base, and
            // effects are laid on top.
            auto accumulator = std::make_unique<ParamAccumulator>(record);
            accumulator->SetBase(initialValue);
            params[id] = std::move(accumulator);
        }
        return true;
    }
    // The container keeps ownership. On a miss the pointer is set to null, so a caller never keeps
    // an old one.
    bool TryGetParam(const ParamId* id, IParam*& param) override {
        auto found = params.find(id);
        param = found != params.end() ? found->second.get() : nullptr;
        return param != nullptr;
    }
    void AddEffect(const std::string& sourceId, const ParamEffect& effect) override {
        IParam* param = nullptr;
        // An effect on a param that isn't held is ignored.
        if (!TryGetParam(effect.ParamId(), param)) return;
        if (auto* accumulator = dynamic_cast<ParamAccumulator*>(param)) {
            if (effect.IsMultiplier()) {
                accumulator->Multiply(sourceId, effect.Value());
            } else {
                accumulator->Add(sourceId, effect.Value());
            }
        } else {
            param->SetValue(param->Value() + effect.Value());
        }
    }
    // An accumulator drops the entry by its source id and doesn't look at the value. A simple
    // param keeps no record of sources, so the same effect has to be passed as was added: adding 5
    // and removing 5 cancel out.
    void RemoveEffect(const std::string& sourceId, const ParamEffect& effect) override {
        IParam* param = nullptr;
        if (!TryGetParam(effect.ParamId(), param)) return;
        if (auto* accumulator = dynamic_cast<ParamAccumulator*>(param)) {
            if (effect.IsMultiplier()) {
                accumulator->UnMultiply(sourceId);
            } else {
                accumulator->UnAdd(sourceId);
            }
        } else {
            param->SetValue(param->Value() - effect.Value());
        }
    }

private:
    const ParamsInfo& info;
    // Keys are compared by address, which works because an id is one shared object per param.
    std::map<const ParamId*, std::unique_ptr<IParam>> params;
};

}  // namespace bw::test
