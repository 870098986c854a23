#pragma once

#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// The writing back of the update document's records.
namespace DocumentWriting {

/// The JSON text of a written record.
QString jsonText(const boost::json::object &map);
/// A text member, null when absent.
boost::json::value textOrNull(const std::optional<QString> &text);

/// The seven platform members of `record`, each written by `write` and null
/// when the platform has none, in the order the document gives them: the
/// app versions start with "android", the release notes with "ios".
template<typename Record, typename Write>
boost::json::object platformMembers(const Record &record, Write write, bool iosFirst)
{
    const auto member = [&](const auto &platform) {
        return platform ? boost::json::value(write(*platform)) : boost::json::value(nullptr);
    };
    boost::json::object map;
    if (iosFirst)
        map["ios"] = member(record.ios);
    map["android"] = member(record.android);
    if (!iosFirst)
        map["ios"] = member(record.ios);
    map["huawei"] = member(record.huawei);
    map["macos_direct"] = member(record.macosDirect);
    map["macos_store"] = member(record.macosStore);
    map["windows_direct"] = member(record.windowsDirect);
    map["windows_store"] = member(record.windowsStore);
    return map;
}

} // namespace DocumentWriting
