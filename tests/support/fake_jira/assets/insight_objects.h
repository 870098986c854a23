#pragma once

#include <QString>

#include <boost/json/object.hpp>

#include <optional>

namespace fake_jira {

class FakeJira;

/// The Assets objects an issue's Assets field refers to, as the object resource answers them
/// (Cloud writes ids as texts, a server as numbers). Each is found by "<workspace>:<n>" (a
/// Cloud field's id), by its key "ITSM-<n>" (a server's) or by "<n>".
///
/// - 88 "Laptop 88": one attribute, its name.
/// - 12 "MacBook Pro 12": one attribute of each kind the details show: texts, a number, a
///   flag, a date, a date-time, a reference (no default type), two values (the first shows),
///   one without its definition and one without any type.
/// - 13 "Dock 13": no attribute list.
/// - 14 "Broken 14": a flag written as text, which no reader takes.
/// - 1 to 9 "Laptop <n>" (the generated issues' values): no attribute list.
class InsightObjects
{
public:
    static std::optional<boost::json::object> find(const QString &idOrKey, bool cloud);
    /// The object resource of the issue field on Cloud and on a server.
    static void install(FakeJira &jira);
};

} // namespace fake_jira
