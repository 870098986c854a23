#pragma once

#include "core/bloc/owned_tasks.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class ApiService;

/// What a linked page shows of itself: its title and its icon's address.
struct LinkPreview
{
    static inline const QString noTitle = QStringLiteral("No title found");
    static inline const QString noFavicon = QStringLiteral("No favicon found");
    QString title;
    QString favicon;
    bool operator==(const LinkPreview &) const = default;
};

/// The preview of an HTML page: the first "title" element's text, and the "href" of the first
/// `link[rel="icon"]`, else of the first `link[rel="shortcut icon"]`.
LinkPreview readLinkPreview(const QByteArray &html);

/// The previews of the documents fields of one screen, each address fetched once: a plain GET
/// (no account header, no cookie) of an http(s) address, at most 512 KiB, a status other than
/// 200 failing. `changed` tells when one has arrived.
class JpdLinkPreviews : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maxBytes = 512 * 1024;

    explicit JpdLinkPreviews(QObject *parent = nullptr);

    void setApi(ApiService *api) { m_api = api; }
    /// { state: "loading", "failed" or "ready", title, favicon (empty for none) }; the first
    /// ask of an address starts its fetch.
    QVariantMap preview(const QString &address);
    /// How many fetches have been started, for tests.
    int fetches() const { return m_fetches; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<std::optional<QByteArray>> fetch(QString address);

    ApiService *m_api = nullptr;
    /// Per address: none while it loads, an empty preview when it failed.
    QHash<QString, std::optional<std::optional<LinkPreview>>> m_previews;
    int m_fetches = 0;
    OwnedTasks m_tasks;
};
