#include "FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "SystemReason.h"
#include "core/Texts.h"

namespace tavorin {

std::optional<std::string> readFileStart(const std::string& path, std::string& out) {
    out.clear();
    // Non-blocking, so that choosing a pipe never hangs the game waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errnoText(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::string(texts().notARegularFile);
    }
    // One byte more than the limit tells whether the file goes on, and whether the value at
    // the limit ends there.
    out.resize(kReadLimit + 1);
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            out.clear();
            return errnoText(err);
        }
    }
    ::close(fd);
    if (got <= kReadLimit) {
        out.resize(got);
    } else {  // keep what lies before the last blank, comma or line end: whole values only
        const size_t end = out.find_last_of(" \t,\r\n", kReadLimit);
        out.resize(end == std::string::npos ? 0 : std::min(end + 1, kReadLimit));
    }
    return std::nullopt;
}

}  // namespace tavorin
