/*
 * Runs each parameterised test against its own fake Jira, Cloud or Data Center, with an ApiService
 * signed in to it. SetUp calls start, and a test may call start again to swap the site for one
 * with another number of dated issues. The search helpers read what the fake recorded and hide the
 * differences in path and request shape between the two deployments.
 */
#include "calendar_site.h"

#include "support/memory_key_value_store.h"

#include <boost/json.hpp>

void CalendarSite::SetUp()
{
    ASSERT_TRUE(logDir.isValid());
    start(24);
}

void CalendarSite::start(int calendarIssues)
{
    // Lets go of the old service before the assignment to jira below destroys the server it was
    // talking to.
    api.reset();
    fake_jira::FakeJira::Options options;
    options.deployment = GetParam();
    options.issues = 60;
    options.calendarIssues = calendarIssues;
    jira = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(jira->start());
    clock.setNowMs(options.fixedNow.toMSecsSinceEpoch());

    ApiAccount signedIn;
    signedIn.baseUrl = jira->baseUrl().toString();
    signedIn.authenticationType = QStringLiteral("Basic");
    signedIn.authentication = QString::fromLatin1(cloud() ? jira->apiTokenAuthorization() : jira->basicAuthorization());
    signedIn.isCloud = cloud();
    signedIn.jiraVersion = QStringLiteral("9.4.0");
    account = signedIn;

    ApiServiceSettings settings;
    // Reads account at call time, so a test can change or clear the member after start.
    settings.account = [this] { return account; };
    settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                    std::make_shared<MemoryKeyValueStore>()};
    api = std::make_unique<ApiService>(settings);
    api->resetSharedClient();
}

QString CalendarSite::searchPath() const
{
    return cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search");
}

QStringList CalendarSite::searchedJql() const
{
    QStringList jql;
    for (const auto &request : jira->requestsTo(searchPath())) {
        const auto body = bodyOf(request);
        const auto *object = body.if_object();
        const auto *text = object ? object->if_contains("jql") : nullptr;
        // A string "jql" in a JSON body wins, else the query parameter is read; each request adds
        // one entry, so positions match the requests.
        jql << (text && text->is_string() ? QString::fromStdString(std::string(text->as_string()))
                                          : request.queryValue(QStringLiteral("jql")));
    }
    return jql;
}

boost::json::value CalendarSite::bodyOf(const fake_jira::RecordedRequest &request)
{
    boost::system::error_code error;
    auto value = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    // Text that fails to parse becomes a JSON null, for which if_object gives nullptr.
    return error ? boost::json::value() : value;
}

QString CalendarSite::textOf(const boost::json::value *value)
{
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string())) : QString();
}

std::string CalendarSite::deploymentName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info)
{
    return info.param == fake_jira::FakeJira::Deployment::Cloud ? "Cloud" : "DataCenter";
}
