/*
 * Keeps a copy of each operand's latest value and compares the copies, so a change on one side
 * does not read the other again. The public constructors delegate to the private one, which copies
 * the current values and subscribes. Each notification then refreshes its copy and calls Check,
 * which publishes the outcome.
 */
#pragma once

#include <memory>
#include <string>

#include "core/conditions/ReactiveCondition.h"
#include "core/conditions/RelationOperator.h"
#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

// Compares two values, each reactive or fixed, by the type's own ordering, and follows the reactive ones.
template <class T>
class Relation final : public ReactiveCondition {
public:
    using Side = std::shared_ptr<IReadOnlyReactive<T>>;

    // If either side is null, nothing is compared here: the value stays false until the other side
    // changes, and is then compared with a default T.
    Relation(Side left, RelationOperator op, Side right)
        : Relation(std::move(left), op, std::move(right), true) {}
    // The delegated constructor is told not to compare, since rightValue holds only its default
    // until the body fills it.
    Relation(Side left, RelationOperator op, T right) : Relation(std::move(left), op, nullptr, false) {
        rightValue = std::move(right);
        Check();
    }
    Relation(T left, RelationOperator op, Side right) : Relation(nullptr, op, std::move(right), false) {
        leftValue = std::move(left);
        Check();
    }

    const Side& Left() const { return left; }
    const Side& Right() const { return right; }
    RelationOperator Operator() const { return op; }

private:
    Relation(Side leftSide, RelationOperator op, Side rightSide, bool checkWhenBoth)
        : left(std::move(leftSide)), right(std::move(rightSide)), op(op) {
        if (left) {
            leftValue = left->Value();
            leftSubscription = left->OnChanged().Subscribe([this](const T& value) {
                leftValue = value;
                Check();
            });
        }
        if (right) {
            rightValue = right->Value();
            rightSubscription = right->OnChanged().Subscribe([this](const T& value) {
                rightValue = value;
                Check();
            });
        }
        if (checkWhenBoth && left && right) Check();
    }

    void Check() {
        // Needs only operator< from T. For 3 and 5, c is -1, so Less, LessOrEqual and NotEqual
        // give true. Values that are not ordered either way, such as a floating-point NaN against
        // a number, give 0 and count as equal.
        const int c = leftValue < rightValue ? -1 : (rightValue < leftValue ? 1 : 0);
        switch (op) {
            case RelationOperator::Equal:
                return Publish(c == 0);
            case RelationOperator::NotEqual:
                return Publish(c != 0);
            case RelationOperator::LessOrEqual:
                return Publish(c <= 0);
            case RelationOperator::Less:
                return Publish(c < 0);
            case RelationOperator::GreaterOrEqual:
                return Publish(c >= 0);
            case RelationOperator::Greater:
                return Publish(c > 0);
        }
        // Reached only by a number outside the enumeration; nothing is published, so the previous
        // value stays.
        engine::Log::Error("Operator '" + std::to_string(static_cast<int>(op)) + "' is not implemented",
                           "Relation");
    }

    Side left;
    Side right;
    RelationOperator op;
    T leftValue{};
    T rightValue{};
    // Declared after the values, so the subscriptions are destroyed before the fields their
    // handlers write.
    engine::Subscription leftSubscription;
    engine::Subscription rightSubscription;
};

}  // namespace bw
