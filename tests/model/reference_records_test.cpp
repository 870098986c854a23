// Users, reference records, attachments, votes, watches and comment pages.
#include "model_test_support.h"

#include "model/assignee.h"
#include "model/attachment.h"
#include "model/comment.h"
#include "model/component.h"
#include "model/fields.h"
#include "model/history_response.h"
#include "model/project.h"
#include "model/project_type.h"
#include "model/time_tracking.h"
#include "model/votes.h"
#include "model/voter.h"
#include "model/voters_response.h"
#include "model/watchers_response.h"
#include "model/watches.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

const OptString emptyText = QString();

TEST(Assignee, MissingKeysGiveTheEmptyTextButNullStaysEmpty)
{
    const Assignee none = Assignee::fromJson(json("{}"));
    EXPECT_EQ(none.name, emptyText);
    EXPECT_EQ(none.accountId, emptyText);
    EXPECT_EQ(none.key, emptyText);
    EXPECT_EQ(none.self, std::nullopt);

    const Assignee nullName = Assignee::fromJson(json(R"({"name":null})"));
    EXPECT_EQ(nullName.name, std::nullopt);
    EXPECT_EQ(nullName.accountId, emptyText);
    EXPECT_EQ(nullName.key, emptyText);
}

TEST(Voter, MissingKeyAndNameGiveTheEmptyText)
{
    const Voter voter = Voter::fromJson(json(R"({"key":null,"avatarUrls":{"48x48":"a"}})"));
    EXPECT_EQ(voter.key, emptyText);
    EXPECT_EQ(voter.name, emptyText);
    EXPECT_EQ(voter.avatarUrls->x48, OptString(QStringLiteral("a")));
}

TEST(Status, IdIsReadAsText)
{
    EXPECT_EQ(Status::fromJson(json(R"({"id":10001})")).id, OptString(QStringLiteral("10001")));
    EXPECT_EQ(Status::fromJson(json("{}")).id, OptString(QStringLiteral("null")));
    EXPECT_EQ(Status::fromJson(json(R"({"id":true})")).id, OptString(QStringLiteral("true")));
    // A decimal keeps its fraction part, so it is never mistaken for an integer id.
    EXPECT_EQ(Status::fromJson(json(R"({"id":3.0})")).id, OptString(QStringLiteral("3.0")));
}

TEST(AvatarUrls, MediumFallsBackTo32AndIsWrittenAs32)
{
    struct Case
    {
        const char *json;
        const char *medium;
    } cases[] = {
        {R"({"32x32":"m32"})", "m32"},
        {R"({"medium":"med","32x32":"m32"})", "med"},
        {R"({"medium":null,"32x32":"m32"})", "m32"},
    };
    for (const Case &c : cases) {
        const AvatarUrls urls = AvatarUrls::fromJson(json(c.json));
        EXPECT_EQ(urls.medium, OptString(QString::fromUtf8(c.medium))) << c.json;
        EXPECT_EQ(text(urls.toJson()), std::string(R"({"48x48":null,"24x24":null,"32x32":")") + c.medium + "\"}");
    }
}

TEST(Component, IdAsTextAndTextDefaults)
{
    const Component component = Component::fromJson(json(R"({"id":5})"));
    EXPECT_EQ(component.id, OptString(QStringLiteral("5")));
    EXPECT_EQ(component.name, emptyText);
    EXPECT_EQ(component.description, std::nullopt);
    const Component edited = component.copyWith(QStringLiteral("new text"), QStringLiteral("Backend"));
    EXPECT_EQ(edited.name, OptString(QStringLiteral("Backend")));
    EXPECT_EQ(edited.id, component.id);
}

