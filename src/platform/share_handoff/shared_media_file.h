#pragma once

#include "platform/share_handoff/shared_media_type.h"

#include <boost/json/fwd.hpp>

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// One copied item of a hand-off: the copy's file URL, for a video its
/// thumbnail's file URL and its length in milliseconds, and its kind.
struct SharedMediaFile
{
    QString path;
    std::optional<QString> thumbnail;
    std::optional<qint64> duration;
    SharedMediaType type = SharedMediaType::file;

    /// "path" and "type" always; "thumbnail" and "duration" only when present, never null.
    boost::json::object toJson() const;
    /// None when "path" is not a text or "type" is not 0, 1 or 2; an optional key
    /// of the wrong kind counts as absent.
    static std::optional<SharedMediaFile> fromJson(const boost::json::value &json);

    /// The compact JSON array of `files`.
    static QByteArray encodeList(const QList<SharedMediaFile> &files);
    /// The records of a JSON array; an entry that does not read is skipped. Empty
    /// when the text is not a JSON array.
    static QList<SharedMediaFile> decodeList(const QByteArray &json);

    bool operator==(const SharedMediaFile &) const = default;
};
