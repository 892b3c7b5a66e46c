/*
 * Sends batches of files through FileBatchWriter into a temporary folder, then checks the folder
 * and the outcomes handed back. Begin starts a batch on another thread, and Take returns one
 * result per file in the order given and frees the writer for the next batch. Each file goes to
 * its buffer path first and then takes the place of the target, whose old content becomes the
 * backup. An optional finish step changes the bytes before they are written.
 */
#include "engine/io/FileBatchWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/io/FileSystem.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

using namespace bw::engine;
using bw::test::ReadContent;
using bw::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// The braces fill FileWrite by position, so this list has to follow the order of its fields.
FileWrite WriteOf(const fs::path& folder, const std::string& name, std::string bytes) {
    return {folder / (name + ".slot"),
            folder / (name + ".buffer"),
            folder / (name + ".backup"),
            false,
            std::move(bytes),
            {},
            {}};
}

}  // namespace

TEST(FileBatchWriter, PublishesEachFileThroughItsBufferAndReportsEachOutcome) {
    TempFolder folder;
    ASSERT_TRUE(FileSystem::WriteNew(folder / "replaced.slot", "old").Ok());
    // The target is unreadable and its backup good: an ordinary replace would overwrite the good
    // backup with the bad content, which keepExistingBackup prevents.
    ASSERT_TRUE(FileSystem::WriteNew(folder / "kept.slot", "unreadable").Ok());
    ASSERT_TRUE(FileSystem::WriteNew(folder / "kept.backup", "good").Ok());
    FileWrite kept = WriteOf(folder.Path(), "kept", "newer");
    kept.keepExistingBackup = true;
    FileWrite failing = WriteOf(folder.Path(), "failing", "x");
    // The buffer's folder does not exist, so this write fails; it stands second to show that the
    // files after it are still written.
    failing.buffer = folder / "absent" / "failing.buffer";

    FileBatchWriter writer;
    EXPECT_FALSE(writer.HasBatch());
    // Without a batch, Take returns an empty list at once.
    EXPECT_TRUE(writer.Take().empty());
    writer.Begin(
        {WriteOf(folder.Path(), "fresh", "first"), failing, WriteOf(folder.Path(), "replaced", "new"), kept});
    EXPECT_TRUE(writer.HasBatch());
    // The refused Begin must leave the running batch untouched; Take still returns its four
    // results below.
    EXPECT_THROW(writer.Begin({}), std::logic_error) << "one batch at a time";
    const auto written = writer.Take();
    EXPECT_FALSE(writer.HasBatch());

    ASSERT_EQ(written.size(), 4u);
    EXPECT_TRUE(written[0].status.Ok());
    EXPECT_EQ(ReadContent(folder / "fresh.slot"), "first");
    EXPECT_FALSE(fs::exists(folder / "fresh.backup")) << "nothing to back up";
    EXPECT_FALSE(written[1].status.Ok());
    // The message names the path at which the write failed, here the buffer and not the target.
    EXPECT_NE(written[1].status.message.find("failing.buffer"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "failing.slot"));
    EXPECT_TRUE(written[2].status.Ok());
    EXPECT_EQ(ReadContent(folder / "replaced.slot"), "new");
    EXPECT_EQ(ReadContent(folder / "replaced.backup"), "old");
    EXPECT_TRUE(written[3].status.Ok());
    EXPECT_EQ(ReadContent(folder / "kept.slot"), "newer");
    EXPECT_EQ(ReadContent(folder / "kept.backup"), "good") << "an existing backup asked to be kept";
    // A published file's buffer has been moved onto its target, so none may remain.
    for (const char* name : {"fresh", "replaced", "kept"})
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".buffer"))) << name;
}

TEST(FileBatchWriter, ABatchUnderWayIsFinishedBeforeTheWriterEnds) {
    TempFolder folder;
    std::vector<FileWrite> writes;
    for (int i = 0; i < 20; ++i)
        writes.push_back(WriteOf(folder.Path(), std::to_string(i), std::string(4096, 'x')));
    {
        // The scope ends without a Take, so the destructor has to complete the batch; otherwise
        // some of the twenty files could be missing or short.
        FileBatchWriter writer;
        writer.Begin(std::move(writes));
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ReadContent(folder / (std::to_string(i) + ".slot")).size(), 4096u) << i;
}

TEST(FileBatchWriter, FinishesEachFileOnItsOwnThreadAndAFailedFinishWritesNothingOfItsFile) {
    TempFolder folder;
    // Set on the writer's thread through a reference, so it may be read only once Take has
    // returned.
    std::thread::id finishedOn;
    FileWrite upper = WriteOf(folder.Path(), "upper", "abc");
    upper.finish = [&finishedOn](std::string& bytes) {
        finishedOn = std::this_thread::get_id();
        // Shifts lowercase ASCII letters to uppercase: 'b' is 98, less 97 plus 65 gives 66, which
        // is 'B'.
        for (char& c : bytes) c = static_cast<char>(c - 'a' + 'A');
    };
    FileWrite failing = WriteOf(folder.Path(), "failing", "x");
    // The exception has to end up in this file's status; one that escaped a thread would terminate
    // the program.
    failing.finish = [](std::string&) { throw std::runtime_error("no cipher"); };

    FileBatchWriter writer;
    writer.Begin({upper, failing, WriteOf(folder.Path(), "plain", "p")});
    const auto written = writer.Take();

    ASSERT_EQ(written.size(), 3u);
    EXPECT_TRUE(written[0].status.Ok());
    EXPECT_EQ(ReadContent(folder / "upper.slot"), "ABC");
    EXPECT_EQ(written[0].bytes, "ABC") << "handed back finished, for a write in place";
    EXPECT_NE(finishedOn, std::this_thread::get_id());
    EXPECT_FALSE(written[1].status.Ok());
    EXPECT_NE(written[1].status.message.find("failing.slot"), std::string::npos) << written[1].status.message;
    EXPECT_NE(written[1].status.message.find("no cipher"), std::string::npos) << written[1].status.message;
    EXPECT_FALSE(fs::exists(folder / "failing.buffer"));
    EXPECT_FALSE(fs::exists(folder / "failing.slot"));
    EXPECT_TRUE(written[2].status.Ok()) << "the other files are written";
    EXPECT_EQ(ReadContent(folder / "plain.slot"), "p");
}
