#include "screens/settings_screen/services/cache_cleaner.h"

#include "core/bloc/on_worker.h"

#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What emptying a folder left: entries that could not go, and ones left on purpose.
struct Left
{
    int failed = 0;
    int kept = 0;
};

// A folder opened through its descriptor, never through a link: one swapped in for a
// folder while the clean runs is not followed either.
int openFolderAt(int parent, const char *name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool matches(const QList<QRegularExpression> &filters, const QString &name)
{
    if (filters.isEmpty())
        return true;
    for (const QRegularExpression &filter : filters)
        if (filter.match(name).hasMatch())
            return true;
    return false;
}

Left emptyFolder(int folder, const QList<QRegularExpression> &filters);

// Files and links go (a link as itself, whatever it points at); folders with what they
// hold; FIFOs, sockets and devices stay.
Left removeEntry(int parent, const char *name)
{
    struct stat info {};
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {1, 0};
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
        return {::unlinkat(parent, name, 0) == 0 ? 0 : 1, 0};
    if (!S_ISDIR(info.st_mode))
        return {0, 1};
    const int folder = openFolderAt(parent, name);
    if (folder < 0)
        return {1, 0};
    Left left = emptyFolder(folder, {});
    ::close(folder);
    // A folder that holds what stays stays with it.
    if (left.failed == 0 && left.kept == 0 && ::unlinkat(parent, name, AT_REMOVEDIR) != 0)
        left.failed = 1;
    return {left.failed, left.kept};
}

Left emptyFolder(int folder, const QList<QRegularExpression> &filters)
{
    // fdopendir takes the descriptor over; the caller's stays its own to close.
    DIR *entries = ::fdopendir(::dup(folder));
    if (!entries)
        return {1, 0};
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && matches(filters, QFile::decodeName(name)))
            names << name;
    }
    ::closedir(entries);
    Left left;
    for (const QByteArray &name : names) {
        const Left entry = removeEntry(folder, name.constData());
        left.failed += entry.failed;
        left.kept += entry.kept;
    }
    return left;
}

} // namespace

int CacheCleaner::removeEntries(const QList<Target> &targets)
{
    int failed = 0;
    for (const Target &target : targets) {
        if (target.folder.isEmpty())
            continue;
        // A target that is a link (to the person's own files, say) is not the app's to empty.
        const int folder = openFolderAt(AT_FDCWD, QFile::encodeName(target.folder).constData());
        if (folder < 0)
            continue;
        QList<QRegularExpression> filters;
        for (const QString &filter : target.nameFilters)
            filters << QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter));
        failed += emptyFolder(folder, filters).failed;
        ::close(folder);
    }
    return failed;
}

QCoro::Task<int> CacheCleaner::clear(QList<Target> targets)
{
    co_return co_await onWorker([targets = std::move(targets)] { return removeEntries(targets); });
}
