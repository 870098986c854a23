#pragma once

#include "platform/share_handoff/shared_media_file.h"
#include "platform/shared_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <optional>

/// The group's defaults, where one hand-off waits under "ShareKey" until the app
/// takes it. Writer and reader hold a lock file beside the defaults while they
/// touch the value, so a quick second share never replaces one not yet taken.
class ShareHandoffStore
{
public:
    ShareHandoffStore(QString appId, QString flavor);

    const QString &appId() const { return m_appId; }
    /// Where the copies lie.
    QString container() const;

    /// Stores media records for the `media` or `file` form, waiting at most
    /// `waitMs` for an earlier hand-off to be taken (it is replaced after that).
    /// False when the defaults could not be written.
    bool putMedia(const QList<SharedMediaFile> &files, int waitMs);
    /// The same for the `text` form.
    bool putTexts(const QStringList &texts, int waitMs);

    /// The items of the hand-off that `url` announces, and the value removed.
    /// None when `url` is no opening URL of this app. Entries that are not files
    /// at the container's top level are left out; a thumbnail that is not is dropped.
    std::optional<QList<SharedItem>> take(const QString &url);

    /// Called each time a share finds an earlier one not yet taken and waits
    /// for it (on the writer's thread).
    void setOnWaiting(std::function<void()> onWaiting) { m_onWaiting = std::move(onWaiting); }

private:
    bool put(const QVariant &value, int waitMs);
    std::optional<QString> containerFile(const QString &fileUrl) const;

    QString m_appId;
    QString m_flavor;
    std::function<void()> m_onWaiting;
};
