/*
 * Runs a list of shared reactive texts through its changes and checks which events are raised, in
 * which order, and what a listener reads from the list meanwhile. Record subscribes to five events
 * of the list and turns each raise into a line of an EventLog, which the tests compare with
 * literal lines. The table test gives each row a fresh list and log; the later tests cover refused
 * indices, binary search, untyped access and a listener that changes the list during a raise.
 * Items are shared pointers, so tests can tell the same item from another one with equal text.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventLog.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"

using namespace bw;
using bw::test::EventLog;

namespace {

using Text = ReactiveValue<std::string>;
using TextList = ReactiveList<Text>;

std::shared_ptr<Text> Make(const std::string& text) {
    return std::make_shared<Text>(text);
}

std::string Contents(const TextList& list) {
    std::string joined = "[";
    // The opening bracket alone has size 1, so the first item gets no comma: a and b give "[a" and
    // then "[a,b".
    for (const auto& item : list) joined += (joined.size() > 1 ? "," : "") + item->Value();
    return joined + "]";
}

// Records every event of the list with the contents that the listener sees.
void Record(TextList& list, EventLog& log) {
    // The listeners hold the list and the log by reference, so both must still exist whenever the
    // list raises. The two events without an index also log the contents, which shows whether the
    // change was already complete.
    list.OnItemAdded().AddListener(
        [&](const TextList::Item& item) { log.Add("OnItemAdded", item->Value(), Contents(list)); });
    list.OnItemAddedAt().AddListener(
        [&](int32_t index, const TextList::Item& item) { log.Add("OnItemAddedAt", index, item->Value()); });
    list.OnItemRemoved().AddListener(
        [&](const TextList::Item& item) { log.Add("OnItemRemoved", item->Value(), Contents(list)); });
    list.OnItemRemovedAt().AddListener(
        [&](int32_t index, const TextList::Item& item) { log.Add("OnItemRemovedAt", index, item->Value()); });
    list.OnChanged().AddListener([&](const TextList::Data&) { log.Add("OnChanged", Contents(list)); });
}

// One row of the table. The change is a function so that it can look up items of the list it is
// given, such as l[1], and hold expectations of its own. An empty events vector means that nothing
// may be raised.
struct ListCase {
    const char* name;
    std::vector<std::string> initial;
    std::function<void(TextList&)> change;
    std::vector<std::string> events;
};

}  // namespace

// Compares the whole sequence of events, so a missing, extra or misplaced event fails the row.
TEST(ReactiveList, EachChangeIsCompleteBeforeItsEventsAndOnChangedComesLast) {
    const auto c = Make("c");
    // Rules the rows fix: Clear reports the positions from before the change (0, 1) although the
    // list already reads empty. A write of the whole value reports the new items as added but
    // raises no removal for the old ones. Remove looks for the same object, not for equal text.
    // Clear, AddRange and Sort raise OnChanged even when they have nothing to alter, while a
    // change inside an item does not reach the list's events.
    const std::vector<ListCase> cases = {
        {"Add",
         {"a", "b"},
         [](TextList& l) { l.Add(Make("x")); },
         {"OnItemAdded(x, [a,b,x])", "OnItemAddedAt(2, x)", "OnChanged([a,b,x])"}},
        {"Insert",
         {"a", "b"},
         [](TextList& l) { l.Insert(0, Make("x")); },
         {"OnItemAdded(x, [x,a,b])", "OnItemAddedAt(0, x)", "OnChanged([x,a,b])"}},
        {"AddRange",
         {"a"},
         [](TextList& l) {
             // Both items are stored before the first event, so the listener told of x already
             // reads [a,x,y]. Their indices go on from the old size of 1: x gets 1 and y gets 2.
             l.AddRange(std::vector{Make("x"), Make("y")});
         },
         {"OnItemAdded(x, [a,x,y])", "OnItemAddedAt(1, x)", "OnItemAdded(y, [a,x,y])", "OnItemAddedAt(2, y)",
          "OnChanged([a,x,y])"}},
        {"AddRange of nothing", {"a"}, [](TextList& l) { l.AddRange(TextList::Data{}); }, {"OnChanged([a])"}},
        {"Clear",
         {"a", "b"},
         [](TextList& l) { l.Clear(); },
         {"OnItemRemoved(a, [])", "OnItemRemovedAt(0, a)", "OnItemRemoved(b, [])", "OnItemRemovedAt(1, b)",
          "OnChanged([])"}},
        {"Clear of an empty list", {}, [](TextList& l) { l.Clear(); }, {"OnChanged([])"}},
        {"RemoveAt",
         {"a", "b"},
         [](TextList& l) { l.RemoveAt(0); },
         {"OnItemRemoved(a, [b])", "OnItemRemovedAt(0, a)", "OnChanged([b])"}},
        {"Remove",
         {"a", "b"},
         [](TextList& l) { EXPECT_TRUE(l.Remove(l[1])); },
         {"OnItemRemoved(b, [a])", "OnItemRemovedAt(1, b)", "OnChanged([a])"}},
        {"Remove of an equal text that is not held",
         {"a"},
         [](TextList& l) { EXPECT_FALSE(l.Remove(Make("a"))); },
         {}},
        {"indexer write of the same item", {"a"}, [](TextList& l) { l.Set(0, l[0]); }, {"OnChanged([a])"}},
        {"Sort of a sorted list", {"a", "b"}, [](TextList& l) { l.Sort(); }, {"OnChanged([a,b])"}},
        {"Sort", {"b", "c", "a"}, [](TextList& l) { l.Sort(); }, {"OnChanged([a,b,c])"}},
        {"Value write",
         {"a", "b"},
         [c](TextList& l) { l.SetValue({c}); },
         {"OnItemAdded(c, [c])", "OnItemAddedAt(0, c)", "OnChanged([c])"}},
        {"Value write with its own contents",
         {"a"},
         [](TextList& l) { l.SetValue(l.Value()); },
         {"OnItemAdded(a, [a])", "OnItemAddedAt(0, a)", "OnChanged([a])"}},
        {"change inside an item", {"a"}, [](TextList& l) { l[0]->SetValue("z"); }, {}},
    };
    for (const auto& testCase : cases) {
        // Puts the row's name into a failure message, since the rows share the same assertion.
        SCOPED_TRACE(testCase.name);
        TextList::Data initial;
        for (const auto& text : testCase.initial) initial.push_back(Make(text));
        TextList list(initial);
        EventLog log;
        // Subscribed after construction, so the log holds only what the change raises.
        Record(list, log);
        testCase.change(list);
        EXPECT_EQ(log.Take(), testCase.events);
    }
}

// With one item, 1 is already out of range for removing and reading, and 2 lies beyond the end for
// inserting. A negative index is refused as well.
TEST(ReactiveList, IndexOutsideTheListIsRefusedBeforeAnyChange) {
    TextList list({Make("a")});
    EventLog log;
    Record(list, log);
    EXPECT_THROW(list.Insert(2, Make("x")), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.Set(-1, Make("x")), std::out_of_range);
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_EQ(Contents(list), "[a]");
    // Together with the unchanged contents this shows that each call threw before it stored or
    // raised anything.
    EXPECT_TRUE(log.Lines().empty());
}

// A missing item is reported as the bitwise complement of the index where it belongs. Unlike a
// minus sign, this keeps even insertion point 0 negative, as ~0 is -1.
TEST(ReactiveList, BinarySearchGivesTheInsertionPointAsComplement) {
    TextList list({Make("b"), Make("d")});
    EXPECT_EQ(list.BinarySearch(Make("d")), 1);
    // c belongs between b at 0 and d at 1, so the result is ~1, which is -2, and ~missing gives 1
    // again.
    const int32_t missing = list.BinarySearch(Make("c"));
    // Stops the test here on a result of 0 or more, because its complement would be a negative
    // index for Insert.
    ASSERT_LT(missing, 0);
    list.Insert(~missing, Make("c"));
    EXPECT_EQ(Contents(list), "[b,c,d]");
    auto descending = [](const TextList::Item& a, const TextList::Item& b) {
        return a->Value() > b->Value();
    };
    list.Sort(descending);
    EXPECT_EQ(Contents(list), "[d,c,b]");
    // The search has to use the order the list was sorted by. In [d,c,b] descending, a belongs
    // after the last item, at 3.
    EXPECT_EQ(list.BinarySearch(Make("a"), descending), ~3);
}

// Untyped values that are not items are logged and leave the list alone instead of throwing.
TEST(ReactiveList, UntypedEntryPointsLogWhatIsNotAnItem) {
    engine::ScopedCapture capture;
    TextList list;
    EventLog log;
    Record(list, log);
    EXPECT_EQ(list.AddUntyped(std::any()), -1);
    EXPECT_EQ(list.AddUntyped(std::any(std::string("x"))), -1);
    // The any holds the right type but a null item, which is refused too. The list is still empty
    // here, so index 0 does not exist either, yet the call logs and does not throw.
    list.SetUntyped(0, std::any(TextList::Item()));
    // An accepted item returns its index, here 0, and raises the same events as a typed Add.
    EXPECT_EQ(list.AddUntyped(std::any(Make("a"))), 0);
    EXPECT_FALSE(list.ContainsUntyped(std::any(3)));
    EXPECT_EQ(list.Count(), 1);
    const auto entries = capture->Entries();
    // Two refused adds and one refused set. The question about the integer 3 is just answered with
    // false and logs nothing.
    ASSERT_EQ(entries.size(), 3u);
    // An empty any prints as empty text, which leaves two spaces in a row. The null item in the
    // third message does the same.
    EXPECT_EQ(entries[0].message, "Adding  to " + TypeName<TextList>());
    EXPECT_EQ(entries[1].message, "Adding x to " + TypeName<TextList>());
    EXPECT_EQ(entries[2].message, "Setting  to " + TypeName<TextList>() + "[0]");
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"OnItemAdded(a, [a])", "OnItemAddedAt(0, a)", "OnChanged([a])"}));
    // Replacing the whole value is stricter than the calls for single items: a wrong type throws.
    EXPECT_THROW(list.SetUntypedValue(std::any(3)), std::bad_any_cast);
}

// A listener may remove items while AddRange is still raising. The walk has to check the current
// size as it goes, or it would read past the end.
TEST(ReactiveList, ListenerThatShrinksTheListEndsTheRangeWalk) {
    TextList list;
    EventLog log;
    list.OnItemAddedAt().AddListener([&](int32_t index, const TextList::Item& item) {
        log.Add("added", index, item->Value());
        // On the event for x the list is [x,y], so Count() - 1 is 1 and y goes. The walk then
        // finds no item at 1 and ends without an event for y.
        if (index == 0) list.RemoveAt(list.Count() - 1);
    });
    list.AddRange(std::vector{Make("x"), Make("y")});
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"added(0, x)"}));
    EXPECT_EQ(Contents(list), "[x]");
}
