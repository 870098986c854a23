/*
 * Builds the JSON fragments an issue is made of, such as pages, comments, service goals and
 * attachments, and reads and writes their time stamps. Addresses are left with the placeholders
 * "{baseUrl}" and, in places, "{api}" in them. Comments and attachments draw their ids from the
 * seed, which also keeps the attachments' bytes; the other builders depend on their arguments
 * alone.
 */
#include "support/fake_jira/issue_json.h"

#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QTimeZone>

namespace fake_jira {

QString IssueJson::timestamp(const QDateTime &time)
{
    // The shift to UTC is what makes the fixed "+0000" true: 10:15 at +02:00 is written as 08:15.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("+0000");
}

QDateTime IssueJson::parseTimestamp(const QString &text)
{
    // The first 23 characters are date and time down to the milliseconds. Text without
    // milliseconds fails here and is read as ISO 8601 instead.
    QDateTime time = QDateTime::fromString(text.left(23), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (!time.isValid())
        return QDateTime::fromString(text, Qt::ISODate);
    // Keeps the clock reading and declares it UTC; the offset is corrected afterwards. For 09:15
    // with "+0230", 9000 seconds are taken off, leaving 06:45 UTC; with "-0230" they are added,
    // giving 11:45.
    time.setTimeZone(QTimeZone::utc());
    const QString offset = text.mid(23);
    if (offset.size() == 5)
        time = time.addSecs(-(offset.mid(1, 2).toInt() * 3600 + offset.mid(3, 2).toInt() * 60) * (offset[0] == u'-' ? -1 : 1));
    return time;
}

boost::json::object IssueJson::emptyPage(const char *items)
{
    return boost::json::object{{"startAt", 0}, {"maxResults", 0}, {"total", 0}, {items, boost::json::array()}};
}

void IssueJson::appendToPage(boost::json::object &page, const char *items, boost::json::value item)
{
    // The page must already hold the list, "total" and "maxResults", as emptyPage() makes it:
    // as_array() throws without the list, and inserting a new member could move the storage this
    // reference points into.
    auto &list = page[items].as_array();
    list.push_back(std::move(item));
    page["total"] = list.size();
    page["maxResults"] = list.size();
}

boost::json::object IssueJson::watches(const QString &issueId, boost::json::array watchers)
{
    // Counted before the array is moved into the result. "isWatching" is false whoever the list
    // holds.
    const size_t count = watchers.size();
    return boost::json::object{{"self", "{baseUrl}/rest/api/{api}/issue/" + issueId.toStdString() + "/watchers"},
                               {"watchCount", count},
                               {"isWatching", false},
                               {"watchers", std::move(watchers)}};
}

boost::json::object IssueJson::votes(const QString &issueId, boost::json::array voters)
{
    const size_t count = voters.size();
    return boost::json::object{{"self", "{baseUrl}/rest/api/{api}/issue/" + issueId.toStdString() + "/votes"},
                               {"votes", count},
                               {"hasVoted", false},
                               {"voters", std::move(voters)}};
}

boost::json::object IssueJson::comment(SeedData &seed, const QString &issueId, const boost::json::object &author,
                                       boost::json::value body, const QDateTime &at)
{
    // Uses up one of the seed's ids, which serves as the comment's id and as the end of its
    // address.
    const std::string id = seed.nextId().toStdString();
    const std::string time = timestamp(at).toStdString();
    return boost::json::object{{"self", "{baseUrl}/rest/api/{api}/issue/" + issueId.toStdString() + "/comment/" + id},
                               {"id", id},
                               {"author", author},
                               {"body", std::move(body)},
                               {"updateAuthor", author},
                               {"created", time},
                               {"updated", time},
                               {"jsdPublic", true}};
}

boost::json::object IssueJson::sprint(int id)
{
    // Sprint 37 is the running one; another id gets the name and state of the future sprint.
    const bool active = id == 37;
    boost::json::object sprint{{"id", id},
                               {"name", active ? "TRL Sprint 1" : "TRL Sprint 2"},
                               {"state", active ? "active" : "future"},
                               {"boardId", 1},
                               {"goal", ""}};
    return sprint;
}

boost::json::object IssueJson::requestType(const boost::json::object &type)
{
    // The type has to carry "id", "name" and "description": at() throws when one is missing.
    const std::string id = std::string(type.at("id").as_string());
    return boost::json::object{
        {"_links", {{"jiraRest", "{baseUrl}/rest/api/2/issue"}, {"web", "{baseUrl}/servicedesk/customer/portal/1"}}},
        {"requestType", {{"id", id}, {"name", type.at("name")}, {"description", type.at("description")}, {"serviceDeskId", "1"}}},
        {"currentStatus", {{"status", "Waiting for support"}, {"statusCategory", "NEW"}}}};
}

boost::json::object IssueJson::sla(const QDateTime &created, bool done)
{
    // Eight hours are 28,800,000 ms, counted straight through on the clock: an issue created at
    // 09:00 is due at 17:00.
    const qint64 goal = 8 * 3600 * 1000;
    const std::string breach = timestamp(created.addMSecs(goal)).toStdString();
    boost::json::object cycle{{"breachTime", {{"iso8601", breach}, {"epochMillis", created.toMSecsSinceEpoch() + goal}}},
                              {"breached", false},
                              {"goalDuration", {{"millis", goal}, {"friendly", "8h"}}}};
    boost::json::object field{{"id", "1"}, {"name", "Time to resolution"},
                              {"_links", {{"self", "{baseUrl}/rest/servicedeskapi/request/1/sla/1"}}}};
    // A finished issue has its cycle in the completed list and no "ongoingCycle" member; an open
    // one has an empty list and the running cycle.
    if (done) {
        field["completedCycles"] = boost::json::array{cycle};
    } else {
        field["completedCycles"] = boost::json::array();
        field["ongoingCycle"] = cycle;
    }
    return field;
}

boost::json::object IssueJson::addAttachment(SeedData &seed, boost::json::object &issue, const SeedFiles::File &file,
                                             const boost::json::object &author, const QDateTime &at)
{
    const QString id = seed.nextId();
    seed.attachmentContent.insert(id, {file.contentType, file.bytes});
    const std::string content = "{baseUrl}/secure/attachment/" + id.toStdString() + "/" + file.name.toStdString();
    boost::json::object entry{{"self", "{baseUrl}/rest/api/{api}/attachment/" + id.toStdString()},
                              {"id", id.toStdString()},
                              {"filename", file.name.toStdString()},
                              {"author", author},
                              {"created", timestamp(at).toStdString()},
                              {"size", file.bytes.size()},
                              {"mimeType", file.contentType.toStdString()},
                              {"content", content}};
    if (file.contentType.startsWith("image/"))
        entry["thumbnail"] = "{baseUrl}/secure/thumbnail/" + id.toStdString() + "/" + file.name.toStdString();
    // The issue must already have "fields" with an "attachment" array, or this throws. The issue
    // gets a copy, so changing the returned entry doesn't change the issue.
    issue["fields"].as_object()["attachment"].as_array().push_back(entry);
    return entry;
}

QString IssueJson::string(const boost::json::value *value)
{
    // Accepts the result of if_contains() as it is: a missing member, or one of another type,
    // gives a null string.
    if (!value || !value->is_string())
        return {};
    return QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
}

} // namespace fake_jira
