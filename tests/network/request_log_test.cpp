#include "network/app_service/active_account.h"
#include "network/app_service/logger/application_logger.h"
#include "network/app_service/logger/file_output.h"
#include "network/app_service/logger/log_redaction.h"

#include "support/memory_key_value_store.h"

#include <QFile>
#include <memory>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

const QDateTime kNow(QDate(2026, 3, 5), QTime(14, 7, 9, 120));

ApiResponse jsonResponse(int status, const char *body)
{
    ApiResponse response;
    response.statusCode = status;
    response.body = body;
    response.json = boost::json::parse(body);
    return response;
}

class RequestLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto store = std::make_shared<MemoryKeyValueStore>();
        m_store = store.get();
        ASSERT_TRUE(m_dir.isValid());
        m_output = std::make_unique<FileOutput>(LogFileSettings{[this] { return m_now; }, [this] { return m_dir.path(); },
                                                                [] { return QStringLiteral("Trelliq"); },
                                                                std::move(store)});
    }

    QString fileText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Trelliq_logs.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QDateTime m_now = kNow;
    MemoryKeyValueStore *m_store = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<FileOutput> m_output;
};

TEST_F(RequestLog, SuccessIsIndentedJsonWithoutResponse)
{
    ApiAccount account;
    account.baseUrl = QStringLiteral("https://jira.example.com");
    account.jiraVersion = QStringLiteral("9.12.0");
    const auto printer = ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("JiraRepositories"),
                                                      QStringLiteral("https://jira.example.com/rest/api/2/myself"),
                                                      std::nullopt, 200)
                             .printer();
    EXPECT_EQ(printer.log(LogLevel::info, kNow, account), QStringLiteral(R"(   INFO {
  "level": "Level.info",
  "timestamp": "2026-03-05T14:07:09.120",
  "host": "https://jira.example.com",
  "environment": "PROD",
  "data": {
    "functionName": "JiraRepositories",
    "jiraDetails": {
      "jiraVersion": "9.12.0",
      "jiraType": "DC"
    },
    "generalDetails": {
      "payload": "",
      "statusCode": 200,
      "endpoint": "https://jira.example.com/rest/api/2/myself"
    }
  }
})"));
}

TEST_F(RequestLog, AnswerWithResponseIsWrittenInThePlainMapForm)
{
    const auto printer = ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("AssigneeBloc"), QStringLiteral("https://j/x"),
                                                      boost::json::parse(R"({"a":[1,"b"]})"), 404,
                                                      jsonResponse(404, R"({"errorMessages":["gone"]})"))
                             .printer();
    EXPECT_EQ(printer.log(LogLevel::error, kNow, std::nullopt),
              QStringLiteral("  ERROR {level: Level.error, timestamp: 2026-03-05T14:07:09.120, host: null, environment: "
                             "PROD, data: {functionName: AssigneeBloc, jiraDetails: {jiraVersion: null, jiraType: DC}, "
                             "generalDetails: {payload: {a: [1, b]}, statusCode: 404, endpoint: https://j/x, "
                             "response: {\"errorMessages\":[\"gone\"]}}}}"));
}

TEST_F(RequestLog, MissingAnswerHasNullResponseAsIndentedJson)
{
    ApiAccount cloud;
    cloud.baseUrl = QStringLiteral("https://acme.atlassian.net");
    cloud.isCloud = true;
    const QString text =
        ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("X"), QStringLiteral("https://j/y"), std::nullopt, 404)
            .printer()
            .log(LogLevel::error, kNow, cloud);
    EXPECT_TRUE(text.startsWith(QStringLiteral("  ERROR {\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"statusCode\": 404,\n      \"endpoint\": \"https://j/y\",\n      "
                                             "\"response\": null\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"jiraType\": \"CLOUD\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"jiraVersion\": \"null\"")));
}

TEST_F(RequestLog, ResponseEntryOnlyForErrorStatusesOfTheList)
{
    for (int status : {200, 201, 204, 307, 0, 409}) {
        const QString text = ApplicationLogger::getLogger(*m_output, std::nullopt, {}, {}, std::nullopt, status, jsonResponse(status, "{}"))
                                 .printer()
                                 .log(LogLevel::info, kNow, std::nullopt);
        EXPECT_FALSE(text.contains(QStringLiteral("response"))) << status;
    }
    for (int status : {400, 401, 403, 404, 406, 500}) {
        const QString text = ApplicationLogger::getLogger(*m_output, std::nullopt, {}, {}, std::nullopt, status, jsonResponse(status, "{}"))
                                 .printer()
                                 .log(LogLevel::error, kNow, std::nullopt);
        EXPECT_TRUE(text.contains(QStringLiteral("response: {}"))) << status;
    }
}

TEST_F(RequestLog, SecretsNeverReachTheRecord)
{
    const auto payload = boost::json::parse(
        R"({"username":"ann","password":"hunter2","nested":{"apiToken":"t0k3n","registrationId":"fcm-123"}})");
    ApiResponse response;
    response.statusCode = 401;
    response.body = "Authorization: Bearer s3cr3t; password=hunter2";
    const QString text = ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("Login"),
                                                      QStringLiteral("https://j/a?token=abc&x=1"), payload, 401,
                                                      response)
                             .printer()
                             .log(LogLevel::error, kNow, std::nullopt);
    for (const char *secret : {"hunter2", "t0k3n", "fcm-123", "s3cr3t", "abc"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("username: ann")));
    EXPECT_TRUE(text.contains(QStringLiteral("x=1")));
}

