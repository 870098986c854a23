/*
 * Registers route handlers that imitate two push services, one answering as a servlet and one as a
 * cloud backend. Each install call creates its own registry, which its push handlers capture and
 * the caller also receives, so a test can change or inspect the state between requests.
 * Registering a device, logging out and deleting a notification edit that registry, and the list
 * routes build their answer from it on every request. The servlet's device routes read form
 * fields, while the cloud routes take their parameters from the query.
 */
#include "support/fake_jira/push_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/jql_prompt_answer.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QTimeZone>

#include <iterator>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The fields of a form body. Bodies that arrive as a JSON object are read
// too, so the stand-in takes what the client sends today.
QHash<QString, QString> formFields(const RecordedRequest &request)
{
    // The first non-blank byte picks the format. In a form, a repeated name keeps its last value,
    // since insert() replaces: "a=1&a=2" gives 2, whereas queryValue would give the first.
    QHash<QString, QString> fields;
    if (request.body.trimmed().startsWith('{')) {
        boost::system::error_code error;
        const auto body = json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
        if (!error && body.is_object())
            for (const auto &member : body.get_object())
                if (member.value().is_string())
                    fields.insert(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())),
                                  QString::fromUtf8(member.value().get_string().c_str()));
        // A body that starts like JSON but doesn't parse ends here with no fields, and is not read
        // as a form instead.
        return fields;
    }
    for (const auto &[name, value] : RecordedRequest::decodeQuery(request.body))
        fields.insert(name, value);
    return fields;
}

// The text is pasted between the quotes without escaping, so pass only plain words such as
// "Success".
FakeResponse status(const char *text)
{
    return FakeResponse::json(QByteArray(R"({"status":")") + text + R"("})");
}

// The wording of one list entry. The four members have the same type, so a row of `notices` with
// its texts in the wrong order would still compile.
struct Notice {
    const char *issueKey;
    const char *title;
    const char *message;
    const char *actionMaker;
};

// What happened, in turn; each later notification is ten minutes older than the one before.
const Notice notices[] = {
    {"TRL-1", "TRL-1 was updated", "Demo changed the status to Done", "Demo User"},
    {"TRL-2", "TRL-2 has a new comment", "Alex Rivera commented: Looks good to me", "Alex Rivera"},
    {"TRL-3", "TRL-3 was assigned to you", "Sam Okafor assigned the issue to you", "Sam Okafor"},
    {"OPS-1", "You were mentioned on OPS-1", "Demo User mentioned you in a comment", "Demo User"},
};

// The add-on names the members "Title", "Message", ...; the cloud backend "notificationTitle", ...
json::array notifications(const PushRegistry &registry, bool servlet)
{
    const QDateTime newest = QDateTime::fromMSecsSinceEpoch(1772442000000, QTimeZone::utc());
    json::array list;
    // Wording and time go by position, not by id. With n-1, n-2 and n-3 the times are 09:00, 08:50
    // and 08:40 UTC; once n-1 is removed, n-2 moves to index 0 and takes the first notice and
    // 09:00. A fifth id would wrap round to the first notice again.
    for (qsizetype i = 0; i < registry.notificationIds.size(); ++i) {
        const Notice &notice = notices[size_t(i) % std::size(notices)];
        const QDateTime when = newest.addSecs(-600 * i);
        const std::string id = registry.notificationIds.at(i).toStdString();
        // Beyond the member names, the two shapes differ in their values: the servlet sends the
        // timestamp as text and the backend as a number, the date formats are not the same, and
        // only the servlet names the action maker.
        list.push_back(servlet ? json::object{{"id", id},
                                              {"Title", notice.title},
                                              {"Message", notice.message},
                                              {"IssueKey", notice.issueKey},
                                              {"ActionMaker", notice.actionMaker},
                                              {"NotificationDate", when.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()},
                                              {"NotificationDateAsTimestamp", std::to_string(when.toMSecsSinceEpoch())}}
                               : json::object{{"id", id},
                                              {"notificationTitle", notice.title},
                                              {"notificationMessage", notice.message},
                                              {"issueKey", notice.issueKey},
                                              {"notificationDate", when.toString(Qt::ISODate).toStdString()},
                                              {"NotificationDateAsTimestamp", when.toMSecsSinceEpoch()}});
    }
    return list;
}

} // namespace

