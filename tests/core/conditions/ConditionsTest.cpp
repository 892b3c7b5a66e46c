/*
 * Builds small graphs of flags, combinations and relations and checks both the value each one
 * holds and the values it raises. A source is a ReactiveValue held by shared pointer; setting it
 * reaches the condition that follows it, which may evaluate again and raise its result to its own
 * followers. Raises listens at that end, so a test can tell an evaluation that kept the old result
 * from no evaluation at all. The relation tests go through the operators, a constant on either
 * side and operator values outside the enumeration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/conditions/All.h"
#include "core/conditions/Any.h"
#include "core/conditions/BooleanConstant.h"
#include "core/conditions/Relation.h"
#include "core/conditions/RelationOperator.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/ReactiveValue.h"

using namespace bw;

namespace {

using Flag = std::shared_ptr<ReactiveValue<bool>>;

Flag MakeFlag(bool value) {
    return std::make_shared<ReactiveValue<bool>>(value);
}

// Records every value a condition raises.
struct Raises {
    // Declared before the subscription, so it is constructed first and destroyed last: the
    // callback has a vector to write to for as long as it is subscribed.
    std::vector<bool> values;
    engine::Subscription subscription;
    // The callback captures this, so a Raises must stay where it was built. It starts empty: the
    // condition's value at subscription is not recorded, just later raises.
    explicit Raises(IReadOnlyReactive<bool>& condition)
        : subscription(condition.OnChanged().Subscribe([this](const bool& v) { values.push_back(v); })) {}
};

}  // namespace

// With no conditions All is true and Any is false, the neutral results of "and" and "or".
TEST(Conditions, EmptyCombinationsAfterStart) {
    EXPECT_TRUE(All(std::vector<ConditionCombination::Condition>{}).Value());
    EXPECT_FALSE(Any(std::vector<ConditionCombination::Condition>{}).Value());

    All loaded;
    EXPECT_FALSE(loaded.Value()) << "false until the first evaluation";
    // The route of a default-constructed combination: it evaluates nothing until OnAfterLoad and
    // Init have run, even though its empty list would give true.
    loaded.OnAfterLoad();
    loaded.Init({});
    EXPECT_TRUE(loaded.Value());
}

TEST(Conditions, AllFollowsItsConditions) {
    const Flag first = MakeFlag(true);
    const Flag second = MakeFlag(false);
    All all({first, second});
    EXPECT_FALSE(all.Value());
    Raises raises(all);

    // All holds false and the new value is true, so it evaluates: true and true raise true.
    second->SetValue(true);
    EXPECT_TRUE(all.Value());
    EXPECT_EQ(raises.values, (std::vector<bool>{true}));

    // A condition that changes to the combination's own value cannot alter it: nothing is evaluated.
    first->SetValue(false);
    first->SetValue(true);
    EXPECT_EQ(raises.values, (std::vector<bool>{true, false, true}));
}

// Only a change that differs from the held value leads to an evaluation, but its result is raised
// even when it equals the old one. Here first turns true against a held false, second is still
// false, and false is raised again.
TEST(Conditions, CombinationRaisesAgainWhenTheResultStaysFalse) {
    const Flag first = MakeFlag(false);
    const Flag second = MakeFlag(false);
    All all({first, second});
    Raises raises(all);
    first->SetValue(true);
    EXPECT_FALSE(all.Value());
    EXPECT_EQ(raises.values, (std::vector<bool>{false}));

    // At this point first is true and second is false, so Any starts true.
    Any any({first, second});
    EXPECT_TRUE(any.Value());
    Raises anyRaises(any);
    second->SetValue(true);  // equal to Any's value: ignored
    // False differs from Any's true, so it evaluates; second has been true since the line above,
    // and true is raised again.
    first->SetValue(false);
    EXPECT_EQ(anyRaises.values, (std::vector<bool>{true}));
    second->SetValue(false);
    EXPECT_FALSE(any.Value());
}

TEST(Conditions, NestedCombinationsAndConstants) {
    const Flag flag = MakeFlag(false);
    auto inner = std::make_shared<Any>(
        std::vector<ConditionCombination::Condition>{flag, std::make_shared<BooleanConstant>(false)});
    // A combination is itself a condition, so the change travels from flag through inner to outer.
    // Inner's constant false leaves its result to flag, and outer's constant true leaves its
    // result to inner.
    All outer({inner, std::make_shared<BooleanConstant>(true)});
    EXPECT_FALSE(outer.Value());
    flag->SetValue(true);
    EXPECT_TRUE(outer.Value());
}

TEST(Conditions, DestroyedCombinationStopsFollowing) {
    const Flag flag = MakeFlag(false);
    {
        // The flag outlives the combination, so the combination has to end its subscription when
        // it is destroyed.
        All all({flag});
        EXPECT_FALSE(all.Value());
    }
    flag->SetValue(true);  // must not reach the destroyed combination
    EXPECT_TRUE(flag->Value());
}

TEST(Relation, OperatorsTable) {
    struct Case {
        const char* name;
        RelationOperator op;
        int left;
        int right;
        bool expected;
    };
    const Case cases[] = {
        {"equal", RelationOperator::Equal, 4, 4, true},
        {"not equal", RelationOperator::NotEqual, 4, 4, false},
        {"less or equal", RelationOperator::LessOrEqual, 4, 4, true},
        {"less", RelationOperator::Less, 4, 4, false},
        {"greater or equal", RelationOperator::GreaterOrEqual, 3, 4, false},
        {"greater", RelationOperator::Greater, 5, 4, true},
    };
    // Each relation is read straight after construction, so the table checks the first evaluation,
    // without any change of a side.
    for (const auto& c : cases) {
        auto left = std::make_shared<ReactiveValue<int>>(c.left);
        auto right = std::make_shared<ReactiveValue<int>>(c.right);
        EXPECT_EQ(Relation<int>(left, c.op, right).Value(), c.expected) << c.name;
    }
}

TEST(Relation, ConstantSideAndReactiveFollowing) {
    auto right = std::make_shared<ReactiveValue<int>>(5);
    Relation<int> relation(3, RelationOperator::Less, right);
    EXPECT_TRUE(relation.Value());
    Raises raises(relation);
    // 3 < 5 was true; 3 < 2 and then 3 < 1 are both false, and both are raised. Unlike a
    // combination, a relation does not skip on the value it holds.
    right->SetValue(2);
    EXPECT_FALSE(relation.Value());
    right->SetValue(1);
    EXPECT_EQ(raises.values, (std::vector<bool>{false, false})) << "raised on every evaluation";

    auto left = std::make_shared<ReactiveValue<double>>(1.5);
    // The constant may also stand on the right: 1.5 >= 2.0 is false, and 2.0 >= 2.0 is true.
    Relation<double> fixedRight(left, RelationOperator::GreaterOrEqual, 2.0);
    EXPECT_FALSE(fixedRight.Value());
    left->SetValue(2.0);
    EXPECT_TRUE(fixedRight.Value());
}

TEST(Relation, UnknownOperatorKeepsTheValue) {
    engine::ScopedCapture capture;
    auto left = std::make_shared<ReactiveValue<int>>(1);
    // The value 9 names no operator. The relation logs this and stays at false; the single entry
    // shows that construction and the read of Value do not both log.
    Relation<int> relation(left, static_cast<RelationOperator>(9), 2);
    EXPECT_FALSE(relation.Value());
    ASSERT_EQ(capture->Entries().size(), 1u);
    EXPECT_EQ(capture->Entries()[0].message, "Operator '9' is not implemented");
}

TEST(RelationOperator, Characters) {
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::Equal), "=");
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::NotEqual), "\u2260");
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::LessOrEqual), "\u2264");
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::Less), "<");
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::GreaterOrEqual), "\u2265");
    EXPECT_EQ(RelationOperatorExtensions::ToChar(RelationOperator::Greater), ">");
    // A value outside the enumeration gives a question mark, so the caller still gets something to
    // print.
    EXPECT_EQ(RelationOperatorExtensions::ToChar(static_cast<RelationOperator>(6)), "?");
}
