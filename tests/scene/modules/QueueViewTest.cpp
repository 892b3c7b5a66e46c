/*
 * Checks how a line of waiting holders numbers its tickets and places them along a curve through
 * its anchors. A retained ticket joins at the end; each frame the line sorts the tickets by index
 * plus weight and renumbers them, and a ticket's position follows from its index. Tickets belong
 * to the holder, so they may be given back in any order and may even outlive the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/objects/World.h"
#include "scene/modules/ObjectAnchor.h"
#include "scene/modules/QueueView.h"
#include "support/LoopFixture.h"

namespace bw::test {
namespace {

class QueueViewTest : public testing::Test, public LoopFixture {
protected:
    QueueViewTest() {
        for (glm::vec3 at : {glm::vec3{0, 0, 0}, glm::vec3{0, 0, 4}, glm::vec3{4, 0, 8}}) {
            auto& anchor = world.CreateObject("Anchor", &lineObject);
            anchor.GetTransform().SetPosition(at);
            queue.line.emplace_back(anchor);
        }
        // A ticket stands at index / 4 of the curve, so index 2 is halfway along it. The line is
        // activated last, with its anchors and capacity in place.
        queue.lineCapacity = 4;
        lineObject.SetActive(true);
    }

    // The point of an independent curve through the same anchors.
    glm::vec3 Expected(float t) const {
        std::vector<Curve::AnchorRef> anchors;
        // Fresh anchors are built on every call, so nothing the queue has computed enters the
        // expected point.
        for (const auto& anchor : queue.line) anchors.push_back(std::make_shared<ObjectAnchor>(anchor));
        return Curve(anchors).At(t);
    }

    // A slot whose ticket was released gives -1, which keeps the others at their own positions in
    // the result.
    std::vector<int32_t> Indexes(const std::vector<std::unique_ptr<IQueueTicket>>& tickets) const {
        std::vector<int32_t> indexes;
        for (const auto& ticket : tickets) indexes.push_back(ticket ? ticket->Index().Value() : -1);
        return indexes;
    }

    // Hands the object back so that it can be switched off inside a member initialiser, before the
    // queue component is added to it.
    static engine::SceneObject& Inactive(engine::SceneObject& object) {
        object.SetActive(false);
        return object;
    }

    engine::World world{loop};
    // Configured before it awakes.
    engine::SceneObject& lineObject = Inactive(world.CreateObject("Line"));
    QueueView& queue = lineObject.AddComponent<QueueView>();
};

TEST_F(QueueViewTest, TicketsStandAtTheirShareOfTheLineAndPastItsCapacityAtTheLastAnchor) {
    std::vector<std::unique_ptr<IQueueTicket>> tickets;
    int changes = 0;
    auto counting = queue.OnChanged.Subscribe([&] { ++changes; });
    // Equal weights leave the tickets in the order they were retained.
    for (int i = 0; i < 5; ++i) tickets.push_back(queue.RetainTicket([] { return 0.0f; }));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(Indexes(tickets), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 expected = Expected(static_cast<float>(i) / 4);
        EXPECT_NEAR(glm::length(tickets[static_cast<size_t>(i)]->WorldPosition() - expected), 0, 1e-5) << i;
    }
    // The fifth ticket has index 4, and 4 / 4 = 1 is the end of the curve, where the last anchor
    // stands.
    EXPECT_NEAR(glm::length(tickets[4]->WorldPosition() - glm::vec3(4, 0, 8)), 0, 1e-5);
}

// The sort key is index + weight, and smaller keys go first. For weights 2.5, 1.6 and 0 the keys
// are 2.5, 2.6 and 2, so the third ticket leads, followed by the first and the second: their new
// indexes are 1, 2, 0. Equal keys, such as 0 + 1 and 1 + 0, keep their order. A weight that is not
// a number counts as 0, since comparing it would leave the sort without a valid order.
struct SortCase {
    const char* name;
    std::vector<float> weights;
    std::vector<int32_t> after;  // each ticket's index after one frame
};

class QueueSorting : public QueueViewTest, public testing::WithParamInterface<SortCase> {};

TEST_P(QueueSorting, ReordersTicketsByIndexPlusWeightEveryFrame) {
    // The weight functions refer to this copy, so it is declared before the tickets and outlives
    // them.
    std::vector<float> weights = GetParam().weights;
    std::vector<std::unique_ptr<IQueueTicket>> tickets;
    for (size_t i = 0; i < weights.size(); ++i)
        tickets.push_back(queue.RetainTicket([&weights, i] { return weights[i]; }));
    Frame();
    EXPECT_EQ(Indexes(tickets), GetParam().after);
    for (const auto& ticket : tickets) {
        // The place must match the new index within the same frame, not just the number.
        const float t = static_cast<float>(ticket->Index().Value()) / 4;
        EXPECT_NEAR(glm::length(ticket->WorldPosition() - Expected(t)), 0, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, QueueSorting,
    testing::Values(SortCase{"FarHolderIsOvertaken", {3, 0.5f}, {1, 0}},
                    SortCase{"CloseHoldersKeepTheirOrder", {0.2f, 0.4f}, {0, 1}},
                    SortCase{"EqualKeysKeepTheLineOrder", {1, 0}, {0, 1}},
                    SortCase{"AWeightThatIsNotANumberCountsAsNone", {NAN, 0.5f, NAN}, {0, 1, 2}},
                    SortCase{"ThirdOvertakesTwo", {2.5f, 1.6f, 0}, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueViewTest, ReturningTheHeadMovesEveryOtherTicketUpWithinAFrame) {
    std::vector<std::unique_ptr<IQueueTicket>> tickets;
    // A ticket may come without a weight function; it then sorts as if its weight were 0.
    for (int i = 0; i < 3; ++i) tickets.push_back(queue.RetainTicket(nullptr));
    tickets[0]->Dispose();
    // The count falls at the moment of disposal, while the new indexes are checked after the next
    // frame.
    EXPECT_EQ(queue.TicketCount(), 2u);
    tickets[0].reset();
    Frame();
    EXPECT_EQ(Indexes(tickets), (std::vector<int32_t>{-1, 0, 1}));

    // Destroying a ticket returns it too; an empty line stops and a new ticket
    // starts it again.
    tickets[1].reset();
    tickets[2].reset();
    // Time for the emptied line to stop, so that the next ticket has to start it anew.
    Frames(2);
    auto late = queue.RetainTicket(nullptr);
    auto later = queue.RetainTicket([] { return 5.0f; });
    auto last = queue.RetainTicket(nullptr);
    Frame();
    // The keys are 0, 1 + 5 = 6 and 2, so the last ticket passes the heavy one.
    EXPECT_EQ(later->Index().Value(), 2);
    EXPECT_EQ(last->Index().Value(), 1);
}

TEST_F(QueueViewTest, TicketsOutlivingTheirLineAreSafe) {
    auto ticket = queue.RetainTicket(nullptr);
    auto second = queue.RetainTicket(nullptr);
    Frame();
    const glm::vec3 place = ticket->WorldPosition();
    world.Destroy(lineObject);
    Frame();
    // Without its line the ticket keeps the place it had, and giving it back neither reaches the line
    // nor renumbers the tickets that are left.
    int renumbered = 0;
    // If the line were still at work, giving back the head would move this ticket from 1 to 0 and
    // be counted.
    auto counting = second->Index().OnChanged().Subscribe([&](const int32_t&) { ++renumbered; });
    EXPECT_EQ(ticket->Index().Value(), 0);
    EXPECT_NEAR(glm::length(ticket->WorldPosition() - place), 0, 1e-5);
    ticket->Dispose();
    ticket.reset();
    Frames(2);
    EXPECT_EQ(renumbered, 0);
    EXPECT_EQ(second->Index().Value(), 1);
}

}  // namespace
}  // namespace bw::test
