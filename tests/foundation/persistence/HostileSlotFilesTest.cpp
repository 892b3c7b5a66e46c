// Damaged and crafted slot files, as a hostile user or a failing disk makes them: the reader refuses what
// is too deep or too large before anything recursive runs, and what it accepts can always be written again
// in both forms.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/Storage.h"
#include "foundation/persistence/TestSlots.h"
#include "support/LoopFixture.h"

using namespace bw;
using namespace bw::test;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

const SlotCipher& Cipher() {
    static const SlotCipher cipher(SecurityText, FixtureIv());
    return cipher;
}

std::string Encrypted(const std::vector<uint8_t>& bson) {
    const auto bytes = Cipher().Encrypt(bson);
    return "]" + std::string(bytes.begin(), bytes.end());
}

// A JSON slot with "startVersion" "v" and a member it does not have holding arrays nested `depth` deep.
std::string DeepJson(int depth) {
    return R"({"#": 0, "startVersion": "v", "gone": )" + std::string(depth, '[') + std::string(depth, ']') +
           "}";
}

// A BSON document {"a": {"a": ... {}}} nested `depth` deep, written front to back.
std::vector<uint8_t> DeepBson(int depth) {
    std::vector<uint8_t> out;
    for (int level = 0; level < depth - 1; ++level) {
        const int32_t size = 5 + 8 * (depth - 1 - level);
        const auto* sizeBytes = reinterpret_cast<const uint8_t*>(&size);
        out.insert(out.end(), sizeBytes, sizeBytes + 4);
        out.insert(out.end(), {0x03, 'a', 0});
    }
    out.insert(out.end(), {5, 0, 0, 0, 0});
    out.insert(out.end(), static_cast<size_t>(depth - 1), 0);
    return out;
}

// The storage on a folder of JSON slot files, with the profile kind.
struct StorageRun {
    explicit StorageRun(const fs::path& folder) {
        storage.securityKey = SecurityText;
        storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage.security = 0;
        storage.Load();
        storage.InitBegin()
            .AddSlot<ProfileSlot>([] { return std::make_unique<ProfileSlot>(); })
            .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", folder));
    }
    ProfileSlot& Profile() { return *storage.Get<ProfileSlot>(); }

    engine::ScopedCapture log;
    LoopFixture loop;
    Storage storage;
};

struct SlotFileCase {
    const char* name;
    std::function<std::string()> file;
    // The text read into "startVersion", or nullopt when the file must be refused with `refusal`.
    std::optional<std::string> startVersion;
    const char* refusal = "";
};

class HostileSlotFiles : public testing::TestWithParam<SlotFileCase> {};

