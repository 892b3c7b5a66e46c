/*
 * Checks how JsonSlotSerializer writes a profile slot as indented JSON or as encrypted BSON, and
 * how it reads both back. The tests take slots from the fixture's factory, pass them through
 * Serialize and Deserialize, and compare the members or the captured log. On reading, the first
 * byte selects the form: '{' for JSON, ']' for encrypted. The last argument of Deserialize decides
 * what a failure does: true lets the exception out, false turns it into a false return.
 */
#include "TestPaths.h"
#include "foundation/persistence/JsonSlotSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/TestSlots.h"

using namespace bw;
using namespace bw::test;
using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;

namespace {

// Opens in binary mode so that the encrypted bytes arrive unchanged. A file that cannot be opened
// gives an empty string, which the serializer then refuses.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Registers the test kinds in the constructor, because NewProfile can only ask the factory for a
// kind by its name. The log capture is a member, so it collects over a whole test.
class SlotSerializer : public testing::Test {
protected:
    SlotSerializer() : serializer(SecurityText, FixtureIv()) { RegisterTestKinds(factory); }

    // The factory returns an owner of a more general type, so release() and the cast carry the
    // ownership into a typed pointer. The cast is not checked: it relies on "ProfileSlot" being
    // registered as ProfileSlot.
    std::unique_ptr<ProfileSlot> NewProfile() {
        return std::unique_ptr<ProfileSlot>(
            static_cast<ProfileSlot*>(factory.Create("ProfileSlot", "").release()));
    }

    SlotsFactory factory{0};
    JsonSlotSerializer serializer;
    engine::ScopedCapture log;
};

TEST_F(SlotSerializer, BothFormsRoundTrip) {
    // Whole milliseconds, since the encrypted form stores no finer time and the value is compared
    // exactly in both passes.
    const DateTime utc(2026, 3, 1, 12, 30, 45, 250, DateTimeKind::Utc);
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "encrypted" : "JSON");
        auto written = NewProfile();
        written->Version = 2;
        written->startVersion.SetValue("1.4.0");
        written->nickname.SetValue("Вера");
        written->sessionEnd = utc;
        written->visits = -7;
        written->owned.Add(std::make_shared<ReactiveValue<std::string>>("clinic"));
        written->money.Add("Hard", std::make_shared<ReactiveValue<double>>(12.5));
        written->played = engine::TimeSpan(1, 2, 3, 4, 500);
        std::string bytes;
        serializer.Serialize(*written, bytes, secure);
        EXPECT_EQ(static_cast<uint8_t>(bytes[0]), secure ? 0x5D : '{');
        if (secure) {
            // The signature byte stands outside the encryption; what follows it is whole 16-byte
            // cipher blocks.
            EXPECT_EQ((bytes.size() - 1) % 16, 0u);
        } else {
            // The JSON form is indented by two spaces, one member to a line.
            EXPECT_NE(bytes.find("\n  \"visits\": -7"), std::string::npos) << bytes;
        }

        auto read = NewProfile();
        // The call does not say which form the bytes have; the serializer finds out from the first
        // byte.
        ASSERT_TRUE(serializer.Deserialize(bytes, *read, true));
        EXPECT_EQ(read->Version, 2);
        EXPECT_EQ(read->startVersion.Value(), "1.4.0");
        EXPECT_EQ(read->nickname.Value(), "Вера");
        EXPECT_EQ(read->sessionEnd, utc);
        EXPECT_EQ(read->sessionEnd.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(read->visits, -7);
        // The seeded "home" is replaced by the file's list, not kept twice.
        ASSERT_EQ(read->owned.Count(), 2);
        // The written slot held the seeded "home" plus "clinic". Appending to the new slot's own
        // seed would have given three items.
        EXPECT_EQ(read->owned[0]->Value(), "home");
        EXPECT_EQ(read->owned[1]->Value(), "clinic");
        ASSERT_TRUE(read->money.ContainsKey("Hard"));
        EXPECT_EQ(read->money.Get("Hard")->Value(), 12.5);
        EXPECT_EQ(read->played, written->played);
        // Adding the list items marked it dirty, so the first pass writes it back.
        EXPECT_TRUE(read->IsDirty(0));
        // The dictionary watches what it loaded.
        read->UnsetDirty(0);
        // The dirty mark was cleared just before, so only this change inside a loaded element can
        // set it again.
        read->money.Get("Hard")->SetValue(1);
        EXPECT_TRUE(read->IsDirty(0));
    }
}

