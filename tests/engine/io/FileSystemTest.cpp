/*
 * Runs the FileSystem functions on real files in a temporary folder and checks contents, listing
 * order and the IoStatus that failures give. Full disks are provoked without filling one: by a
 * link to a device that refuses writes, and by a file size limit in a forked child that answers
 * through its exit code.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/io/FileSystem.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

using namespace bw::engine;
using bw::test::ReadContent;
using bw::test::TempFolder;
namespace fs = std::filesystem;

TEST(FileSystem, WriteNewCreatesOrEmptiesAndReadAllReadsBack) {
    TempFolder folder;
    const fs::path file = folder / "Trade.slot";
    // The longer text goes first to show that the file is emptied: without that, the second write
    // would leave "shorth longer first version".
    ASSERT_TRUE(FileSystem::WriteNew(file, "a much longer first version").Ok());
    ASSERT_TRUE(FileSystem::WriteNew(file, "short").Ok());
    EXPECT_EQ(ReadContent(file), "short");
    // The length is passed because the first byte is zero; without it the string would end there
    // and be empty.
    ASSERT_TRUE(FileSystem::WriteNew(file, std::string("\0\x5d\xff", 3)).Ok());
    EXPECT_EQ(ReadContent(file), std::string("\0\x5d\xff", 3));
}

TEST(FileSystem, ListsFilesDirectlyInTheFolderByName) {
    TempFolder folder;
    // The listing below must show neither this folder nor the file put inside it.
    ASSERT_TRUE(FileSystem::CreateFolder(folder / "nested/deeper").Ok());
    for (const char* name : {"b.slot", "a.backup", "Location_x.slot", "a.slot"}) {
        ASSERT_TRUE(FileSystem::WriteNew(folder / name, "x").Ok());
    }
    ASSERT_TRUE(FileSystem::WriteNew(folder / "nested/inner.slot", "x").Ok());

    std::vector<fs::path> files;
    ASSERT_TRUE(FileSystem::ListFiles(folder.Path(), files).Ok());
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.filename().string());
    // The order goes by character code: 'L' (76) comes before 'a' (97), and a.backup before a.slot
    // because 'b' is less than 's'.
    EXPECT_EQ(names, (std::vector<std::string>{"Location_x.slot", "a.backup", "a.slot", "b.slot"}));

    // A missing folder is an error and not an empty listing, and the status keeps the system's
    // error number.
    const IoStatus missing = FileSystem::ListFiles(folder / "absent", files);
    EXPECT_EQ(missing.kind, IoErrorKind::Other);
    EXPECT_EQ(missing.errorNumber, ENOENT);
    EXPECT_NE(missing.message.find("absent"), std::string::npos);
}

TEST(FileSystem, ReplaceKeepsThePreviousTargetAsBackup) {
    TempFolder folder;
    const fs::path target = folder / "Time.slot", buffer = folder / "Time.buffer",
                   backup = folder / "Time.backup";
    ASSERT_TRUE(FileSystem::WriteNew(buffer, "v1").Ok());
    ASSERT_TRUE(FileSystem::Move(buffer, target).Ok());  // the first write has no target to replace
    EXPECT_FALSE(FileSystem::Exists(backup));

    // The first round leaves v1 as the backup and the second has to overwrite it with v2, so both
    // the new and the existing backup are covered.
    for (const char* version : {"v2", "v3"}) {
        ASSERT_TRUE(FileSystem::WriteNew(buffer, version).Ok());
        ASSERT_TRUE(FileSystem::Replace(target, buffer, backup).Ok());
    }
    EXPECT_EQ(ReadContent(target), "v3");
    EXPECT_EQ(ReadContent(backup), "v2") << "an existing backup is overwritten";
    EXPECT_FALSE(FileSystem::Exists(buffer));

    std::vector<fs::path> files;
    ASSERT_TRUE(FileSystem::ListFiles(folder.Path(), files).Ok());
    // The two are the target and its backup.
    EXPECT_EQ(files.size(), 2u) << "no staging file is left behind";

    // The last round used up the buffer, so there is nothing to put in the target's place.
    const IoStatus noBuffer = FileSystem::Replace(target, buffer, backup);
    EXPECT_FALSE(noBuffer.Ok());
    EXPECT_EQ(ReadContent(target), "v3") << "a failed replace leaves the target as it was";
}

TEST(FileSystem, LastWriteTimeAndDelete) {
    TempFolder folder;
    const fs::path file = folder / "a.slot";
    ASSERT_TRUE(FileSystem::WriteNew(file, "x").Ok());
    // utimensat takes the access time first and the modification time second. They differ by half
    // a second, so reading the wrong one or dropping the fraction shows: 1700000000 s and
    // 500000000 ns make 1700000000500 ms.
    const timespec times[2] = {{1700000000, 0}, {1700000000, 500000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    FileSystem::TimePoint time;
    ASSERT_TRUE(FileSystem::LastWriteTime(file, time).Ok());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(),
              1700000000500LL);

    ASSERT_TRUE(FileSystem::Delete(file).Ok());
    EXPECT_FALSE(FileSystem::Exists(file));
    EXPECT_TRUE(FileSystem::Delete(file).Ok()) << "deleting what is gone is done";
    EXPECT_FALSE(FileSystem::LastWriteTime(file, time).Ok());
}

TEST(FileSystem, CreateFolderMakesParentsAndReportsAFileInTheWay) {
    TempFolder folder;
    EXPECT_TRUE(FileSystem::CreateFolder(folder / "a/b/c").Ok());
    EXPECT_TRUE(FileSystem::CreateFolder(folder / "a/b/c").Ok()) << "an existing folder is fine";
    ASSERT_TRUE(FileSystem::WriteNew(folder / "file", "x").Ok());
    EXPECT_EQ(FileSystem::CreateFolder(folder / "file/sub").kind, IoErrorKind::Other);
}

TEST(FileSystem, ErrorNumbersMapToKinds) {
    // EFBIG counts as a full disk too; the file size limit test below depends on that row.
    const struct {
        int error;
        IoErrorKind kind;
    } cases[] = {{ENOSPC, IoErrorKind::DiskFull}, {EDQUOT, IoErrorKind::DiskFull},
                 {EFBIG, IoErrorKind::DiskFull},  {EIO, IoErrorKind::DeviceFailure},
                 {EACCES, IoErrorKind::Other},    {ENOENT, IoErrorKind::Other}};
    for (const auto& c : cases) {
        EXPECT_EQ(IoStatus::FromErrno(c.error, "write").kind, c.kind) << c.error;
    }
}

TEST(FileSystem, AFullDeviceIsReportedAsDiskFull) {
    // /dev/full fails every write with ENOSPC, as a full disk does.
    TempFolder folder;
    const fs::path buffer = folder / "Trade.buffer";
    // WriteNew has to open the existing link and write through it to reach the device.
    ASSERT_EQ(::symlink("/dev/full", buffer.c_str()), 0);
    const IoStatus status = FileSystem::WriteNew(buffer, "slot");
    EXPECT_EQ(status.kind, IoErrorKind::DiskFull);
    EXPECT_EQ(status.errorNumber, ENOSPC);
}

TEST(FileSystem, AFileSizeLimitIsReportedAsDiskFull) {
    TempFolder folder;
    const fs::path file = folder / "big.buffer";
    // The limit applies to a whole process, and an unprivileged one cannot raise a lowered hard
    // limit again, so a child takes it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 4096 bytes, a sixteenth of what is written. With SIGXFSZ
        // ignored, the write past the limit fails with EFBIG; by default the signal would kill the
        // child.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child leaves by _exit, so no destructor or exit handler copied from the parent runs
        // in it.
        const IoStatus status = FileSystem::WriteNew(file, std::string(64 * 1024, 'x'));
        ::_exit(status.kind == IoErrorKind::DiskFull ? 0 : 1);
    }
    int result = 0;
    ASSERT_EQ(::waitpid(child, &result, 0), child);
    // Only a child that exited has an exit code; one ended by a signal must fail here first.
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 0) << "the write past the limit was not reported as a full disk";
}
