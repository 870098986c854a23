/*
 * Gives network tests two loopback servers, an in-memory store, a log in a temporary folder and a
 * signed-in account. SetUp points static hooks at members of the fixture, while signIn and signOut
 * change the account that one of those hooks returns. TearDown inspects the foreign server and the
 * log, then detaches the hooks before the members are destroyed.
 */
#include "api_test_fixture.h"

#include "network/app_service/api_service.h"
#include "network/app_service/logger/file_output.h"
#include "network/app_service/status_code_policy.h"

#include "local_data/memory_key_value_store.h"

#include <QFile>
#include <QRegularExpression>

void ApiTestFixture::SetUp()
{
    // Both servers exist before the fatal check on the log folder, because TearDown runs even when
    // SetUp stops early, and it dereferences foreign.
    site = std::make_unique<LoopbackServer>(QStringLiteral("localhost"));
    foreign = std::make_unique<LoopbackServer>(QStringLiteral("127.0.0.1"));
    KeyValueStore::setInstance(std::make_unique<MemoryKeyValueStore>());
    ASSERT_TRUE(logDir.isValid());
    FileOutput::configure({{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); }});
    StatusCodePolicy::setSessionExpiryHandled(false);
    PolicyPrompts::setInstance(&prompts);
    ActiveAccount::setSource([this] { return account; });
    signIn();
}

void ApiTestFixture::TearDown()
{
    for (const auto &request : foreign->requests()) {
        EXPECT_FALSE(request.hasHeader("Authorization")) << request.target.toStdString();
        EXPECT_FALSE(request.hasHeader("Cookie")) << request.target.toStdString();
    }
    const QString log = logText();
    // This text is the default value of signIn without its scheme word, so the two have to change
    // together.
    EXPECT_FALSE(log.contains(QStringLiteral("c2f4QLfoDYZaKXD="))) << "the log holds the credential";
    PolicyPrompts::setInstance(nullptr);
    ActiveAccount::setSource({});
    FileOutput::configure({});
    StatusCodePolicy::setSessionExpiryHandled(false);
    ApiService::resetSharedClient(QString());
}

void ApiTestFixture::signIn(const QString &type, const QString &value)
{
    ApiAccount signedIn;
    signedIn.baseUrl = site->url();
    signedIn.authenticationType = type;
    signedIn.authentication = value;
    signedIn.jiraVersion = QStringLiteral("9.4.0");
    account = signedIn;
    // The account is stored first, so a rebuild that asks ActiveAccount already gets the new one.
    ApiService::resetSharedClient();
}

void ApiTestFixture::signOut()
{
    account.reset();
    ApiService::resetSharedClient();
}

QString ApiTestFixture::logText() const
{
    QFile file(logDir.filePath(QStringLiteral("Trelliq_logs.txt")));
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
    const QString record = text.mid(start - 20);
    // A record without a status leaves the second part empty, giving "error " with a trailing
    // space.
    return level.match(record).captured(1) + QLatin1Char(' ') + status.match(record).captured(1);
}
