/*
 * Checks how the version a player started with is worked out, kept in the slot and read back as a
 * number. A VersionController is built over a PlayerSlot, the running version and a params root
 * that may be null; its constructor settles slot.startVersion, and the tests then read the slot.
 * Building a second controller over the same slot shows that a version once identified is not
 * worked out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPaths.h"
#include "data/DataTypes.h"
#include "data/PlayerSlot.h"
#include "data/VersionController.h"
#include "data/params/Param.h"
#include "data/params/ParamIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// A root that holds one param: the discharged patients of the shipped content.
class ExitsRoot final : public IParamsContainer {
public:
    explicit ExitsRoot(double exits) : exits(nullptr, exits) { ParamIds::TryGet("GuestsExits", id); }
    const ParamsInfo& Info() const override { throw std::logic_error("not read"); }
    void AddParam(std::unique_ptr<IParam>) override {}
    bool TryAddParam(const ParamId*, double) override { return false; }
    // The pointer handed out is the root's own member, so it is valid only while the root lives. A
    // null question is refused before the comparison, so it cannot match an id that stayed null.
    bool TryGetParam(const ParamId* asked, IParam*& param) override {
        param = asked && asked == id ? &exits : nullptr;
        return param != nullptr;
    }
    void AddEffect(const std::string&, const ParamEffect&) override {}
    void RemoveEffect(const std::string&, const ParamEffect&) override {}

private:
    const ParamId* id = nullptr;
    Param exits;
};

class VersionControllerTest : public testing::Test {
protected:
    VersionControllerTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    PlayerSlot slot;
};

TEST_F(VersionControllerTest, TheStartVersionIsIdentifiedOnceFromTheDischarges) {
    ExitsRoot veteran(2);
    VersionController first(slot, "18.0", &veteran);
    EXPECT_EQ(slot.startVersion.Value(), "14.2");
    EXPECT_TRUE(first.IsOldVersion());

    ExitsRoot newcomer(0);
    VersionController later(slot, "18.0", &newcomer);
    EXPECT_EQ(slot.startVersion.Value(), "14.2");

    PlayerSlot fresh;
    // One discharge still counts as a new start: the running 18.0 is stored, while two gave 14.2
    // above.
    ExitsRoot one(1);
    VersionController current(fresh, "18.0", &one);
    EXPECT_EQ(fresh.startVersion.Value(), "18.0");
    EXPECT_FALSE(current.IsOldVersion());
    PlayerSlot unlisted;
    VersionController(unlisted, "17", nullptr);
    EXPECT_EQ(unlisted.startVersion.Value(), "17");
}

TEST_F(VersionControllerTest, TheStartingVersionIsANumberAboveZero) {
    const struct {
        const char* saved;
        bool parsed;
        double version;
    } cases[] = {
        {"14.2", true, 14.2}, {"17", true, 17}, {"1.2.3", false, -1}, {"0", false, 0}, {"beta", false, -1}};
    for (const auto& c : cases) {
        PlayerSlot saved;
        saved.SaveVersion(c.saved);
        VersionController controller(saved, "18.0", nullptr);
        // No case expects 99, so the comparison below also proves that a refused version still
        // writes the output: -1 for text that is no number, 0 for "0", which is read but is not
        // above zero.
        double version = 99;
        EXPECT_EQ(controller.TryGetStartingVersion(version), c.parsed) << c.saved;
        EXPECT_DOUBLE_EQ(version, c.version) << c.saved;
    }
}

}  // namespace
}  // namespace bw
