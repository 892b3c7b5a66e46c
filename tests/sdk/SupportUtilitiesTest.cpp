/*
 * Checks three small helpers of the SDK: an object pool, a queue shared between threads and a
 * console log entry. The pool tests tell objects apart by the number their factory gave them, and
 * the queue test packs the producing thread into each item, so order can be checked without extra
 * bookkeeping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/ConcurrentQueue.h"
#include "sdk/Log.h"
#include "sdk/PoolManager.h"

namespace bw {
namespace {

// The pool chains its idle objects through the objects themselves. The link does not own what it
// points to, and the reset count shows how often the pool cleaned the object.
class Pooled : public FastPool::IPoolable {
public:
    explicit Pooled(int id) : id(id) {}
    int id;
    int resets = 0;

    IPoolable* NextInactiveObject() const override { return next; }
    void SetNextInactiveObject(IPoolable* value) override { next = value; }
    void ResetStateObject() override { ++resets; }

private:
    IPoolable* next = nullptr;
};

struct PoolFixture {
    // Declared before the pool, whose constructor already calls the factory three times and so
    // needs the counter initialized.
    int made = 0;
    FastPool::PoolManager<Pooled> pool{3, [this] { return std::make_unique<Pooled>(++made); }};
};

TEST(PoolManager, ServesWhatItMadeBeforeMakingMore) {
    PoolFixture f;
    EXPECT_EQ(f.made, 3);
    std::vector<int> ids;
    // New objects come out in the order they were made. The fourth Pop finds the pool empty and
    // makes number 4, and the total counts objects that are handed out too.
    for (int i = 0; i < 3; ++i) ids.push_back(f.pool.Pop().id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.made, 3);
    EXPECT_EQ(f.pool.Pop().id, 4);
    EXPECT_EQ(f.pool.CountObjects(), 4);
}

TEST(PoolManager, LastReturnedComesOutFirstAndWasReset) {
    PoolFixture f;
    Pooled& a = f.pool.Pop();
    Pooled& b = f.pool.Pop();
    f.pool.Push(a);
    f.pool.Push(b);
    Pooled& out = f.pool.Pop();
    EXPECT_EQ(&out, &b);
    // A round of Pop, Push and Pop resets the object once, not once for each Pop.
    EXPECT_EQ(out.resets, 1);
    EXPECT_EQ(&f.pool.Pop(), &a);
    EXPECT_THROW(FastPool::PoolManager<Pooled>(0, [] { return std::make_unique<Pooled>(0); }),
                 std::invalid_argument);
}

TEST(ConcurrentQueue, KeepsEveryItemOfManyThreadsInOrderPerThread) {
    ConcurrentQueue<int> queue;
    EXPECT_FALSE(queue.TryDequeue().has_value());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&queue, t] {
            // Item 2517 is number 517 of thread 2, so dividing by 1000 gives the thread back.
            for (int i = 0; i < 1000; ++i) queue.Enqueue(t * 1000 + i);
        });
    }
    for (auto& thread : threads) thread.join();
    // Starts at -1 so that item 0 also counts as an increase. Only the order within a thread is
    // checked, as threads may interleave freely.
    std::vector<int> last(4, -1);
    int count = 0;
    while (auto item = queue.TryDequeue()) {
        const int thread = *item / 1000;
        EXPECT_GT(*item, last[thread]);
        last[thread] = *item;
        ++count;
    }
    EXPECT_EQ(count, 4000);
}

TEST(ConsoleLog, LongMessagesAreCutToTheLimit) {
    struct Case {
        size_t length;
        size_t expected;
    } cases[] = {{0, 0}, {16382, 16382}, {16383, 16382}, {20000, 16382}};
    for (const auto& c : cases) {
        Log log{1, std::string(c.length, 'x'), "", engine::LogLevel::Error};
        EXPECT_EQ(log.GetTruncatedMessage().size(), c.expected) << c.length;
    }
    // Characters, not bytes, are counted.
    std::string text;
    for (int i = 0; i < 16383; ++i) text += "Ж";
    const Log cyrillic{1, text, "", engine::LogLevel::Error};
    // This letter takes two bytes in UTF-8, so 16382 characters are 32764 bytes; a cut by bytes
    // would keep half the text.
    EXPECT_EQ(cyrillic.GetTruncatedMessage().size(), 16382u * 2);
}

TEST(ConsoleLog, EqualsComparesMessageTraceAndType) {
    const Log a{1, "m", "t", engine::LogLevel::Warning};
    // The first field differs, 7 against 1, and is ignored by the comparison.
    EXPECT_TRUE(a.Equals({7, "m", "t", engine::LogLevel::Warning}));
    EXPECT_FALSE(a.Equals({1, "m", "u", engine::LogLevel::Warning}));
    EXPECT_FALSE(a.Equals({1, "m", "t", engine::LogLevel::Error}));
}

}  // namespace
}  // namespace bw
