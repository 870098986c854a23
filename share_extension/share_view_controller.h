#pragma once

#include "platform/share_handoff/shared_media_file.h"

#include <QString>
#include <QStringList>

#include <vector>


/// The share program's one pass: each argument copied into the group's
/// container or collected as a text, the hand-off stored once every input has
/// settled, and the app woken with its URL.
class ShareViewController
{
public:
    /// `ownId` is the program's id, the app's id and ".share".
    ShareViewController(const QString &ownId, QString flavor);

    const QString &hostAppBundleIdentifier() const { return m_hostAppBundleIdentifier; }

    /// Files (paths or file: URIs) by their MIME type, other URIs as links,
    /// "--text T" as a text. The exit code: 0, or 1 when anything was not shared.
    int run(const QStringList &arguments);

private:
    struct PendingFile;
    /// Streams the begun copies side by side and records those that arrived, in
    /// their order; the number that did not.
    int copyFiles(std::vector<PendingFile> &files);
    void openHostApp(RedirectType type);
    void reportLoadFailure(int notShared);

    QString m_hostAppBundleIdentifier;
    QString m_flavor;
    QString m_container;
    QList<SharedMediaFile> m_sharedMedia;
    QStringList m_sharedText;
};
