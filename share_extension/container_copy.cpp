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

#include <utility>

namespace {

constexpr std::size_t kChunk = 1 << 16;

bool fail(const QString &source, const QString &destination, const char *reason)
{
    std::fprintf(stderr, "Cannot copy item at %s to %s: %s\n", qPrintable(source), qPrintable(destination), reason);
    return false;
}

bool stream(int from, int to)
{
    // In the kernel where it can (no pass through this process, and a reflink where the
    // file system shares blocks); by hand where the two files' systems cannot.
    for (;;) {
        const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(1) << 30, 0);
        if (moved == 0)
            return true;
        if (moved > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
            return false;
        break;
    }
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

void closeIfOpen(int &fd)
{
    if (fd >= 0)
        ::close(std::exchange(fd, -1));
}

// Non-blocking open, then a check of what was opened: a FIFO would block, a device never end.
int openRegular(const QString &source)
{
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0)
        return fail(source, QString(), std::strerror(errno)), -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return fail(source, QString(), "not a regular file"), -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

std::optional<ContainerCopy> ContainerCopy::begin(const QString &source, SharedMediaType kind, const QString &container)
{
    int from = openRegular(source);
    if (from < 0)
        return std::nullopt;
    closeIfOpen(from);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = ShareNames::containerFileName(QFileInfo(source).fileName(), kind, container);
        const QString destination = container + QLatin1Char('/') + name;
        // Exclusive: a name another share took in the meantime is never replaced.
        int to = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 && errno == EEXIST)
            continue;
        if (to < 0)
            return fail(source, destination, std::strerror(errno)), std::nullopt;
        closeIfOpen(to);
        return ContainerCopy(source, destination);
    }
    fail(source, container, "no free name");
    return std::nullopt;
}

ContainerCopy::ContainerCopy(QString source, QString destination)
    : m_source(std::move(source))
    , m_destination(std::move(destination))
{
}

ContainerCopy::ContainerCopy(ContainerCopy &&other) noexcept
    : m_source(std::move(other.m_source))
    , m_destination(std::move(other.m_destination))
    , m_pending(std::exchange(other.m_pending, false))
{
}

ContainerCopy::~ContainerCopy()
{
    // A name taken for a copy never finished leaves no file behind.
    if (m_pending)
        ::unlink(QFile::encodeName(m_destination).constData());
}

bool ContainerCopy::finish()
{
    int from = openRegular(m_source);
    if (from < 0)
        return false;
    // The name is ours and the file empty: opened again without following a link put in
    // its place, and not truncated (ext4 flushes a truncated file's new bytes at close).
    int to = ::open(QFile::encodeName(m_destination).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    int error = 0;
    if (to < 0) {
        error = errno;
    } else {
        errno = 0;
        if (!stream(from, to))
            error = errno != 0 ? errno : EIO;
    }
    closeIfOpen(from);
    // The copy is the app's to read the moment it is written: nothing waits for the
    // disk. A write error a file system defers shows at close.
    if (to >= 0 && ::close(std::exchange(to, -1)) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return fail(m_source, m_destination, std::strerror(error));
    m_pending = false;
    return true;
}