TEST(ProjectType, StartsSelectedAndCopiesTheMark)
{
    const ProjectType type = ProjectType::fromJson(json(R"({"key":"software","color":"#abc"})"));
    EXPECT_EQ(type.isSelected, OptBool(true));
    const ProjectType off = type.copyWith(false);
    EXPECT_EQ(off.isSelected, OptBool(false));
    EXPECT_EQ(off, type);
}

struct RecentRow
{
    std::optional<qint64> projectID;
    OptString projectKey;
    OptString projectName;
    OptString priorityKey;
    OptString projectImageUrl;
    OptString leaderName;
};

TEST(Project, FromRecentProjectRow)
{
    const Project project = Project::fromRecentProject(RecentRow{10000, QStringLiteral("OPS"), QStringLiteral("Ops"),
        QStringLiteral("service_desk"), QStringLiteral("https://img/48"), QStringLiteral("Jane")});
    EXPECT_EQ(project.id, OptString(QStringLiteral("10000")));
    EXPECT_EQ(project.projectTypeKey, OptString(QStringLiteral("service_desk")));
    EXPECT_EQ(project.avatarUrls->x48, OptString(QStringLiteral("https://img/48")));
    EXPECT_EQ(project.avatarUrls->x24, std::nullopt);
    EXPECT_EQ(project.lead->displayName, OptString(QStringLiteral("Jane")));
    EXPECT_EQ(project.lead->accountId, std::nullopt);
    EXPECT_EQ(project.self, std::nullopt);

    EXPECT_EQ(Project::fromRecentProject(RecentRow{}).id, std::nullopt);
}

TEST(Attachment, TextDefaultsAndWriting)
{
    const Attachment attachment = Attachment::fromJson(json(R"({"id":"7","filename":"a.png","size":12})"));
    EXPECT_EQ(attachment.thumbnail, emptyText);
    EXPECT_EQ(attachment.author, std::nullopt);
    EXPECT_EQ(text(attachment.toJson()),
              R"({"self":"","id":"7","filename":"a.png","author":null,"created":"","size":12,)"
              R"("mimeType":"","content":"","thumbnail":"","mediaClientConfig":null})");
    EXPECT_EQ(Attachment::fromJson(attachment.toJson()), attachment);
}

TEST(MediaClientConfig, LifespanAndTextFields)
{
    struct Case
    {
        const char *json;
        OptInt lifespan;
    } cases[] = {
        {R"({"tokenLifespanInMinutes":60})", 60},
        {R"({"tokenLifespanInMinutes":"60"})", 60},
        {R"({"tokenLifespanInMinutes":"soon"})", std::nullopt},
        {R"({"tokenLifespanInMinutes":null})", std::nullopt},
        {R"({"tokenLifespanInMinutes":60.0})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MediaClientConfig::fromJson(json(c.json)).tokenLifespanInMinutes, c.lifespan) << c.json;
    EXPECT_EQ(MediaClientConfig::fromJson(json(R"({"clientId":12345})")).clientId, OptString(QStringLiteral("12345")));
}

TEST(TimeTracking, TextFormShowsEmptyFieldsAsNull)
{
    TimeTracking tracking;
    tracking.originalEstimate = QStringLiteral("2h");
    EXPECT_EQ(tracking.toString(),
              QStringLiteral("Original estimate is : 2h \n, remaining estimate is : null \n , time spent is : null"
                             " \n time spent in seconds : null"));
}

TEST(Votes, VotersWrittenAsPlainUsers)
{
    const Votes votes = Votes::fromJson(json(R"({"self":"v","votes":1,"hasVoted":true})"));
    EXPECT_TRUE(votes.voters.isEmpty());
    EXPECT_EQ(text(votes.toJson()), R"({"self":"v","votes":1,"hasVoted":true,"voters":[]})");
    const Voter voter = Voter::fromJson(json(R"({"self":"u","avatarUrls":{}})"));
    const Votes more = votes.copyWith(false, QList<Voter>{voter}, 2);
    EXPECT_EQ(more.self, votes.self);
    EXPECT_EQ(more.votes, OptInt(2));
    EXPECT_EQ(more.voters.size(), 1);
    EXPECT_EQ(votes.copyWith(false).votes, OptInt(1));
}

TEST(Watches, WritingOrderDiffersFromWatchersResponse)
{
    const char *answer = R"({"self":"w","isWatching":true,"watchCount":1,
        "watchers":[{"self":"u","name":"jdoe","avatarUrls":{"48x48":"a"}}]})";
    const std::string watcher = R"({"self":"u","key":null,"displayName":null,"accountId":null,"name":"jdoe",)"
                                R"("emailAddress":null,"avatarUrls":{"48x48":"a","24x24":null,"32x32":null},)"
                                R"("active":null,"timeZone":null})";
    EXPECT_EQ(text(Watches::fromJson(json(answer)).toJson()),
              R"({"self":"w","watchCount":1,"isWatching":true,"watchers":[)" + watcher + "]}");
    const WatchersResponse response = WatchersResponse::fromJson(json(answer));
    EXPECT_EQ(text(response.toJson()), R"({"self":"w","isWatching":true,"watchCount":1,"watchers":[)" + watcher + "]}");
    const WatchersResponse removed = response.copyWith(false, {});
    EXPECT_EQ(removed.watchCount, OptInt(1));
    EXPECT_TRUE(removed.watchers.isEmpty());
    EXPECT_THROW(Watches::fromJson(json(R"({"watchers":[{"self":"u"}]})")), ReadError);
}

TEST(Comment, NoCommentsListVersusEmptyList)
{
    const auto withoutList = Fields::fromJson(json(R"({"comment":{"total":3}})"));
    ASSERT_TRUE(withoutList->comment);
    EXPECT_FALSE(withoutList->comment->comments.has_value());

    const auto emptyList = Fields::fromJson(json(R"({"comment":{"comments":[]}})"));
    ASSERT_TRUE(emptyList->comment->comments.has_value());
    EXPECT_TRUE(emptyList->comment->comments->isEmpty());

    const Comment page = Comment::fromJson(json(R"({"comments":[{"id":"1","body":"x"},{"id":"2"}]})"));
    ASSERT_EQ(page.comments->size(), 2);
    EXPECT_EQ(page.comments->at(1).id, OptString(QStringLiteral("2")));
}

TEST(VotersResponse, ReadsWritesAndCopiesTheVotesAnswer)
{
    const VotersResponse votes = VotersResponse::fromJson(json(R"({"self":"s","votes":2,"hasVoted":false,
        "voters":[{"name":"ann","avatarUrls":{"48x48":"a48"}}]})"));
    ASSERT_EQ(votes.voters.size(), 1);
    EXPECT_EQ(votes.voters[0].name, OptString(QStringLiteral("ann")));
    EXPECT_TRUE(VotersResponse::fromJson(json(R"({"votes":0})")).voters.isEmpty());
    const VotersResponse voted = votes.copyWith(true, QList<Voter>(), 3);
    EXPECT_EQ(voted.self, OptString(QStringLiteral("s")));
    EXPECT_EQ(voted.hasVoted, OptBool(true));
    EXPECT_EQ(voted.votes, OptInt(3));
    EXPECT_TRUE(voted.voters.isEmpty());
    EXPECT_EQ(text(voted.toJson()), R"({"self":"s","votes":3,"hasVoted":true,"voters":[]})");
    EXPECT_EQ(votes.copyWith().toJson(), votes.toJson());
    EXPECT_THROW(VotersResponse::fromJson(json(R"({"votes":"2"})")), ReadError);
}

TEST(HistoryResponse, KeepsTheTwoMapsAsSent)
{
    const HistoryResponse history = HistoryResponse::fromJson(json(R"({"fields":{"summary":"A"},"changelog":{"histories":[]}})"));
    ASSERT_TRUE(history.fields && history.changelog);
    EXPECT_EQ(history.fields->at("summary"), "A");
    EXPECT_FALSE(HistoryResponse::fromJson(json(R"({"id":"1"})")).changelog);
    EXPECT_TRUE(HistoryResponse::empty().changelog->empty());
    EXPECT_THROW(HistoryResponse::fromJson(json(R"({"changelog":[]})")), ReadError);
}

} // namespace
