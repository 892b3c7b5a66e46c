/*
 * Sends notes through two kinds of messenger and checks who receives them, in what order and what
 * stays behind. The broadcast messenger hands a message to the receivers present at that moment
 * and keeps nothing, while the strict one holds a message until a consumer returns true for it.
 * Sending offers a message to the registered consumers, and adding a consumer offers it the
 * waiting ones. Screen plays both roles and records what reached it; its lifetime can be ended
 * early to act as a destroyed receiver.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/messages/StrictMessenger.h"
#include "engine/log/ScopedCapture.h"

using namespace bw;
using engine::LogLevel;

namespace {

// ToString supplies the text that the messengers put in their log lines, such as "Note fine".
struct Note {
    std::string text;
    std::string ToString() const { return "Note " + text; }
};

// A receiver with a life of its own, as a scene component has.
struct Screen {
    std::vector<std::string> seen;
    // The answer Consume gives: false declines the message, which then waits unless another
    // consumer takes it.
    bool takes = true;
    engine::Lifetime life;
    // Gives the messenger a reference to the receiver's lifetime. A test can end that lifetime
    // while the object still exists, and so can still read seen afterwards.
    engine::LifetimeRef Life() const { return life.Ref(); }
    void Receive(const Note& note) { seen.push_back(note.text); }
    bool Consume(const Note& note) {
        seen.push_back(note.text);
        return takes;
    }
};

TEST(BroadcastMessengerTest, EveryReceiverGetsEveryMessageAndAThrowingOneIsLogged) {
    engine::ScopedCapture log;
    BroadcastMessenger<Note> messenger;
    // Sent with no receiver and not kept: first, added below, does not get it.
    messenger.Send({"nobody"});
    Screen first;
    Screen second;
    messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(first));
    // The same object and method a second time counts as one registration; first sees "fine" once.
    messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(first));
    // Stands between the two screens, so second gets the message only if the delivery goes on
    // after the throw.
    messenger.Listen([](const Note&) { throw std::runtime_error("toast failed"); });
    messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(second));
    messenger.Send({"fine"});
    EXPECT_EQ(first.seen, std::vector<std::string>{"fine"});
    EXPECT_EQ(second.seen, std::vector<std::string>{"fine"});
    // One failure leaves two entries: an error with the exception's type and the message, and the
    // exception's own text.
    EXPECT_EQ(log->Count(LogLevel::Error, "Exception std::runtime_error occured while delivering Note fine"),
              1u);
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "toast failed"));

    // A newly built delegate is enough to forget a receiver, because it is matched by object and
    // method.
    messenger.Forget(MessageReceive<Note>::Of<&Screen::Receive>(first));
    messenger.Send({"later"});
    EXPECT_EQ(first.seen, std::vector<std::string>{"fine"});
    EXPECT_EQ(second.seen, (std::vector<std::string>{"fine", "later"}));
}

TEST(BroadcastMessengerTest, ADestroyedReceiverIsDroppedAndChangesDuringADeliveryCountFromTheNext) {
    BroadcastMessenger<Note> messenger;
    Screen gone;
    Screen late;
    Screen removed;
    messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(gone));
    // Changes the receiver list in the middle of a delivery. The delivery under way keeps to the
    // receivers it began with, so removed still gets "one" and late does not.
    messenger.Listen([&](const Note&) {
        messenger.Forget(MessageReceive<Note>::Of<&Screen::Receive>(removed));
        messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(late));
    });
    messenger.Listen(MessageReceive<Note>::Of<&Screen::Receive>(removed));
    gone.life.End();
    messenger.Send({"one"});
    EXPECT_TRUE(gone.seen.empty());
    EXPECT_EQ(removed.seen, std::vector<std::string>{"one"});
    EXPECT_TRUE(late.seen.empty());
    // The lambda and late remain: gone was dropped because its lifetime ended, and removed was
    // forgotten.
    EXPECT_EQ(messenger.ReceiverCount(), 2u);
    // The lambda runs again here; its Forget finds nothing and its Listen repeats a registration,
    // so late gets "two" once.
    messenger.Send({"two"});
    EXPECT_EQ(late.seen, std::vector<std::string>{"two"});
}

TEST(StrictMessengerTest, AWaitingMessageIsTakenByTheFirstConsumerOnly) {
    StrictMessenger<Note> messenger;
    messenger.Send({"reward"});
    EXPECT_EQ(messenger.PendingCount(), 1u);
    Screen first;
    Screen second;
    // Listen itself delivers what waits, before it returns. First takes the message, so nothing is
    // left when second is added.
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(first));
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(second));
    EXPECT_EQ(first.seen, std::vector<std::string>{"reward"});
    EXPECT_TRUE(second.seen.empty());
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

// Differs from a waiting message, which is offered to one new consumer at a time: a sent message
// goes to all three screens, and one acceptance is enough to keep it from waiting.
TEST(StrictMessengerTest, EveryLiveConsumerIsOfferedASentMessage) {
    StrictMessenger<Note> messenger;
    Screen declines;
    Screen shop;
    Screen rewards;
    declines.takes = false;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(declines));
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(shop));
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(rewards));
    messenger.Send({"offer"});
    // The consumers decide between them: each is asked, also after one has taken it.
    EXPECT_EQ(declines.seen, std::vector<std::string>{"offer"});
    EXPECT_EQ(shop.seen, std::vector<std::string>{"offer"});
    EXPECT_EQ(rewards.seen, std::vector<std::string>{"offer"});
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST(StrictMessengerTest, AMessageThatNobodyTakesWaitsForTheNextConsumer) {
    StrictMessenger<Note> messenger;
    Screen declines;
    declines.takes = false;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(declines));
    messenger.Send({"a"});
    messenger.Send({"b"});
    EXPECT_EQ(messenger.PendingCount(), 2u);
    Screen takes;
    // The new consumer gets the waiting messages in the order they were sent.
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(takes));
    EXPECT_EQ(takes.seen, (std::vector<std::string>{"a", "b"}));
    // Only the new consumer was asked.
    EXPECT_EQ(declines.seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST(StrictMessengerTest, AFailingDeliveryIsLoggedAndTheQueueGoesOn) {
    engine::ScopedCapture log;
    StrictMessenger<Note> messenger;
    messenger.Send({"broken"});
    messenger.Send({"fine"});
    std::vector<std::string> taken;
    // Both messages wait when this consumer is added. It throws on the first, which goes back to
    // waiting, and the second is still offered and taken.
    messenger.Listen([&](const Note& note) {
        if (note.text == "broken") throw std::runtime_error("no deliverer");
        taken.push_back(note.text);
        return true;
    });
    EXPECT_EQ(taken, std::vector<std::string>{"fine"});
    EXPECT_EQ(log->Count(LogLevel::Error, "Exception std::runtime_error occured while handling Note broken"),
              1u);
    EXPECT_EQ(messenger.PendingCount(), 1u);

    // A later consumer still gets it.
    Screen later;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(later));
    EXPECT_EQ(later.seen, std::vector<std::string>{"broken"});
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST(StrictMessengerTest, AMessageThatKeepsFailingStillWaits) {
    engine::ScopedCapture log;
    StrictMessenger<Note> messenger;
    auto failing = [](const Note&) -> bool { throw std::runtime_error("no deliverer"); };
    messenger.Listen(failing);
    messenger.Send({"paid"});
    // The log wording tells the two paths apart: "delivering" for a failure during Send,
    // "handling" for one while a new consumer is given the waiting messages.
    EXPECT_EQ(log->Count(LogLevel::Error, "Exception std::runtime_error occured while delivering Note paid"),
              1u);
    // Each Listen offers the message just to the consumer being added, so five attempts give five
    // entries. A failure does not use up the message, however often it happens.
    for (int attempt = 0; attempt < 5; ++attempt) messenger.Listen(failing);
    EXPECT_EQ(log->Count(LogLevel::Error, "Exception std::runtime_error occured while handling Note paid"),
              5u);
    EXPECT_EQ(messenger.PendingCount(), 1u);
    Screen later;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(later));
    EXPECT_EQ(later.seen, std::vector<std::string>{"paid"});
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST(StrictMessengerTest, AConsumerMaySendWhileItTakesAMessage) {
    StrictMessenger<Note> messenger;
    std::vector<std::string> taken;
    messenger.Send({"complex"});
    // The consumer records the note before it sends the parts, so "complex" comes first in taken.
    messenger.Listen([&](const Note& note) {
        taken.push_back(note.text);
        if (note.text == "complex") {
            messenger.Send({"part 1"});
            messenger.Send({"part 2"});
        }
        return true;
    });
    EXPECT_EQ(taken, (std::vector<std::string>{"complex", "part 1", "part 2"}));
    // The same from a delivery in progress, with other consumers behind the one that takes it.
    Screen behind;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(behind));
    messenger.Send({"complex"});
    EXPECT_EQ(taken,
              (std::vector<std::string>{"complex", "part 1", "part 2", "complex", "part 1", "part 2"}));
    // The sends inside the consumer finish before the outer delivery moves on: behind gets both
    // parts first, and "complex" when the outer delivery reaches it.
    EXPECT_EQ(behind.seen, (std::vector<std::string>{"part 1", "part 2", "complex"}));
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST(StrictMessengerTest, ADestroyedConsumerIsNotAskedAndAForgottenOneIsGone) {
    StrictMessenger<Note> messenger;
    Screen gone;
    Screen forgotten;
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(gone));
    messenger.Listen(MessageConsume<Note>::Of<&Screen::Consume>(forgotten));
    gone.life.End();
    messenger.Forget(MessageConsume<Note>::Of<&Screen::Consume>(forgotten));
    messenger.Send({"x"});
    EXPECT_TRUE(gone.seen.empty());
    EXPECT_TRUE(forgotten.seen.empty());
    // With one consumer ended and the other forgotten, nobody is asked, so the message waits as if
    // no one had ever listened.
    EXPECT_EQ(messenger.PendingCount(), 1u);
    EXPECT_EQ(messenger.ConsumerCount(), 0u);
}

}  // namespace
