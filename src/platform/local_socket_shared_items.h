#pragma once

#include "platform/shared_items.h"

#include <QLocalServer>

#include <functional>
#include <optional>

/// The desktop's share hand-off: files named on the command line and the share
/// program's opening URLs. A second start hands them over a local socket to the
/// running app and ends; the socket is open to this desktop user only, and only
/// the first app started listens on it.
class LocalSocketSharedItems : public SharedItems
{
    Q_OBJECT
public:
    /// The items an opening URL hands over; none when the text is no such URL.
    using HandoffReader = std::function<std::optional<QList<SharedItem>>(const QString &url)>;

    /// Starts listening under `name` with what this process was started with: file
    /// paths and opening URLs, each URL read by `readHandoff` when its items are taken.
    LocalSocketSharedItems(const QString &name, QStringList initialEntries, HandoffReader readHandoff = {},
                           QObject *parent = nullptr);

    QList<SharedItem> takeInitialItems() override;
    bool isListening() const { return m_server.isListening(); }

    /// Hands file paths and opening URLs (none: only that one more start was made)
    /// to the app listening under `name`; false when none listens there or they did
    /// not get through.
    static bool handOver(const QString &name, const QStringList &entries);
    /// Whether an app listens under `name`: a socket file no one answers on is left
    /// over and may be removed, one that answers never is.
    static bool isAnswered(const QString &name);

    /// Where the socket named `name` lives: in `$XDG_RUNTIME_DIR`, else in a folder of the
    /// temporary folder that only this user may enter ("trelliq-<uid>", made 0700). A name
    /// in the shared temporary folder itself could be taken first by another local user, who
    /// would then receive the files. Empty when no such private folder can be had (the
    /// fallback exists but is another's, a link or open to others).
    static QString socketPath(const QString &name);

private:
    QList<SharedItem> itemsOf(const QStringList &entries) const;

    QLocalServer m_server;
    QStringList m_initialEntries;
    HandoffReader m_readHandoff;
};
