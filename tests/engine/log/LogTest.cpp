#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/LogFormat.h"
#include "engine/log/ScopedCapture.h"

using namespace bw::engine;

TEST(Log, CaptureKeepsLevelsContextAndExactTexts) {
    ScopedCapture capture;
    Log::Info("loaded 3 slots", "Storage");
    Log::Warning("slow reply");
    Log::Error("Pay Hard is not available", "TradeController");
    Log::Assert(true, "never logged");
    Log::Assert(false, "index in range");

    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, LogLevel::Information);
    EXPECT_EQ(entries[0].context, "Storage");
    EXPECT_EQ(entries[2].message, "Pay Hard is not available");
    EXPECT_EQ(entries[3].level, LogLevel::Assertion);
    EXPECT_EQ(FormatLogLine(entries[2]), "[error] TradeController: Pay Hard is not available");
}

TEST(Log, ExceptionsCarryTypeMessageAndStack) {
    ScopedCapture capture;
    try {
        throw std::out_of_range("slot index 7");
    } catch (...) {
        Log::Exception(std::current_exception(), "Loop");
    }
    try {
        throw 42;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    EXPECT_EQ(entries[0].exceptionType, "std::out_of_range");
    EXPECT_EQ(entries[0].message, "slot index 7");
    EXPECT_FALSE(entries[0].stack.empty());
    EXPECT_EQ(entries[1].exceptionType, "int");
}
