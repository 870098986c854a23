#pragma once

#include "model/avatar_urls.h"

namespace model {

/// A request type an issue can be switched to, as Cloud and Data Center list it.
struct RequestType
{
    /// Data Center writes it as a number, Cloud as a text of digits.
    OptInt id;
    OptString key;
    /// Data Center only: the avatar id of the type's icon.
    OptInt icon;
    OptString name;
    OptString descriptionHtml;
    /// Cloud only: the icon's images, under "icon"."_links"."iconUrls".
    std::optional<AvatarUrls> iconUrls;

    static RequestType fromJson(const boost::json::value &json);
};

} // namespace model