// JSON keeps the kind and the full tick count of a time. The encrypted form holds a BSON date,
// which is a count of UTC milliseconds, so both the kind and the finer ticks are lost there.
TEST_F(SlotSerializer, DateTimesKeepTheirKindInJsonAndComeBackAsUtcWhenEncrypted) {
    // A tick is 100 ns, so 1234567 ticks are 123 ms and 4567 ticks. The remainder shows which form
    // cuts below the millisecond.
    const DateTime local = DateTime(2026, 7, 15, 9, 5, 1, DateTimeKind::Local).AddTicks(1234567);
    const DateTime unspecified(2026, 1, 2, 3, 4, 5, DateTimeKind::Unspecified);
    for (const DateTime& value : {local, unspecified}) {
        auto written = NewProfile();
        written->sessionEnd = value;
        std::string json;
        serializer.Serialize(*written, json, false);
        auto fromJson = NewProfile();
        ASSERT_TRUE(serializer.Deserialize(json, *fromJson, true));
        EXPECT_EQ(fromJson->sessionEnd.Kind(), value.Kind());
        EXPECT_EQ(fromJson->sessionEnd.Ticks(), value.Ticks());

        std::string encrypted;
        serializer.Serialize(*written, encrypted, true);
        auto fromBson = NewProfile();
        ASSERT_TRUE(serializer.Deserialize(encrypted, *fromBson, true));
        // The same moment, to the millisecond, as UTC: timers compare it with UTC clocks.
        const DateTime expected = value.ToUniversalTime();
        EXPECT_EQ(fromBson->sessionEnd.Kind(), DateTimeKind::Utc);
        // 10'000 ticks make a millisecond: of the 1234567 extra ticks of the local time, 1230000
        // survive and 4567 are cut off.
        EXPECT_EQ(fromBson->sessionEnd.Ticks(), expected.Ticks() - expected.Ticks() % 10'000);
    }
}

// The expected values are those stored in the fixture file, so a change to the key derivation, the
// cipher or the BSON layout fails here even if writing and reading still agree with each other.
TEST_F(SlotSerializer, ReadsTheFileOfAnIndependentImplementation) {
    const std::string file = ReadFile(BW_TEST_FIXTURES_DIR "/persistence/encrypted.slot");
    auto slot = NewProfile();
    ASSERT_TRUE(serializer.Deserialize(file, *slot, true));
    EXPECT_EQ(slot->Version, 3);
    EXPECT_EQ(slot->startVersion.Value(), "1.4.0");
    EXPECT_EQ(slot->sessionEnd, DateTime(2026, 3, 1, 12, 30, 45, 250, DateTimeKind::Utc));
    EXPECT_EQ(slot->sessionEnd.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(slot->visits, -7);
    // Members the file lacks keep their initial values; "retiredMember" is ignored.
    ASSERT_EQ(slot->owned.Count(), 1);
    EXPECT_EQ(slot->money.Count(), 0);
}

// Runs each damaged input twice, once with the exception let out and once with it turned into
// false.
TEST_F(SlotSerializer, RefusesFilesItCannotRead) {
    const std::string encrypted = ReadFile(BW_TEST_FIXTURES_DIR "/persistence/encrypted.slot");
    struct Case {
        const char* name;
        std::string bytes;
        // Text that the exception must contain. An empty one is found in every message, so such a
        // row only demands that an exception is thrown.
        const char* message;
    };
    // The signature is reported as the hex value of the first byte: a blank is 20, 'x' is 78. The
    // truncated row keeps the signature and 39 bytes, which is two blocks and 7 bytes over.
    const std::vector<Case> cases = {
        {"byte-order mark", "\xEF\xBB\xBF{\"visits\": 1}", "Unknown signature ef"},
        {"leading blank", " {\"visits\": 1}", "Unknown signature 20"},
        {"other byte", "x", "Unknown signature 78"},
        {"empty", "", "empty"},
        {"broken JSON", "{\"visits\": ", ""},
        {"JSON of the wrong kind", "{\"#\": 0, \"visits\": \"many\"}", "visits"},
        {"JSON array", "{\"#\": 0, \"owned\": {\"a\": 1}}", "owned"},
        {"no version member", "{\"visits\": 1}", "no version member"},
        {"truncated encrypted", encrypted.substr(0, 40), ""},
        {"encrypted without blocks", "]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto slot = NewProfile();
        try {
            serializer.Deserialize(c.bytes, *slot, true);
            // Reached only when the call above returned instead of throwing.
            ADD_FAILURE() << "read";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_FALSE(serializer.Deserialize(c.bytes, *slot, false));
    }
    // The log holds the entries of all the rows together, so these checks show that the messages
    // occur, not which row caused them.
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "occurred while deserializing Profile"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "detruncated at "));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "detruncated end."));
}

