#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "io/AtomicWrite.h"
#include "support/SavedGames.h"
#include "support/TempFolder.h"
#include "support/TextSet.h"

namespace tavorin {
namespace {

using FileWriteTest = TempFolder;

TEST_F(FileWriteTest, WritesAndReplacesKeepingPermissions) {
    const std::string target = path("save.kif");
    ASSERT_FALSE(writeFileAtomically(target, kMidGameFile));
    EXPECT_EQ(contents(target), kMidGameFile);

    ::chmod(target.c_str(), 0640);
    const std::string other("shorter\0\r\n", 10);
    ASSERT_FALSE(writeFileAtomically(target, other));
    EXPECT_EQ(contents(target), other);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(entries(), std::set<std::string>{"save.kif"});
}

// A new file gets the permissions every new file of the user gets: 0666 less the umask.
TEST_F(FileWriteTest, NewFileGetsTheUsualPermissionsLessTheUmask) {
    const struct {
        mode_t umask;
        fs::perms expected;
    } cases[] = {{022, fs::perms(0644)}, {002, fs::perms(0664)}};
    for (const auto& c : cases) {
        const std::string target = path("new-" + std::to_string(c.umask) + ".kif");
        const mode_t before = ::umask(c.umask);
        const bool failed = writeFileAtomically(target, kMidGameFile).has_value();
        ::umask(before);
        ASSERT_FALSE(failed);
        EXPECT_EQ(fs::status(target).permissions(), c.expected) << std::oct << c.umask;
    }
}

TEST_F(FileWriteTest, FailureKeepsTheOldFileAndLeavesNoTemporary) {
    put(path("plain"), "a file, not a folder");
    fs::create_directory(path("folder"));
    put(path("folder/keep"), "inside");
    const std::set<std::string> before = entries();
    for (const std::string& target :
         {path("plain/save.kif"), path("missing/save.kif"), path("folder")}) {
        SCOPED_TRACE(target);
        const auto error = writeFileAtomically(target, kMidGameFile);
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->empty());
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(contents(path("plain")), "a file, not a folder");
        EXPECT_EQ(contents(path("folder/keep")), "inside");
    }
}

// The file size limit makes the write itself fail after the temporary exists.
TEST_F(FileWriteTest, FailedWriteKeepsTheOldFile) {
    const std::string target = path("save.kif");
    put(target, kNewGameFile);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 16;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto error = writeFileAtomically(target, kMidGameFile);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(contents(target), kNewGameFile);
    EXPECT_EQ(entries(), std::set<std::string>{"save.kif"});
}

TEST_F(FileWriteTest, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const std::string target = path("save.kif");
    put(target, kNewGameFile);
    ::chmod(dir_.c_str(), 0555);
    const auto error = writeFileAtomically(target, kMidGameFile);
    ::chmod(dir_.c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_EQ(contents(target), kNewGameFile);
    EXPECT_EQ(entries(), std::set<std::string>{"save.kif"});
}

// What writeFileAtomically says when run by a user who may write the file but not create files
// in its folder. Root is bound by no permission, so as root the write runs in a child process
// that has become the unprivileged user "nobody".
std::string reasonForUnprivilegedWrite(const std::string& target) {
    if (::geteuid() != 0) {
        const auto error = writeFileAtomically(target, kMidGameFile);
        return error ? *error : "";
    }
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const auto error = writeFileAtomically(target, kMidGameFile);
        const std::string reason = error ? *error : "";
        const ssize_t written = ::write(out[1], reason.data(), reason.size());
        ::_exit(written == static_cast<ssize_t>(reason.size()) ? 0 : 3);
    }
    ::close(out[1]);
    std::string reason;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return reason;
}

// The file itself could be written, but a safe save needs a new file next to it: the user is
// told that the folder is the problem, and the file stays as it was.
TEST_F(FileWriteTest, WritableFileInAFolderWithoutNewFilesSaysWhatToDo) {
    const test::TextSetScope english(Language::English);  // the words of the messages
    const std::string target = path("save.kif");
    put(target, kNewGameFile);
    ::chmod(target.c_str(), 0666);
    ::chmod(dir_.c_str(), ::geteuid() == 0 ? 0755 : 0555);  // "nobody" may not create files here
    const std::string reason = reasonForUnprivilegedWrite(target);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(reason,
              "The folder does not allow new files, and a game is saved as a new file that then "
              "replaces the old one. Choose another folder.");
    EXPECT_EQ(contents(target), kNewGameFile);
    EXPECT_EQ(entries(), std::set<std::string>{"save.kif"});
}

TEST_F(FileWriteTest, FailuresSayWhatToDo) {
    const test::TextSetScope english(Language::English);  // the words of the messages
    put(path("plain"), "a file, not a folder");
    fs::create_directory(path("folder"));
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {path("missing/save.kif"), "The folder does not exist. Choose a folder that exists."},
        {path("plain/save.kif"),
         "Part of the name is a file, not a folder. Choose a folder that exists."},
        {path("folder"), "A folder has this name. Choose another name."},
        {"", "The folder does not exist. Choose a folder that exists."},
        // The system's own folder exists but answers "no such file" to any new name.
        {"/proc/version",
         "The folder does not allow new files, and a game is saved as a new file that then "
         "replaces the old one. Choose another folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto error = writeFileAtomically(c.target, kMidGameFile);
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.reason);
    }
}

// A save onto a symbolic link writes the file the link names, in that file's folder; the link
// stays a link, the file keeps its permission bits, and no temporary is left in either folder.
TEST_F(FileWriteTest, SaveOntoALinkWritesTheFileItNames) {
    fs::create_directory(path("games"));
    fs::create_directory(path("synced"));
    put(path("synced/real.kif"), kNewGameFile);
    ::chmod(path("synced/real.kif").c_str(), 0640);
    const struct {
        const char* name;
        std::string link;
        std::string pointsTo;
        std::string written;
    } cases[] = {
        {"relative link", path("games/last.kif"), "../synced/real.kif", path("synced/real.kif")},
        {"absolute link", path("games/abs.kif"), path("synced/real.kif"), path("synced/real.kif")},
        {"link to a link", path("games/chain.kif"), "abs.kif", path("synced/real.kif")},
        {"dangling link", path("games/new.kif"), "../synced/fresh.kif", path("synced/fresh.kif")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.pointsTo, c.link);
        const std::string bytes = std::string(c.name) + "\r\n";
        ASSERT_FALSE(writeFileAtomically(c.link, bytes));
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(contents(c.link), bytes);
        EXPECT_EQ(contents(c.written), bytes);
        if (c.written == path("synced/real.kif")) {
            EXPECT_EQ(fs::status(c.written).permissions(), fs::perms(0640));
        }
        for (const char* folder : {"games", "synced"}) {
            for (const auto& e : fs::directory_iterator(path(folder)))
                EXPECT_EQ(e.path().filename().string().find(".tavorin-"), std::string::npos);
        }
    }
    EXPECT_TRUE(fs::is_symlink(path("games/abs.kif")));
}

TEST_F(FileWriteTest, LinkLoopFailsAndChangesNothing) {
    fs::create_symlink("b.kif", path("a.kif"));
    fs::create_symlink("a.kif", path("b.kif"));
    const auto error = writeFileAtomically(path("a.kif"), kMidGameFile);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("symbolic links"), std::string::npos) << *error;
    EXPECT_EQ(entries(), (std::set<std::string>{"a.kif", "b.kif"}));
    EXPECT_TRUE(fs::is_symlink(path("a.kif")));
}

}  // namespace
}  // namespace tavorin
