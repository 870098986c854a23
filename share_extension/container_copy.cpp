#include "container_copy.h"

#include "platform/share_handoff/share_names.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1 << 16;

struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool fail(const QString &source, const QString &destination, const char *reason)
{
    std::fprintf(stderr, "Cannot copy item at %s to %s: %s\n", qPrintable(source), qPrintable(destination), reason);
    return false;
}

bool stream(int from, int to)
{
    char buffer[kChunk];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

std::optional<QString> copyToContainer(const QString &source, SharedMediaType kind, const QString &container)
{
    // Non-blocking open, then a check of what was opened: a FIFO would block, a device never end.
    Fd from{::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (from.fd < 0)
        return fail(source, container, std::strerror(errno)), std::nullopt;
    if (::fstat(from.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return fail(source, container, "not a regular file"), std::nullopt;
    ::fcntl(from.fd, F_SETFL, ::fcntl(from.fd, F_GETFL) & ~O_NONBLOCK);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = ShareNames::containerFileName(QFileInfo(source).fileName(), kind, container);
        const QString destination = container + QLatin1Char('/') + name;
        const QByteArray native = QFile::encodeName(destination);
        // Exclusive: a name another share took in the meantime is never replaced.
        Fd to{::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
        if (to.fd < 0 && errno == EEXIST)
            continue;
        if (to.fd < 0)
            return fail(source, destination, std::strerror(errno)), std::nullopt;
        if (!stream(from.fd, to.fd) || ::fsync(to.fd) != 0) {
            const int error = errno;
            ::unlink(native.constData());
            return fail(source, destination, std::strerror(error)), std::nullopt;
        }
        return destination;
    }
    fail(source, container, "no free name");
    return std::nullopt;
}