std::shared_ptr<PushRegistry> PushRoutes::installServlet(FakeJira &site)
{
    auto registry = std::make_shared<PushRegistry>();
    const QString root = QStringLiteral("/plugins/servlet/{servlet}/");
    site.route("POST", root + QStringLiteral("devices"), [registry](const RecordedRequest &request, const RouteParams &) {
        const auto form = formFields(request);
        // Both fields are needed; otherwise nothing is stored and the body reports "Error".
        if (form.value(QStringLiteral("deviceId")).isEmpty() || form.value(QStringLiteral("jiraUsername")).isEmpty())
            return status("Error");
        // Keyed by user, so a second device of the same user replaces the first.
        registry->devices.insert(form.value(QStringLiteral("jiraUsername")), form.value(QStringLiteral("deviceId")));
        return status("Success");
    });
    site.route("POST", root + QStringLiteral("devicesLogout"), [registry](const RecordedRequest &request, const RouteParams &) {
        // Logging out a user who isn't registered changes nothing and still reports success. The
        // user's notification switch stays as it was.
        registry->devices.remove(formFields(request).value(QStringLiteral("jiraUsername")));
        return status("Success");
    });
    site.route("POST", root + QStringLiteral("UserMobileNotification"),
               [registry](const RecordedRequest &request, const RouteParams &) {
                   const auto form = formFields(request);
                   // The switch can be set only for a registered user, so "devices" has to come
                   // first. The name arrives here as "username" but must equal the "jiraUsername"
                   // sent there.
                   if (!registry->devices.contains(form.value(QStringLiteral("username"))))
                       return status("Error");
                   // Only the exact text "true" switches on. "True", a missing field or a JSON
                   // boolean, which formFields drops, stores false.
                   registry->notificationsEnabled.insert(form.value(QStringLiteral("username")),
                                                         form.value(QStringLiteral("isNotifiEnabled")) == u"true");
                   return status("Success");
               });
    // Pages by "startAt" and "size", given as query items or form fields.
    site.route("POST", root + QStringLiteral("notificationlist"), [registry](const RecordedRequest &request, const RouteParams &) {
        const auto form = formFields(request);
        // A query item wins over a form field of the same name. If it is present but not a number,
        // the fallback applies and the form is not consulted.
        const auto number = [&](const QString &name, qsizetype fallback) {
            bool ok = false;
            const QString text = request.hasQueryItem(name) ? request.queryValue(name) : form.value(name);
            const qsizetype value = text.toLongLong(&ok);
            return ok ? value : fallback;
        };
        const json::array all = notifications(*registry, true);
        const qsizetype startAt = number(QStringLiteral("startAt"), 0);
        const qsizetype size = number(QStringLiteral("size"), qsizetype(all.size()));
        json::array values;
        // With three ids, startAt=1 and size=1 give just n-2, while "total" stays 3 because it
        // counts the whole list. A start past the end gives an empty page.
        for (qsizetype i = startAt; i < qsizetype(all.size()) && i < startAt + size; ++i)
            values.push_back(all[size_t(i)]);
        const json::object page{{"data", json::object{{"total", all.size()}, {"values", values}}}, {"status", "Success"}};
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(page)));
    });
    site.route("POST", root + QStringLiteral("sse/notification-history"),
               [registry](const RecordedRequest &request, const RouteParams &) {
                   // The id is read from the query, not from the body. removeOne reports whether
                   // it was there, so deleting the same id twice gives 404 the second time.
                   if (!registry->notificationIds.removeOne(request.queryValue(QStringLiteral("id"))))
                       return FakeResponse::jiraError(404, QStringLiteral("No such notification"));
                   return status("Success");
               });
    // The AI add-on's servlet answers with a chat completion: the set query to a request for
    // JQL, else the prompt echoed.
    site.route("POST", QStringLiteral("/plugins/servlet/lumeq/ai-response"), [](const RecordedRequest &request, const RouteParams &) {
        const auto input = formFields(request).value(QStringLiteral("userInput"));
        if (input.isEmpty())
            return FakeResponse::jiraError(400, QStringLiteral("userInput is required"));
        const QString content = JqlPromptAnswer::to(input).value_or(QStringLiteral("You said: ") + input);
        const json::object message{{"role", "assistant"}, {"content", content.toStdString()}};
        // Everything but the message content is constant, so a test can compare the whole answer.
        const json::object data{{"id", "chatcmpl-1"}, {"object", "chat.completion"}, {"created", 1772442000},
                                {"model", "gpt-4o"},
                                {"choices", json::array{json::object{{"index", 0}, {"message", message},
                                                                     {"finish_reason", "stop"}}}},
                                {"usage", json::object{{"total_tokens", 12}}}};
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(json::object{{"data", data}, {"statusCode", 200}})));
    });
    return registry;
}

std::shared_ptr<PushRegistry> PushRoutes::installCloudBackend(FakeJira &backend)
{
    // This registry is separate from the servlet's: a device registered on one side is unknown to
    // the other. No route here sets notificationsEnabled.
    auto registry = std::make_shared<PushRegistry>();
    backend.route("POST", QStringLiteral("/Customer"), [registry](const RecordedRequest &request, const RouteParams &) {
        const QString account = request.queryValue(QStringLiteral("userKey"));
        // A missing and an empty parameter are treated alike. Unlike the servlet's "Error" body,
        // this refusal is a 400.
        if (account.isEmpty() || request.queryValue(QStringLiteral("token")).isEmpty())
            return FakeResponse::jiraError(400, QStringLiteral("userKey and token are required"));
        registry->devices.insert(account, request.queryValue(QStringLiteral("token")));
        return status("Success");
    });
    backend.route("POST", QStringLiteral("/CustomerLogout"), [registry](const RecordedRequest &request, const RouteParams &) {
        registry->devices.remove(request.queryValue(QStringLiteral("userKey")));
        return status("Success");
    });
    backend.route("GET", QStringLiteral("/NotificationsHistory"), [registry](const RecordedRequest &, const RouteParams &) {
        // Sends the bare array, without the paging and the "data" wrapper of the servlet's list.
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(notifications(*registry, false))));
    });
    backend.route("POST", QStringLiteral("/notifications/deleteNotification"),
                  [registry](const RecordedRequest &request, const RouteParams &) {
                      // The entry leaves the shared registry, so the next history request no
                      // longer lists it.
                      if (!registry->notificationIds.removeOne(request.queryValue(QStringLiteral("notificationId"))))
                          return FakeResponse::jiraError(404, QStringLiteral("No such notification"));
                      return status("Success");
                  });
    return registry;
}

} // namespace fake_jira