// A wrong key has to fail. For damaged documents under the right key, the only demand is that
// reading ends without a crash or an escaping exception.
TEST_F(SlotSerializer, AnotherKeyOrCraftedLengthsFailWithoutCrashing) {
    const std::string file = ReadFile(BW_TEST_FIXTURES_DIR "/persistence/encrypted.slot");
    JsonSlotSerializer other("another security text", FixtureIv());
    auto slot = NewProfile();
    EXPECT_FALSE(other.Deserialize(file, *slot, false));

    // Documents encrypted with the right key whose lengths lie.
    const SlotCipher cipher(SecurityText, FixtureIv());
    const auto document = BsonConverter::ToBson({{"startVersion", "1.4.0"}, {"owned", {"a", "b"}}});
    // A BSON document begins with its length as a little-endian 32-bit number, so offsets 0 and 3
    // are its lowest and highest byte; 0xFF at offset 3 makes the length negative. The other
    // offsets fall inside the members.
    for (size_t at : {size_t(0), size_t(3), size_t(5), size_t(18), size_t(30)}) {
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF)}) {
            auto damaged = document;
            damaged[at] = value;
            const auto encrypted = cipher.Encrypt(damaged);
            // The signature that marks the rest as encrypted; without it the cipher text would be
            // judged by its own first byte.
            std::string bytes(1, '\x5D');
            bytes.append(encrypted.begin(), encrypted.end());
            auto target = NewProfile();
            // The result is left unchecked because a changed byte can also land in a name or a
            // text and leave a readable document.
            serializer.Deserialize(bytes, *target, false);
        }
    }
}

TEST_F(SlotSerializer, NullMembersLeaveTheirValuesAndHoldingNothingIsWrittenAsNull) {
    auto written = NewProfile();
    std::string json;
    serializer.Serialize(*written, json, false);
    EXPECT_NE(json.find("\"nickname\": null"), std::string::npos) << json;
    auto read = NewProfile();
    // Set before reading, so that a null which cleared the member or reset it to its initial value
    // would show.
    read->nickname.SetValue("kept");
    read->startVersion.SetValue("kept too");
    ASSERT_TRUE(
        serializer.Deserialize("{\"#\": 0, \"nickname\": null, \"startVersion\": null}", *read, true));
    EXPECT_EQ(read->nickname.Value(), "kept");
    EXPECT_EQ(read->startVersion.Value(), "kept too");
}

TEST_F(SlotSerializer, AWriteFailureIsPassedOn) {
    auto slot = NewProfile();
    // 0xC3 opens a two-byte UTF-8 sequence that never ends. SetValue stores it as it is, whereas a
    // damaged text read from a file is repaired on the way in.
    slot->startVersion.SetValue("\xC3");  // not UTF-8
    std::string bytes = "previous";
    // Serialize has no flag to silence a failure: it logs the exception and lets it out, so the
    // caller knows that there is nothing to store.
    EXPECT_ANY_THROW(serializer.Serialize(*slot, bytes, false));
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "occurred while serializing Profile"));
}

}  // namespace
