#include "screens/settings_screen/services/cache_cleaner.h"

#include "core/bloc/on_worker.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Answers the entries that stay; a link is removed as a file, whatever it points at.
int removeCacheEntry(const QFileInfo &entry)
{
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.filePath()) ? 0 : 1;
    const QDir folder(entry.filePath());
    int failed = 0;
    const QFileInfoList inside =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &child : inside)
        failed += removeCacheEntry(child);
    if (failed == 0 && !QDir().rmdir(entry.filePath()))
        failed = 1;
    return failed;
}

} // namespace

int CacheCleaner::removeEntries(const QList<Target> &targets)
{
    int failed = 0;
    for (const Target &target : targets) {
        if (target.folder.isEmpty())
            continue;
        const QDir folder(target.folder);
        if (!folder.exists())
            continue;
        const QFileInfoList entries = folder.entryInfoList(
            target.nameFilters, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            failed += removeCacheEntry(entry);
    }
    return failed;
}

QCoro::Task<int> CacheCleaner::clear(QList<Target> targets)
{
    co_return co_await onWorker([targets = std::move(targets)] { return removeEntries(targets); });
}
