#pragma once

#include "screens/updates/models/document_fields.h"

#include <optional>

/// Reads the seven optional per-platform members of `fields` into `out` with
/// `read`; the members are the same in the version bounds and release notes.
template<typename Record, typename Read>
void readPlatformMembers(const DocumentFields &fields, Record &out, Read read)
{
    const auto member = [&](const char *key) -> decltype(out.ios) {
        const boost::json::value *value = fields.optionalObject(key);
        return value ? decltype(out.ios)(read(*value)) : std::nullopt;
    };
    out.android = member("android");
    out.ios = member("ios");
    out.huawei = member("huawei");
    out.macosDirect = member("macos_direct");
    out.macosStore = member("macos_store");
    out.windowsDirect = member("windows_direct");
    out.windowsStore = member("windows_store");
}
