/*
 * Exercises small helpers for integers, object names, vectors, scene objects and waits. The
 * arithmetic and naming helpers need no setup and mostly run through tables of inputs and expected
 * results. The scene tests share a fixture that builds a world on top of a frame loop, so objects
 * and components are real ones. The last test steps such a loop by hand, to see when routines that
 * wait together get to go on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "foundation/Const.h"
#include "foundation/ExtensionsComponent.h"
#include "foundation/ExtensionsInt.h"
#include "foundation/ExtensionsObject.h"
#include "foundation/ExtensionsTransform.h"
#include "foundation/ExtensionsVector.h"
#include "foundation/WaitFor.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

struct ModCase {
    int self;
    int period;
    int expected;
};

TEST(ExtensionsIntTest, ModTakesTheSignOfThePeriod) {
    // C++'s % takes the sign of the left operand, so -7 % 3 is -1 and needs 3 added to give 2,
    // while 7 % -3 is 1 and needs -3 added to give -2. A zero period returns the number itself.
    // INT_MIN % -1 overflows in plain C++, so that row needs its own path.
    const ModCase cases[] = {{-1, 5, 4},
                             {7, 5, 2},
                             {-7, 3, 2},
                             {7, -3, -2},
                             {5, -1, 0},
                             {9, 0, 9},
                             {INT_MIN, -1, 0},
                             {INT_MAX, INT_MAX, 0},
                             {-1, INT_MAX, INT_MAX - 1}};
    for (const ModCase& c : cases) {
        EXPECT_EQ(ExtensionsInt::Mod(c.self, c.period), c.expected) << c.self << " mod " << c.period;
    }
}

TEST(ExtensionsObjectTest, NamePostfixReplacesAnEarlierOne) {
    struct Case {
        const char* name;
        const char* postfix;
        const char* expected;
    };
    // Only a parenthesised part at the very end counts as a postfix, so "A(b)c" gets a second
    // pair. "(3)" has nothing in front of the parenthesis and is kept whole as the name. An empty
    // postfix just strips the old one.
    const Case cases[] = {{"Cell(3)", "4", "Cell(4)"}, {"Cell(3)", "", "Cell"},    {"Cell", "1", "Cell(1)"},
                          {"(3)", "4", "(3)(4)"},      {"A(b)c", "d", "A(b)c(d)"}, {"", "", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionsObject::WithNamePostfix(c.name, c.postfix), c.expected) << c.name;
}

TEST(ExtensionsVectorTest, RotateTowardsLimitsAngleAndLength) {
    // The vectors are a quarter turn (about 1.57) apart, so the limit of 0.5 radians applies. The
    // length may grow by 1 on its way from 1 to 3, which gives 2.
    const glm::vec2 turned = ExtensionsVector::RotateTowards({1, 0}, {0, 3}, 0.5f, 1.0f);
    EXPECT_NEAR(glm::length(turned), 2.0f, 1e-5f);
    EXPECT_NEAR(std::atan2(turned.y, turned.x), 0.5f, 1e-5f);
    // From just above -x to just below it, the short way round through pi.
    const glm::vec2 across = ExtensionsVector::RotateTowards({-1, 0.01f}, {-1, -0.01f}, 1.0f, 0.0f);
    // The short way is only about 0.02 radians, within the limit of 1, so the target direction is
    // reached. Turning the long way would leave y positive.
    EXPECT_LT(across.x, -0.99f);
    EXPECT_LT(across.y, 0.0f);
    // The w components count too: 1 + 1 + 0.5 + 1 = 3.5.
    EXPECT_FLOAT_EQ(ExtensionsVector::GetManhattanDistance(glm::vec4(0, 0, 0, 1), glm::vec4(1, -1, 0.5f, 0)),
                    3.5f);
    EXPECT_EQ(ExtensionsVector::Div(glm::vec3(6, 4, 1), glm::ivec3(3, 2, 4)), glm::vec3(2, 2, 0.25f));
    EXPECT_EQ(ExtensionsVector::SubZ(glm::vec2(1, 2), 3), glm::vec3(1, 2, 3));
}

struct Widget : engine::Component {
    int Number = 0;
    void Fields(engine::FieldVisitor& v) override { v("Number", Number); }
};

class SceneHelpersTest : public testing::Test {
protected:
    // Runs before each test body, so the type is registered by the time a test adds a Widget.
    SceneHelpersTest() {
        engine::TypeRegistry::Shared().Register<Widget>("Test.Helpers.Widget").Base<engine::Component>();
    }
    // Must stay above the world, which takes its loop: members are built in this order and
    // destroyed in reverse.
    test::LoopFixture frames;
    engine::World world{frames.loop};
};

TEST_F(SceneHelpersTest, GetChildOrCloneAddsClonesBesideTheFirstWidget) {
    engine::SceneObject& panel = world.CreateObject("Panel");
    Widget& cell = world.CreateObject("Cell", &panel).AddComponent<Widget>();
    cell.Number = 5;
    std::optional<std::vector<engine::Handle<Widget>>> cache;
    // Index 0 is the cell itself, so index 3 needs three clones and the panel ends up with four
    // children.
    Widget* third = ExtensionsComponent::GetChildOrClone<Widget>(cell, 3, cache);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(panel.ChildCount(), 4u);
    EXPECT_EQ(third->Number, 5);
    EXPECT_EQ(third->Object().Parent(), &panel);
    // A lower index is answered from the cache, so the child count stays at four.
    EXPECT_EQ(ExtensionsComponent::GetChildOrClone<Widget>(cell, 1, cache), (*cache)[1].Get());
    EXPECT_EQ(panel.ChildCount(), 4u);
}

TEST_F(SceneHelpersTest, HierarchyWalks) {
    engine::SceneObject& rootObject = world.CreateObject("Root");
    engine::SceneObject& mid = world.CreateObject("Mid", &rootObject);
    engine::SceneObject& leaf = world.CreateObject("Leaf", &mid);
    Widget& widget = leaf.AddComponent<Widget>();
    EXPECT_EQ(ExtensionsTransform::GetScenePath(leaf), "/Root/Mid/Leaf");
    EXPECT_EQ(ExtensionsTransform::GetNestingDepth(&rootObject), 0);
    EXPECT_EQ(ExtensionsTransform::GetNestingDepth(&leaf), 2);
    // Null gives -1, which keeps it apart from a root at depth 0.
    EXPECT_EQ(ExtensionsTransform::GetNestingDepth(nullptr), -1);
    EXPECT_EQ(ExtensionsTransform::Find<Widget>(rootObject, "Mid/Leaf"), &widget);
    // The path is followed step by step from the given object; a deeper descendant is not found by
    // its name alone.
    EXPECT_EQ(ExtensionsTransform::Find<Widget>(rootObject, "Leaf"), nullptr);

    const auto ascending = ExtensionsTransform::GetAscending(leaf);
    // The second pass shows that walking the result does not use it up.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> names;
        for (engine::SceneObject* object : ascending) names.push_back(object->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"Leaf", "Mid", "Root"}));
    }
}

TEST(WaitForTest, SharedWaitsServeSeveralRoutinesAtOnce) {
    test::LoopFixture f;
    std::vector<std::string> done;
    // The captures live in the lambda object, not in the coroutine, so the lambda must outlive
    // both routines. The name is taken by value and thus kept in each coroutine's own frame.
    auto routine = [&](std::string name) -> engine::Task<> {
        co_await WaitFor::FixedUpdate;
        co_await WaitFor::EndOfFrame;
        co_await WaitFor::Second;
        done.push_back(name);
    };
    auto first = routine("first");
    auto second = routine("second");
    // 0.9 seconds is too short for the one-second wait. The next 0.5 bring the total to 1.4,
    // enough for both routines, which finish in the order they started.
    f.RunFor(0.9, 0.1);
    EXPECT_TRUE(done.empty());
    f.RunFor(0.5, 0.1);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Const::UnitRect.Max(), glm::vec2(1, 1));
    EXPECT_EQ(Const::UnitRect.Min(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace bw
