#include "AtomicWrite.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "SystemReason.h"
#include "core/Texts.h"

namespace tavorin {

namespace {

// The folder part of path with its trailing slash, or "" for a bare name (the current folder).
std::string folderPrefix(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a fresh hidden file next to path; its descriptor, or -1 with errno set.
int createTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folderPrefix(path) + ".tavorin-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter++) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Why a save failed, with what to do where the user can do something.
std::string saveFailure(int err, bool creatingTemporary) {
    switch (err) {
        case EACCES:
        case EPERM:  // the file itself may be writable: the folder refuses the temporary
            if (creatingTemporary) return std::string(texts().folderTakesNoNewFiles);
            break;
        case ENOENT:
            return std::string(texts().folderMissing);
        case ENOTDIR:
            return std::string(texts().pathThroughAFile);
        case EROFS:
            return std::string(texts().readOnlyDisk);
        case EISDIR:
            return std::string(texts().nameIsAFolder);
    }
    return errnoText(err);
}

// Why the hidden file next to path could not be made. A folder that exists yet answers "no such
// file" to a new name is one the system keeps for itself (/proc): it takes no new files.
std::string temporaryFailure(int err, const std::string& path) {
    const std::string folder = folderPrefix(path);
    struct stat info {};
    if (err == ENOENT && ::stat(folder.empty() ? "." : folder.c_str(), &info) == 0 &&
        S_ISDIR(info.st_mode)) {
        return std::string(texts().folderTakesNoNewFiles);
    }
    return saveFailure(err, true);
}

// The file a save replaces: path, or the file its chain of symbolic links finally names, which
// may not exist yet (a dangling link). -1 with errno set for a loop or an unreadable link.
int followLinks(std::string& path) {
    constexpr int maxHops = 40;  // as the system allows
    for (int hop = 0; hop < maxHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) return -1;
        if (static_cast<size_t>(n) == sizeof target) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const std::string next(target, static_cast<size_t>(n));
        path = !next.empty() && next.front() == '/'
                   ? next
                   : folderPrefix(path) + next;  // relative to the link
    }
    errno = ELOOP;
    return -1;
}

// 0, or the errno of the failing write.
int writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Makes the rename itself durable. Best effort: the new file is complete either way.
void syncFolder(const std::string& path) {
    const std::string folder = folderPrefix(path);
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::string& chosen,
                                               const std::string& bytes) {
    if (chosen.empty()) return saveFailure(ENOENT, false);
    std::string path = chosen;
    if (followLinks(path) != 0) return saveFailure(errno, false);
    std::string tempPath;
    const int fd = createTemporary(path, tempPath);
    if (fd < 0) return temporaryFailure(errno, path);
    // A replaced file keeps its permissions; a new one gets the usual ones (0666 less umask).
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    int err = writeAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tempPath.c_str());
        return saveFailure(err, false);
    }
    syncFolder(path);
    return std::nullopt;
}

}  // namespace tavorin