TEST_P(HostileSlotFiles, AreRefusedClearlyOrReadIntoWhatCanBeWrittenAgain) {
    const SlotFileCase& c = GetParam();
    engine::ScopedCapture log;
    JsonSlotSerializer serializer(SecurityText, FixtureIv());
    ProfileSlot slot;
    const bool read = serializer.Deserialize(c.file(), slot, false);
    if (!c.startVersion) {
        EXPECT_FALSE(read);
        EXPECT_TRUE(log->Contains(LogLevel::Exception, c.refusal)) << "refused with a clear reason";
        return;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(slot.startVersion.Value(), *c.startVersion);
    for (const bool secure : {false, true}) {
        std::string written;
        ASSERT_NO_THROW(serializer.Serialize(slot, written, secure)) << (secure ? "encrypted" : "JSON");
        ProfileSlot again;
        ASSERT_TRUE(serializer.Deserialize(written, again, false));
        EXPECT_EQ(again.startVersion.Value(), *c.startVersion);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileSlotFiles,
    testing::Values(
        SlotFileCase{"JsonNestedTooDeep", [] { return DeepJson(100'000); }, std::nullopt,
                     "nested deeper than 64"},
        SlotFileCase{"JsonAtTheDepthBound", [] { return DeepJson(63); }, "v"},
        SlotFileCase{"BsonNestedTooDeep", [] { return Encrypted(DeepBson(10'000)); }, std::nullopt,
                     "nested deeper than 64"},
        SlotFileCase{"JsonTooLarge",
                     [] { return R"({"#": 0, "startVersion": ")" + std::string(17u << 20, 'x') + "\"}"; },
                     std::nullopt, "bytes are more than"},
        SlotFileCase{"JsonFlippedBit",
                     [] {
                         return std::string(
                             "{\"#\": 0, \"startVersion\": \"ab\xE3"
                             "c\"}");
                     },
                     "ab\uFFFD"
                     "c"},
        SlotFileCase{"JsonNul", [] { return std::string(R"({"#": 0, "startVersion": "a\u0000b"})"); },
                     std::string("a\0b", 3)},
        SlotFileCase{"BsonFlippedBit",
                     [] {
                         return Encrypted(BsonConverter::ToBson({{"#", 0}, {"startVersion", "ab\xE3"}}));
                     },
                     "ab\uFFFD"},
        SlotFileCase{
            "BsonOverlongAndSurrogate",
            [] {
                return Encrypted(BsonConverter::ToBson({{"#", 0}, {"startVersion", "\xC0\xAF\xED\xA0\x80"}}));
            },
            "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        SlotFileCase{
            "BsonNul",
            [] {
                return Encrypted(BsonConverter::ToBson({{"#", 0}, {"startVersion", std::string("a\0b", 3)}}));
            },
            std::string("a\0b", 3)},
        SlotFileCase{"BsonLengthBeyondTheData",
                     [] {
                         auto bson = BsonConverter::ToBson({{"#", 0}, {"startVersion", "v"}});
                         bson[0] = 0x7F;
                         return Encrypted(bson);
                     },
                     std::nullopt, "does not fit"},
        SlotFileCase{"WrongType", [] { return std::string(R"({"#": 0, "startVersion": {"a": 1}})"); },
                     std::nullopt, "startVersion"}),
    [](const testing::TestParamInfo<SlotFileCase>& info) { return std::string(info.param.name); });

TEST(HostileSlotFiles, AKeyThatBsonCannotHoldIsWrittenRepaired) {
    JsonSlotSerializer serializer(SecurityText, FixtureIv());
    ProfileSlot slot;
    ASSERT_TRUE(serializer.Deserialize(R"({"#": 0, "money": {"a\u0000b": 1, "c\u00e9": 2}})", slot, false));
    std::string written;
    ASSERT_NO_THROW(serializer.Serialize(slot, written, true));
    ProfileSlot again;
    ASSERT_TRUE(serializer.Deserialize(written, again, false));
    EXPECT_TRUE(again.money.ContainsKey("a\uFFFDb"));
    EXPECT_TRUE(again.money.ContainsKey("c\u00e9"));
}

// The loader names the refused file, and refuses one too large to read before reading it.
TEST(HostileSlotFiles, AFileTooLargeIsNotReadAndItsBackupIs) {
    TempFolder folder;
    std::ofstream(folder / "Profile.backup", std::ios::binary) << R"({"#": 0, "startVersion": "backup"})";
    std::ofstream(folder / "Profile.slot", std::ios::binary) << "{";
    fs::resize_file(folder / "Profile.slot", uint64_t(3) << 30);  // sparse: nothing is written
    StorageRun run(folder.Path());
    EXPECT_EQ(run.Profile().startVersion.Value(), "backup");
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, (folder / "Profile.slot").string()));
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, "bytes are more than"));
}

// A folder where a slot file should be: loading passes over it, and the write that fails on every pass
// once the folder has become the backup is logged once, not once a second.
TEST(HostileSlotFiles, ASlotFileThatIsAFolderIsReportedOnce) {
    TempFolder folder;
    fs::create_directory(folder / "Profile.slot");
    std::ofstream(folder / "Profile.slot" / "inside", std::ios::binary) << "x";
    StorageRun run(folder.Path());
    ASSERT_TRUE(run.storage.IsInitialized());
    for (int pass = 0; pass < 4; ++pass) {
        run.Profile().startVersion.SetValue("change " + std::to_string(pass));
        run.loop.RunFor(1.0);
    }
    // The last pass's outcome is handled once its write is done.
    for (Distributor* target : run.storage.Distributors()) target->Flush();
    EXPECT_EQ(run.log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(run.log->Contains(LogLevel::Error, (folder / "Profile").string()));
    EXPECT_TRUE(run.Profile().IsDirty(0));
}

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct RefusedCase {
    const char* name;
    std::function<std::string()> file;
    const char* refusal;
};

class RefusedSlotFiles : public testing::TestWithParam<RefusedCase> {};

// A slot file that is not a record of its kind (empty, every member renamed, from a later build, written
// with another key) is refused as an unreadable one: its backup is read, the file is kept aside under a
// name that loading never reads, and the next write leaves the backup that was read in place.
TEST_P(RefusedSlotFiles, AreKeptAsideAndTheBackupIsReadAndKept) {
    const RefusedCase& c = GetParam();
    TempFolder folder;
    const std::string backup = R"({"#": 0, "startVersion": "backup"})";
    const std::string refused = c.file();
    std::ofstream(folder / "Profile.backup", std::ios::binary) << backup;
    std::ofstream(folder / "Profile.slot", std::ios::binary) << refused;
    StorageRun run(folder.Path());
    ASSERT_TRUE(run.storage.IsInitialized());
    EXPECT_EQ(run.Profile().startVersion.Value(), "backup");
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, c.refusal));
    const fs::path aside = folder / "Profile.slot.refused";
    EXPECT_TRUE(run.log->Contains(LogLevel::Warning, "is kept as '" + aside.string() + "'"));
    EXPECT_EQ(Content(aside), refused);

    run.Profile().startVersion.SetValue("played");
    run.loop.RunFor(1.0);
    for (Distributor* target : run.storage.Distributors()) target->Flush();
    EXPECT_EQ(Content(folder / "Profile.backup"), backup) << "the backup read is not rotated away";
    EXPECT_NE(Content(folder / "Profile.slot").find("played"), std::string::npos);
    EXPECT_EQ(Content(aside), refused) << "the refused file is never written over";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSlotFiles,
    testing::Values(
        RefusedCase{"Empty", [] { return std::string(); }, "The file is empty"},
        RefusedCase{"EmptyDocument", [] { return std::string("{}"); }, "no version member"},
        RefusedCase{"NoVersion", [] { return std::string(R"({"startVersion": "v"})"); }, "no version member"},
        RefusedCase{"EveryMemberRenamed",
                    [] { return std::string(R"({"#": 0, "startVersio": "v", "mony": {}})"); },
                    "holds no member of ProfileSlot"},
        RefusedCase{"LaterVersion", [] { return std::string(R"({"#": 16777216, "startVersion": "v"})"); },
                    "has the version 16777216"},
        RefusedCase{"NegativeVersion", [] { return std::string(R"({"#": -1, "startVersion": "v"})"); },
                    "has the version -1"},
        RefusedCase{
            "AnotherKey",
            [] {
                const SlotCipher other("another key", FixtureIv());
                const auto bytes = other.Encrypt(BsonConverter::ToBson({{"#", 0}, {"startVersion", "v"}}));
                return "]" + std::string(bytes.begin(), bytes.end());
            },
            "is not loaded"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A refused file beside one kept aside before gets a name of its own.
TEST(RefusedSlotFiles, ASecondRefusedFileDoesNotReplaceTheFirst) {
    TempFolder folder;
    std::ofstream(folder / "Profile.slot.refused", std::ios::binary) << "first";
    std::ofstream(folder / "Profile.slot", std::ios::binary) << "{}";
    StorageRun run(folder.Path());
    EXPECT_EQ(Content(folder / "Profile.slot.refused"), "first");
    EXPECT_EQ(Content(folder / "Profile.slot.refused-2"), "{}");
}

// A member the kind does not have is skipped, as before, and now named once.
TEST(RefusedSlotFiles, AnUnknownMemberIsSkippedAndNamedOnce) {
    TempFolder folder;
    std::ofstream(folder / "Profile.slot", std::ios::binary)
        << R"({"#": 0, "startVersion": "v", "gone": [1, 2], "owned": ["clinic"]})";
    StorageRun run(folder.Path());
    EXPECT_EQ(run.Profile().startVersion.Value(), "v");
    EXPECT_EQ(run.log->Count(LogLevel::Warning, "unknown member"), 1u);
    EXPECT_TRUE(
        run.log->Contains(LogLevel::Warning, "Slot file Profile: the unknown member 'gone' is skipped"));
}

}  // namespace
