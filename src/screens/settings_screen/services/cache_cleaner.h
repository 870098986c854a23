#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

/// Empties the app's cached files that the settings row names: the entries
/// of each target folder (those matching its name filters, or all), files
/// removed, folders with everything in them, links removed and never
/// followed (a target that is itself a link is left as it is). FIFOs, sockets
/// and devices stay, and so do the folders that hold them. Runs off the UI
/// thread; an entry that cannot be removed is counted and the rest go on.
class CacheCleaner
{
public:
    struct Target
    {
        QString folder;
        /// Empty: every entry of the folder.
        QStringList nameFilters;
    };

    CacheCleaner() = delete;

    /// Answers how many entries could not be removed.
    static QCoro::Task<int> clear(QList<Target> targets);
    /// The same, on the calling thread.
    static int removeEntries(const QList<Target> &targets);
};
