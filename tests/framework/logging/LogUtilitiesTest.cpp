/*
 * Checks the message, level and context of the entries written by BatchLog and DebugLog, read back
 * through the ScopedCapture in the fixture. A BatchLog gathers its text and writes it when it is
 * disposed or leaves its scope, so the tests close a batch before they look at the entries.
 * DebugLog::Return writes an entry and passes its first argument through as the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/TestIds.h"
#include "framework/logging/BatchLog.h"
#include "framework/logging/DebugLog.h"

namespace bw {
namespace {

using engine::LogLevel;

struct Plain {};

class LogUtilitiesTest : public testing::Test {
protected:
    LogUtilitiesTest() { test::RegisterTestIds(); }
    engine::ScopedCapture log;
};

TEST_F(LogUtilitiesTest, BatchOfAnEngineObjectIsPrefixedAndPointsAtIt) {
    engine::AssetDatabase assets(std::string(BW_TEST_FIXTURES_DIR) + "/content",
                                 engine::TypeRegistry::Shared());
    auto ids = assets.Load<test::TestIds>("Test/Ids/TestIds");
    ASSERT_NE(ids, nullptr);
    {
        BatchLog batch(*ids);
        // LogLine fills its placeholders and ends the line, while Log adds a space after its text,
        // which is why the expected message ends in one. Without arguments the braces are not
        // treated as a placeholder.
        batch.LogLine("Unknown unit {0}", "x").Log("{braces}");
    }
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Information);
    EXPECT_EQ(entries[0].message, "TestIds[TestIds]: Unknown unit x\n{braces} ");
    EXPECT_EQ(entries[0].context, "Test/Ids/TestIds");
}

TEST_F(LogUtilitiesTest, BatchOfAPlainObjectAlwaysWritesAndOneWithoutSourceOnlyWithText) {
    { BatchLog batch{Plain{}}; }
    { BatchLog empty; }
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "Plain: ");
    // A plain object gives the prefix its type name but has no asset path to point at.
    EXPECT_EQ(entries[0].context, "");
}

TEST_F(LogUtilitiesTest, LevelOnlyRisesUnlessForced) {
    BatchLog batch;
    EXPECT_EQ(batch.As(LogType::Log).Type(), LogType::Log);
    // As compares priorities and keeps the higher level, so Error survives a later Warning.
    // Passing true skips the comparison and can lower the level.
    EXPECT_EQ(batch.As(LogType::Warning).As(LogType::Error).Type(), LogType::Error);
    EXPECT_EQ(batch.As(LogType::Warning).Type(), LogType::Error);
    EXPECT_EQ(batch.As(LogType::Warning, true).Type(), LogType::Warning);
    EXPECT_EQ(batch.As(LogType::Exception).Type(), LogType::Exception);
    const auto unknown = static_cast<LogType>(9);
    // A value outside the enumeration gets priority 5, high enough that a following Exception does
    // not replace it.
    EXPECT_EQ(BatchLog::LogPriority(unknown), 5);
    EXPECT_EQ(batch.As(unknown).As(LogType::Exception).Type(), unknown);
    // The level has to be forced, because the unknown one set above outranks Error. Dispose keeps
    // the text, so the second call writes the same entry again.
    batch.As(LogType::Error, true).Log("twice");
    batch.Dispose();
    batch.Dispose();
    EXPECT_EQ(log->Count(LogLevel::Error, "twice"), 2u);
}

TEST_F(LogUtilitiesTest, ReturnLogsAndHandsBackTheResult) {
    EXPECT_FALSE(
        DebugLog::Return(false, LogType::Error, "{0}::{1} is not implemented", "InteractionMode", 7));
    const Plain notAnEngineObject;
    // Unlike in BatchLog, a source that is not an engine object adds no type name here. With no
    // level given, the entry is written as Information.
    EXPECT_EQ(DebugLog::Return(42, notAnEngineObject, "plain {0}", 1), 42);
    EXPECT_EQ(DebugLog::Return(std::string("x"), "no args"), "x");
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].message, "InteractionMode::7 is not implemented");
    EXPECT_EQ(entries[1].level, LogLevel::Information);
    EXPECT_EQ(entries[1].message, "plain 1");
    EXPECT_EQ(entries[1].context, "");
}

}  // namespace
}  // namespace bw
