#include "support/rest/family_test_fixture.h"

#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/attachments/issue_links_api_calls.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Q = QList<QPair<QString, QString>>;

const char *kLinkTypes = R"({"issueLinkTypes":[
    {"id":"1000","name":"Duplicate","inward":"Duplicated by","outward":"Duplicates","self":"http://jira/rest/api/2/issueLinkType/1000"},
    {"id":"1010","name":"Relates","inward":"relates to","outward":"relates to","self":"http://jira/rest/api/2/issueLinkType/1010"}]})";

class LinksApiCallsTest : public FamilyTestFixture
{
protected:
    IssueLinksApiCalls links{api};
    AttachmentsApiCalls attachments{api};
};

TEST_F(LinksApiCallsTest, LinkCallsOnBothDeployments)
{
    for (bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        answerAll({200, kLinkTypes});
        const auto entries = run(links.fetchIssueLinkTypes()).value;
        ASSERT_TRUE(entries && *entries);
        ASSERT_EQ((*entries)->size(), 3);
        const std::tuple<const char *, const char *, bool> expected[] = {
            {"1000", "Duplicates", false}, {"1000", "Duplicated by", true}, {"1010", "relates to", true}};
        for (int i = 0; i < 3; ++i) {
            const auto &[id, name, inward] = expected[i];
            EXPECT_EQ((*entries)->at(i).id, QString::fromUtf8(id));
            EXPECT_EQ((*entries)->at(i).name, QString::fromUtf8(name));
            EXPECT_EQ((*entries)->at(i).inWard, inward);
        }
        expectSent({"GET", "/rest/api/2/issueLinkType", {}});

        const auto types = run(links.getIssueLinkTypes()).value;
        ASSERT_TRUE(types && types->hasValue());
        EXPECT_EQ(types->value().issueLinkTypes.size(), 2);

        answerAll({201, "", ""});
        const auto status = run(links.linkIssues(parse(R"({"id":"1000","inward":true})").as_object(), "TRL-9", "TRL-1",
                                                 "CreateScreenBloc")).value;
        ASSERT_TRUE(status && *status);
        EXPECT_EQ((*status)->toInt(), 201);
        expectSent({"POST", "/rest/api/2/issueLink", {},
                    parse(R"({"type":{"id":"1000"},"inwardIssue":{"key":"TRL-9"},"outwardIssue":{"key":"TRL-1"}})")});
        run(links.linkIssues(parse(R"({"id":"1000","inward":false})").as_object(), "TRL-9", "TRL-1", "x"));
        expectSent({"POST", "/rest/api/2/issueLink", {},
                    parse(R"({"type":{"id":"1000"},"inwardIssue":{"key":"TRL-1"},"outwardIssue":{"key":"TRL-9"}})")});

        model::IssueLinkType outwardOnly;
        outwardOnly.id = QStringLiteral("1000");
        outwardOnly.outward = QStringLiteral("Duplicates");
        EXPECT_TRUE(run(links.linkIssue(outwardOnly, "TRL-9", "TRL-1")).value->hasValue());
        expectSent({"POST", "/rest/api/2/issueLink", {},
                    parse(R"({"type":{"id":"1000"},"inwardIssue":{"key":"TRL-1"},"outwardIssue":{"key":"TRL-9"}})")});

        answerAll({204, "", ""});
        EXPECT_TRUE(run(links.deleteIssueLink("10200")).value->hasValue());
        expectSent({"DELETE", "/rest/api/2/issueLink/10200", {}});
        EXPECT_TRUE(run(attachments.deleteAttachment("10001")).value->hasValue());
        expectSent({"DELETE", "/rest/api/2/attachment/10001", {}});
    }
}

TEST_F(LinksApiCallsTest, UploadSendsTheNoCheckHeader)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    answerAll({200, R"([{"id":"10001","filename":"notes.txt"}])"});
    boost::json::object entry;
    entry["data"] = path.toStdString();
    const auto uploaded = run(attachments.uploadAttachments(entry, "TRL 1")).value;
    ASSERT_TRUE(uploaded && uploaded->hasValue());
    EXPECT_EQ(uploaded->value(), QStringLiteral("200"));
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.path, QStringLiteral("/rest/api/2/issue/TRL 1/attachments"));
    EXPECT_EQ(request.header("X-Atlassian-Token"), QByteArray("nocheck"));
    EXPECT_TRUE(request.hasHeader("Authorization"));
    EXPECT_TRUE(request.body.contains("hello"));

    answerAll({413, R"({"errorMessages":["Too large"]})"});
    const auto refused = run(attachments.uploadAttachments(entry, "TRL-1")).value;
    ASSERT_TRUE(refused && refused->hasValue());
    EXPECT_TRUE(refused->value().contains(QStringLiteral("Too large")));
}

TEST_F(LinksApiCallsTest, Failures)
{
    answerAll({400, R"({"errorMessages":["Issue TRL-9 does not exist"],"errors":{}})"});
    const auto message = run(links.linkIssues(parse(R"({"id":"1","inward":true})").as_object(), "TRL-9", "TRL-1", "x"));
    ASSERT_TRUE(message.value && *message.value);
    EXPECT_EQ((*message.value)->toString(), QStringLiteral("Issue TRL-9 does not exist"));
    EXPECT_TRUE(run(links.linkIssue(model::IssueLinkType{}, "TRL-9", "TRL-1")).value->isError());
    const auto none = run(links.fetchIssueLinkTypes()).value;
    ASSERT_TRUE(none && *none);
    EXPECT_TRUE((*none)->isEmpty());

    answerAll({500, "<html>Proxy error</html>", "text/html"});
    EXPECT_TRUE(run(links.linkIssues(parse(R"({"id":"1"})").as_object(), "A-1", "B-1", "x")).thrown);
    EXPECT_TRUE(run(links.deleteIssueLink("1")).value->isError());
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    EXPECT_TRUE(run(attachments.deleteAttachment("1")).value->isError());
    EXPECT_TRUE(run(links.getIssueLinkTypes()).value->isError());
}

} // namespace
