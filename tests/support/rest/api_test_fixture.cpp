/*
 * Gives each test its own fake site and foreign host and ties them to the HTTP service under test.
 * The service reads the account and log folder through callbacks, so signing in or out takes
 * effect by changing `account` and then resetting the shared client. Tear-down looks at what the
 * foreign host received and at the log text.
 */
#include "support/rest/api_test_fixture.h"


#include "support/memory_key_value_store.h"

#include <QFile>
#include <QRegularExpression>

ApiServiceSettings ApiTestFixture::apiSettings()
{
    // The callbacks capture `this` and read `account` and `logDir` at the time of each call, so
    // the settings made once at construction follow every later signIn() and signOut().
    ApiServiceSettings settings;
    settings.account = [this] { return account; };
    settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                    std::make_shared<MemoryKeyValueStore>()};
    return settings;
}

void ApiTestFixture::SetUp()
{
    fake_jira::FakeJira::Options options;
    options.seed = false;
    options.requireLogin = false;
    site = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(site->start());
    foreign = std::make_unique<fake_jira::ForeignHost>();
    ASSERT_TRUE(foreign->start());
    ASSERT_TRUE(logDir.isValid());
    api.policy().setPrompts(&prompts);
    signIn();
}

void ApiTestFixture::TearDown()
{
    for (const auto &request : foreign->credentialedRequests())
        ADD_FAILURE() << "credential sent to the foreign host: " << request.path.toStdString();
    const QString log = logText();
    // The text is signIn()'s default value without its "Basic " prefix; when one changes, the
    // other must change with it.
    EXPECT_FALSE(log.contains(QStringLiteral("c2f4QLfoDYZaKXD="))) << "the log holds the credential";
}

void ApiTestFixture::signIn(const QString &type, const QString &value)
{
    ApiAccount signedIn;
    signedIn.baseUrl = base(*site);
    signedIn.authenticationType = type;
    signedIn.authentication = value;
    signedIn.jiraVersion = QStringLiteral("9.4.0");
    account = signedIn;
    api.resetSharedClient();
}

void ApiTestFixture::signOut()
{
    account.reset();
    api.resetSharedClient();
}

void ApiTestFixture::on(fake_jira::FakeJira &server, const QString &path, Reply reply)
{
    fake_jira::FakeResponse response;
    response.status = reply.status;
    response.body = reply.body;
    // An empty content type adds no such header, so a test can script a reply without one.
    if (!reply.contentType.isEmpty())
        response.headers.append({"Content-Type", reply.contentType});
    response.headers.append(reply.headers);
    // The handler holds its own copy of the response, so it outlives this call and gives the same
    // reply to each request.
    server.route("*", path, [response](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
        return response;
    });
}

QByteArray ApiTestFixture::target(const fake_jira::RecordedRequest &request)
{
    return request.path.toUtf8() + (request.rawQuery.isEmpty() ? QByteArray() : "?" + request.rawQuery);
}

QString ApiTestFixture::logText() const
{
    QFile file(logDir.filePath(QStringLiteral("Trelliq_logs.txt")));
    // A log file that can't be opened reads as empty text, which makes lastRecord() return an
    // empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ApiTestFixture::lastRecord() const
{
    const QString text = logText();
    static const QRegularExpression level(QStringLiteral("Level\\.(\\w+)"));
    static const QRegularExpression status(QStringLiteral("statusCode\"?: (\\d+)"));
    const qsizetype start = text.lastIndexOf(QStringLiteral("Level."));
    if (start < 0)
        return {};
    // Starts 20 characters ahead of the last "Level."; a negative start yields the whole text.
    // "Level.error" followed by "statusCode: 404" gives "error 404", while a record with no status
    // gives the level and a trailing space.
    const QString record = text.mid(start - 20);
    return level.match(record).captured(1) + QLatin1Char(' ') + status.match(record).captured(1);
}
