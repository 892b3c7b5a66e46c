/*
 * Sends messages and exceptions through the global Log and checks what its sinks receive and how
 * entries are formatted. A ScopedCapture collects entries in memory for comparison, while a file
 * log and a console sink take the same three lines side by side to show where they differ. The
 * formatting functions are also called directly with fixed times, because the times of logged
 * lines vary from run to run.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ConsoleSink.h"
#include "engine/log/LogFormat.h"
#include "engine/log/ScopedCapture.h"
#include "engine/log/ScopedFileLog.h"
#include "support/TempFolder.h"

using namespace bw::engine;

namespace {

// Whether a line begins with a UTC time to the millisecond and a blank: "2026-12-30T17:55:38.065Z ".
bool BeginsWithUtcTime(const std::string& line) {
    // A 'd' takes any digit and every other character stands for itself. The form is 25 characters
    // long, the blank included.
    const std::string_view form = "dddd-dd-ddTdd:dd:dd.dddZ ";
    if (line.size() < form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const char c = line[i];
        // The cast is needed because isdigit is undefined for negative char values.
        if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != form[i]) return false;
    }
    return true;
}

}  // namespace

TEST(Log, CaptureKeepsLevelsContextAndExactTexts) {
    ScopedCapture capture;
    Log::Info("loaded 3 slots", "Storage");
    Log::Warning("slow reply");
    Log::Error("Pay Hard is not available", "TradeController");
    // An assertion that holds leaves no entry, so the five calls give four.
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
        // An int has no what() to ask, yet the entry must still name the thrown type.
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

TEST(Log, FileLinesCarryTheUtcTimeToTheMillisecondAndTheLevel) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        system_clock::time_point time;
        const char* text;
    };
    // 1798653338065 ms is 1798653338 s and 65 ms, so the fraction needs its leading zero: .065.
    // For -1 ms the time has to be rounded down to the second before 1970 with 999 ms left;
    // rounding toward zero would give the wrong second and a negative rest.
    const Case cases[] = {
        {"an afternoon", system_clock::time_point(milliseconds(1798653338065)), "2026-12-30T17:55:38.065Z"},
        {"a whole second", system_clock::time_point(seconds(1798653338)), "2026-12-30T17:55:38.000Z"},
        {"the last millisecond before 1970", system_clock::time_point(milliseconds(-1)),
         "1969-12-31T23:59:59.999Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatUtcMilliseconds(c.time), c.text) << c.name;

    LogEntry entry{LogLevel::Debug, "2 slots are saved", "LocalDistributor", {}, {}, cases[0].time};
    EXPECT_EQ(FormatLogFileLine(entry),
              "2026-12-30T17:55:38.065Z [debug] LocalDistributor: 2 slots are saved");
}

// Every line written through the log reaches the file with its time and level; the console leaves the
// debug lines out.
TEST(Log, TheFileKeepsDebugLinesWithTheirTimeAndTheConsoleDoesNot) {
    bw::test::TempFolder folder;
    const auto file = folder.Path() / "run.log";
    // Stands in for the console, so that what the sink prints can be read back.
    std::FILE* console = std::tmpfile();
    ASSERT_NE(console, nullptr);
    {
        // The inner scope ends the file log before the file is read.
        ScopedFileLog log(file);
        auto consoleSink = std::make_shared<ConsoleSink>(console);
        Log::AddSink(consoleSink);
        Log::Info("starts", "GameHost");
        Log::Debug("1 slots are saved", "LocalDistributor");
        Log::Error("Pay Hard is not available");
        // Taken out before the stream is closed below, or later messages would be written to a
        // closed file.
        Log::RemoveSink(consoleSink);
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const char* expected[] = {"[info] GameHost: starts", "[debug] LocalDistributor: 1 slots are saved",
                              "[error] Pay Hard is not available"};
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(BeginsWithUtcTime(lines[i])) << lines[i];
        // Skips the 25 characters of time and blank; the assertion above guarantees that the line
        // is at least that long.
        EXPECT_EQ(lines[i].substr(25), expected[i]);
    }

    // C requires repositioning between writing a stream and reading it, and rewind also returns to
    // the start.
    std::rewind(console);
    std::string shown;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(console)) != EOF;) shown += static_cast<char>(c);
    std::fclose(console);
    EXPECT_EQ(shown, "[info] GameHost: starts\n[error] Pay Hard is not available\n");
}
