#include "support/fake_jira/push_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The fields of a form body. Bodies that arrive as a JSON object are read
// too, so the stand-in takes what the client sends today.
QHash<QString, QString> formFields(const RecordedRequest &request)
{
    QHash<QString, QString> fields;
    if (request.body.trimmed().startsWith('{')) {
        boost::system::error_code error;
        const auto body = json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
        if (!error && body.is_object())
            for (const auto &member : body.get_object())
                if (member.value().is_string())
                    fields.insert(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())),
                                  QString::fromUtf8(member.value().get_string().c_str()));
        return fields;
    }
    for (const auto &[name, value] : RecordedRequest::decodeQuery(request.body))
        fields.insert(name, value);
    return fields;
}

FakeResponse status(const char *text)
{
    return FakeResponse::json(QByteArray(R"({"status":")") + text + R"("})");
}

json::array notifications(const PushRegistry &registry)
{
    json::array list;
    for (const QString &id : registry.notificationIds)
        list.push_back(json::object{{"id", id.toStdString()},
                                    {"title", "TRL-1 was updated"},
                                    {"body", "Demo changed the status to Done"},
                                    {"issueKey", "TRL-1"}});
    return list;
}

} // namespace

std::shared_ptr<PushRegistry> PushRoutes::installServlet(FakeJira &site)
{
    auto registry = std::make_shared<PushRegistry>();
    const QString root = QStringLiteral("/plugins/servlet/{servlet}/");
    site.route("POST", root + QStringLiteral("devices"), [registry](const RecordedRequest &request, const RouteParams &) {
        const auto form = formFields(request);
        if (form.value(QStringLiteral("deviceId")).isEmpty() || form.value(QStringLiteral("jiraUsername")).isEmpty())
            return status("Error");
        registry->devices.insert(form.value(QStringLiteral("jiraUsername")), form.value(QStringLiteral("deviceId")));
        return status("Success");
    });
    site.route("POST", root + QStringLiteral("devicesLogout"), [registry](const RecordedRequest &request, const RouteParams &) {
        registry->devices.remove(formFields(request).value(QStringLiteral("jiraUsername")));
        return status("Success");
    });
    site.route("POST", root + QStringLiteral("UserMobileNotification"),
               [registry](const RecordedRequest &request, const RouteParams &) {
                   const auto form = formFields(request);
                   if (!registry->devices.contains(form.value(QStringLiteral("username"))))
                       return status("Error");
                   registry->notificationsEnabled.insert(form.value(QStringLiteral("username")),
                                                         form.value(QStringLiteral("isNotifiEnabled")) == u"true");
                   return status("Success");
               });
    site.route("POST", root + QStringLiteral("notificationlist"), [registry](const RecordedRequest &, const RouteParams &) {
        const json::array values = notifications(*registry);
        const json::object page{{"data", json::object{{"total", values.size()}, {"values", values}}}, {"status", "Success"}};
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(page)));
    });
    site.route("POST", root + QStringLiteral("sse/notification-history"),
               [registry](const RecordedRequest &request, const RouteParams &) {
                   if (!registry->notificationIds.removeOne(request.queryValue(QStringLiteral("id"))))
                       return FakeResponse::jiraError(404, QStringLiteral("No such notification"));
                   return status("Success");
               });
    return registry;
}

std::shared_ptr<PushRegistry> PushRoutes::installCloudBackend(FakeJira &backend)
{
    auto registry = std::make_shared<PushRegistry>();
    backend.route("POST", QStringLiteral("/Customer"), [registry](const RecordedRequest &request, const RouteParams &) {
        const QString account = request.queryValue(QStringLiteral("userKey"));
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
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(notifications(*registry))));
    });
    backend.route("POST", QStringLiteral("/notifications/deleteNotification"),
                  [registry](const RecordedRequest &request, const RouteParams &) {
                      if (!registry->notificationIds.removeOne(request.queryValue(QStringLiteral("notificationId"))))
                          return FakeResponse::jiraError(404, QStringLiteral("No such notification"));
                      return status("Success");
                  });
    return registry;
}

} // namespace fake_jira