TEST_F(RequestLog, FirstRecordStoresTheStartTimeAndCreatesTheFile)
{
    ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("A"), QStringLiteral("e"), std::nullopt, 200).info();
    EXPECT_EQ(m_store->value(QStringLiteral("logFileCreationTime"))->toString(),
              QStringLiteral("2026-03-05 14:07:09.120"));
    EXPECT_TRUE(fileText().startsWith(QStringLiteral("   INFO {")));
    EXPECT_TRUE(fileText().endsWith(QStringLiteral("}\n\n")));
}

TEST_F(RequestLog, FileIsEmptiedOnceTwentyFourHoursHavePassed)
{
    ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("First"), QStringLiteral("e"), std::nullopt, 200).info();
    m_now = kNow.addSecs(23 * 3600 + 59 * 60);
    ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("Second"), QStringLiteral("e"), std::nullopt, 200).info();
    EXPECT_TRUE(fileText().contains(QStringLiteral("First")));
    EXPECT_TRUE(fileText().contains(QStringLiteral("Second")));

    m_now = kNow.addSecs(24 * 3600);
    ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("Third"), QStringLiteral("e"), std::nullopt, 200).info();
    EXPECT_FALSE(fileText().contains(QStringLiteral("First")));
    EXPECT_FALSE(fileText().contains(QStringLiteral("Second")));
    EXPECT_EQ(fileText().count(QStringLiteral("Level.info")), 1);
    EXPECT_EQ(m_store->value(QStringLiteral("logFileCreationTime"))->toString(),
              FileOutput::creationTimeText(m_now));
}

TEST_F(RequestLog, UnreachableStoreDropsTheRecordQuietly)
{
    m_store->failReads = true;
    ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("A"), QStringLiteral("e"), std::nullopt, 200).info();
    EXPECT_TRUE(fileText().isEmpty());
}

TEST(LogRedaction, HidesCredentialTexts)
{
    EXPECT_EQ(LogRedaction::text(QStringLiteral("Basic dXNlcjpw")), QStringLiteral("Basic <hidden>"));
    EXPECT_EQ(LogRedaction::text(QStringLiteral(R"({"token": "abc", "key": "K-1"})")),
              QStringLiteral(R"({"token": <hidden>, "key": "K-1"})"));
    // Session cookies named in a sentence, without "=": the value after the name goes, words stay.
    struct Case
    {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"session JSESSIONID 8F1C0D2E3B4A expired", "session JSESSIONID <hidden> expired"},
        {"(SAMLSESSID s4ml-0c1d2e3f)", "(SAMLSESSID <hidden>)"},
        {"cloud.session.token\teyJhbGciOiJIUzI1NiJ9.x", "cloud.session.token\t<hidden>"},
        {"the JSESSIONID cookie expired", "the JSESSIONID cookie expired"},
        {"JSESSIONID expired", "JSESSIONID expired"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogRedaction::text(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(LogRedaction, PushDeviceIdIsASecretName)
{
    // The push registration sends the device's push token as "deviceId".
    const struct
    {
        const char *name;
        bool secret;
    } cases[] = {{"deviceId", true}, {"DEVICEID", true}, {"deviceType", false}, {"issueId", false}};
    for (const auto &c : cases)
        EXPECT_EQ(LogRedaction::isSecretName(QString::fromLatin1(c.name)), c.secret) << c.name;
    const QString body = LogRedaction::body(R"({"deviceId":"push-token-1","operatingSystem":"ios"})");
    EXPECT_FALSE(body.contains(QStringLiteral("push-token-1")));
    EXPECT_TRUE(body.contains(QStringLiteral("ios")));
    EXPECT_FALSE(LogRedaction::url(QStringLiteral("https://b.example/register?deviceId=push-token-1&os=ios"))
                     .contains(QStringLiteral("push-token-1")));
}

} // namespace

namespace {

TEST_F(RequestLog, HostLosesItsUserInfoBodiesAreRedactedByStructureAndCapped)
{
    ApiAccount account;
    account.baseUrl = QStringLiteral("http://ann:pw-secret@jira.example.com");
    ApiResponse page;
    page.statusCode = 500;
    page.body = QByteArray(5'000'000, 'h');
    const QString text = ApplicationLogger::getLogger(*m_output, std::nullopt, QStringLiteral("A"), QStringLiteral("http://ann:pw-secret@jira.example.com/x"),
                                                      std::nullopt, 500, page)
                             .printer()
                             .log(LogLevel::error, kNow, account);
    EXPECT_FALSE(text.contains(QStringLiteral("pw-secret")));
    EXPECT_LT(text.size(), 20'000);

    const QString body = LogRedaction::body(R"({"nested":{"token":{"x":"leak"}},"keep":"a\"b"})");
    EXPECT_FALSE(body.contains(QStringLiteral("leak")));
    EXPECT_EQ(boost::json::parse(body.toStdString()).at("keep").as_string(), "a\"b") << "still JSON";
}

} // namespace
