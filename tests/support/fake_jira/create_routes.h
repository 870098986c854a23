#pragma once

#include <QList>

#include <boost/json/array.hpp>

namespace fake_jira {

class FakeJira;

/// The create screen's road on a site with a store: the projects with their
/// issue types in both metadata styles, the create fields of a project's
/// issue type, the quick-create form (its project groups without a project,
/// the field order with descriptions for one), the Cloud request types in
/// two pages and the service-desk form. Issues, links and uploads are the
/// store's. Installed over the general stand-ins, which they replace.
class CreateRoutes
{
public:
    static void install(FakeJira &jira);
    /// The create fields of every issue type end with these entries, in both
    /// metadata styles; in the older map an entry without a text "fieldId" is
    /// keyed by its place.
    static void addFormFields(FakeJira &jira, boost::json::array fields);
    /// The quick-create screens list the field on no tab (it stays in the create metadata);
    /// form fields added before are left out too.
    static void leaveOutOfFieldOrder(FakeJira &jira, const QString &fieldId);
    /// A version-9 server whose field pages never end: each answers the start
    /// asked for with one new field and is never the last.
    static void serveEndlessFieldPages(FakeJira &jira);
    /// The server version the serverInfo of a Data Center site gives; an empty
    /// list for a server that names none.
    static void setServerVersion(FakeJira &jira, const QList<int> &numbers);
};

} // namespace fake_jira
