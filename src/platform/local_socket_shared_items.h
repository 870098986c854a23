#pragma once

#include "platform/shared_items.h"

#include <QLocalServer>

/// The desktop's share hand-off: files named on the command line. A second
/// start hands its files over a local socket to the running app and ends;
/// the socket is open to this desktop user only.
class LocalSocketSharedItems : public SharedItems
{
    Q_OBJECT
public:
    /// Starts listening under `name` with the files this process was started with.
    LocalSocketSharedItems(const QString &name, QStringList initialFiles, QObject *parent = nullptr);

    QStringList takeInitialFiles() override;
    bool isListening() const { return m_server.isListening(); }

    /// Hands the files to the app listening under `name`; false when none
    /// listens there or the files did not get through.
    static bool handOver(const QString &name, const QStringList &files);

    /// Where the socket named `name` lives: in `$XDG_RUNTIME_DIR`, else in a folder of the
    /// temporary folder that only this user may enter ("trelliq-<uid>", made 0700). A name
    /// in the shared temporary folder itself could be taken first by another local user, who
    /// would then receive the files. Empty when no such private folder can be had (the
    /// fallback exists but is another's, a link or open to others).
    static QString socketPath(const QString &name);

private:
    QLocalServer m_server;
    QStringList m_initialFiles;
};
