/*
 * Wraps what route handlers have in common: loading bundled JSON, parsing request bodies,
 * rendering answers for the deployment and naming the caller.
 */
#include "support/fake_jira/route_helpers.h"

#include "support/fake_jira/fake_jira.h"

#include <boost/json.hpp>

#include <QFile>

namespace fake_jira {

boost::json::object RouteHelpers::seedFile(const char *name)
{
    QFile file(QStringLiteral(":/fake_jira/seed/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    // This overload of parse() throws on text that is not JSON, and as_object() needs an object at
    // the top level.
    return boost::json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
}

std::optional<boost::json::value> RouteHelpers::body(const RecordedRequest &request)
{
    boost::system::error_code error;
    // Given an error code, parse() reports bad or empty input there instead of throwing.
    auto value = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    if (error)
        return std::nullopt;
    return value;
}

FakeResponse RouteHelpers::answer(const FakeJira &jira, boost::json::value value, int status)
{
    // The version follows the deployment, whatever version the request's path named.
    return FakeResponse::json(jira.render(std::move(value), isCloud(jira) ? QStringLiteral("3") : QStringLiteral("2")), status);
}

QString RouteHelpers::caller(const FakeJira &jira, const RecordedRequest &request)
{
    const QString name = jira.callerName(request);
    return name.isEmpty() ? jira.login().username : name;
}

bool RouteHelpers::isCloud(const FakeJira &jira)
{
    return jira.options().deployment == FakeJira::Deployment::Cloud;
}

} // namespace fake_jira
