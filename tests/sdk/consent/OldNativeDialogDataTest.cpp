/*
 * Checks the reader of the older consent answers, which takes a JSON object whose fields are all
 * texts. What cannot be read gives no value and a warning in the log.
 */
#include "sdk/consent/OldNativeDialogData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

TEST(OldNativeDialogData, ReadsTheThreeTextsOfTheOlderFormatAndRefusesAnythingElseWithALogLine) {
    const auto data =
        OldNativeDialogData::Parse(R"({"showPersonalized":"true","isEuUser":"false","userAge":"17"})");
    ASSERT_TRUE(data);
    // The values stay texts: "true" and "17" are not converted.
    EXPECT_EQ(data->showPersonalized, "true");
    EXPECT_EQ(data->isEuUser, "false");
    EXPECT_EQ(data->userAge, "17");
    const auto partial = OldNativeDialogData::Parse(R"({"isEuUser":"1"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->isEuUser, "1");
    EXPECT_EQ(partial->showPersonalized, "") << "a missing field stays empty";

    // The number, the nested and the oversized rows are all valid JSON, refused for type, shape
    // and length.
    struct Case {
        const char* name;
        std::string text;
    } refused[] = {
        {"not JSON", "showPersonalized=true"},
        {"not an object", R"(["true","false","17"])"},
        {"a number where a text belongs", R"({"userAge":17})"},
        {"nested too deep", R"({"userAge":{"years":["17"]}})"},
        {"too large", R"({"userAge":")" + std::string(70 * 1024, '7') + R"("})"},
    };
    for (const auto& c : refused) {
        // A fresh capture for each row, so that the warning of an earlier row cannot pass for this
        // one's.
        engine::ScopedCapture log;
        EXPECT_FALSE(OldNativeDialogData::Parse(c.text)) << c.name;
        EXPECT_TRUE(
            log->Contains(engine::LogLevel::Warning, "The old native consent answers cannot be read: "))
            << c.name;
    }
}

}  // namespace
}  // namespace bw
