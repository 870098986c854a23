#pragma once

#include "model/author.h"
#include "model/media_client_config.h"

#include <tuple>

namespace model {

/// One attachment of an issue; value-equal on `id`. The text fields hold the empty text when the
/// answer leaves them out; "size" is required.
struct Attachment
{
    OptString self;
    OptString id;
    OptString filename;
    std::optional<Author> author;
    /// Creation time as sent by the server.
    OptString created;
    qint64 size = 0;
    OptString mimeType;
    /// Download URL.
    OptString content;
    OptString thumbnail;
    std::optional<MediaClientConfig> mediaClientConfig;

    static Attachment fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    auto props() const { return std::tie(id); }
    bool operator==(const Attachment &other) const { return props() == other.props(); }
};

std::size_t qHash(const Attachment &attachment, std::size_t seed = 0);

} // namespace model
