/*
 * Checks the encryption of slot files and the BSON conversion beneath it. SlotCipher derives its
 * key from a text and works on whole 16-byte blocks with zero padding. BsonConverter then finds
 * the end of the document from the length stored in it, so the padding does no harm. Damaged input
 * has to end in a std::runtime_error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestPaths.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/SlotCipher.h"

using namespace bw;

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The 32 hex digits give the 16 bytes of one block.
const SlotCipher::Block TestIv = SlotCipher::ParseBlock("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

}  // namespace

TEST(SlotCipher, KeyIsTheMd5OfTheUtf16Text) {
    // MD5 of "abc" as UTF-16LE (61 00 62 00 63 00), computed independently.
    EXPECT_EQ(SlotCipher::DeriveKey("abc"), SlotCipher::ParseBlock("ce1473cf80c6b3fda8e3dfc006adc315"));
}

TEST(SlotCipher, ZeroPaddingAddsNoBlockToAWholeNumberOfBlocks) {
    const SlotCipher cipher("secret", TestIv);
    // The sizes lie on and beside the block bounds. 17 bytes become (17 + 15) / 16 * 16 = 32, 16
    // stay 16, and empty input stays empty.
    for (size_t size : {0u, 1u, 15u, 16u, 17u, 32u}) {
        const std::vector<uint8_t> plain(size, 0xAB);
        const auto encrypted = cipher.Encrypt(plain);
        EXPECT_EQ(encrypted.size(), (size + 15) / 16 * 16) << size;
        auto decrypted = cipher.Decrypt(encrypted.data(), encrypted.size());
        ASSERT_EQ(decrypted.size(), encrypted.size());
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), decrypted.begin())) << size;
        // The padding is still there after decryption, because the cipher does not store the
        // original size.
        EXPECT_TRUE(std::all_of(decrypted.begin() + size, decrypted.end(), [](uint8_t b) { return b == 0; }));
    }
    // 15 bytes are not a whole block, so they are refused.
    EXPECT_THROW(cipher.Decrypt(std::vector<uint8_t>(15).data(), 15), std::runtime_error);
}

TEST(SlotCipher, ReadsAFileEncryptedByTheOpensslTool) {
    const auto file = ReadFile(BW_TEST_FIXTURES_DIR "/persistence/encrypted.slot");
    // One signature byte and eight blocks: 1 + 8 * 16 = 129.
    ASSERT_EQ(file.size(), 129u);
    ASSERT_EQ(file[0], 0x5D);
    const SlotCipher cipher("6c1f0e2a-93d4-4b57-8e1a-f25c7d0b9e43", TestIv);
    // Decryption starts behind the signature, which is not part of the cipher text.
    const auto plain = cipher.Decrypt(file.data() + 1, file.size() - 1);
    const auto doc = BsonConverter::FromBson(plain.data(), plain.size());
    EXPECT_EQ(doc["#"].get<int64_t>(), 3);
    EXPECT_EQ(doc["startVersion"], "1.4.0");
    // Milliseconds since 1970 in UTC: 2026-03-01 12:30:45.250.
    EXPECT_EQ(doc["sessionEnd"], BsonConverter::Date(1772368245250));
    EXPECT_EQ(doc["visits"].get<int>(), -7);
    EXPECT_EQ(doc["retiredMember"], "kept by an older build");
}

TEST(SlotCipher, AnotherKeyReadsAsADamagedDocument) {
    const auto file = ReadFile(BW_TEST_FIXTURES_DIR "/persistence/encrypted.slot");
    const SlotCipher wrong("another security text", TestIv);
    // A wrong key goes unnoticed by the cipher, which returns bytes without meaning; the refusal
    // comes from the BSON reader.
    const auto plain = wrong.Decrypt(file.data() + 1, file.size() - 1);
    EXPECT_THROW(BsonConverter::FromBson(plain.data(), plain.size()), std::runtime_error);
}

TEST(BsonConverter, RoundTripsEveryKindOfValue) {
    // The big number needs 64 bits, and the date lies before 1970: it is the first moment of the
    // year 1, a negative count of milliseconds.
    const nlohmann::json doc = {{"#", 0},
                                {"big", int64_t(1) << 40},
                                {"ratio", 0.25},
                                {"name", "Клиника"},
                                {"flag", true},
                                {"none", nullptr},
                                {"when", BsonConverter::Date(-62135596800000)},
                                {"list", {1, "two", {{"three", 3}}}},
                                {"record", {{"inner", {{"deep", false}}}}}};
    const auto bytes = BsonConverter::ToBson(doc);
    EXPECT_EQ(BsonConverter::FromBson(bytes.data(), bytes.size()), doc);
}

TEST(BsonConverter, CraftedLengthsNeverReadOutsideTheData) {
    auto bytes = BsonConverter::ToBson({{"name", "value"}, {"list", {1, 2, 3}}});
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The first four bytes are the document's little-endian length: 0xFF in byte 0 makes it too
    // long, 0x80 in byte 3 sets the sign. Byte 10 follows the length (4), a type byte and a
    // four-letter name with its zero (5), so it begins the length of the first member's value.
    // Erasing from byte 4 leaves less than the smallest document of 5 bytes.
    const std::vector<Case> cases = {
        {"declared length beyond the data", [](auto& b) { b[0] = 0xFF; }},
        {"negative declared length", [](auto& b) { b[3] = 0x80; }},
        {"string length beyond its document", [](auto& b) { b[10] = 0x7F; }},
        {"truncated", [](auto& b) { b.erase(b.end() - 3, b.end()); }},
        {"shorter than a header", [](auto& b) { b.erase(b.begin() + 4, b.end()); }},
        {"missing terminator", [](auto& b) { b.back() = 1; }},
    };
    for (const auto& c : cases) {
        // Each row damages a fresh copy, so the damage does not add up.
        auto damaged = bytes;
        c.damage(damaged);
        EXPECT_THROW(BsonConverter::FromBson(damaged.data(), damaged.size()), std::runtime_error) << c.name;
    }
}
