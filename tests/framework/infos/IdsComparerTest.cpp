#include "framework/infos/IdsComparer.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

struct IdsCase {
    const char* name;
    std::string left;
    std::string right;
    bool equal;
};

class IdsComparerTest : public testing::TestWithParam<IdsCase> {};

TEST_P(IdsComparerTest, EqualityAndHashAgree) {
    const IdsCase& c = GetParam();
    EXPECT_EQ(IdsComparer::Equals(c.left, c.right), c.equal);
    EXPECT_EQ(IdsComparer::Equals(c.right, c.left), c.equal);
    if (c.equal) {
        EXPECT_EQ(IdsComparer::GetHashCode(c.left), IdsComparer::GetHashCode(c.right));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, IdsComparerTest,
                         testing::Values(IdsCase{"LowerCase", "Fire_Alarm", "firealarm", true},
                                         IdsCase{"UpperWithBlank", "Fire_Alarm", "FIRE ALARM", true},
                                         IdsCase{"Dash", "Fire_Alarm", "fire-alarm", true},
                                         IdsCase{"ExtraDigit", "Fire_Alarm", "firealarm2", false},
                                         IdsCase{"EmptyAndUnderscores", "", "___", true},
                                         IdsCase{"EmptyAndBlank", "", " ", true},
                                         IdsCase{"NonAsciiLettersIgnored", "Caf\xC3\xA9", "caf", true},
                                         IdsCase{"Prefix", "Fire", "FireAlarm", false},
                                         IdsCase{"Different", "Stone", "Stove", false}),
                         [](const testing::TestParamInfo<IdsCase>& info) { return info.param.name; });

TEST(IdsComparerHashTest, IsDjb2OverLowerCasedMeaningfulCharacters) {
    EXPECT_EQ(IdsComparer::GetHashCode(""), 5381);
    EXPECT_EQ(IdsComparer::GetHashCode("A_b"), (5381 * 33 + 'a') * 33 + 'b');
    // Long names wrap around in 32 bits rather than overflow.
    const std::string longName(64, 'z');
    uint32_t expected = 5381;
    for (char c : longName) expected = expected * 33u + static_cast<uint32_t>(c);
    EXPECT_EQ(IdsComparer::GetHashCode(longName), static_cast<int32_t>(expected));
}

}  // namespace
}  // namespace bw
