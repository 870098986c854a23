// A comment as Jira answers it, with its authors, visibility and service-desk property.
#include "model_test_support.h"

#include "model/comment_list/comment_list.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using model::comment_list::CommentList;
using model::OptString;
using model::ReadError;

namespace {

const char *kServiceDeskComment = R"({"self":"https://jira/rest/api/2/issue/10010/comment/10000","id":"10000",
    "author":{"self":"https://jira/rest/api/2/user?username=fred","name":"fred","key":"JIRAUSER10100",
        "emailAddress":"fred@example.com","avatarUrls":{"48x48":"a48","24x24":"a24","16x16":"a16","32x32":"a32"},
        "displayName":"Fred F. User","active":true,"timeZone":"Australia/Sydney"},
    "body":"Looks *good*","renderedBody":"<p>Looks <b>good</b></p>",
    "updateAuthor":{"name":"mia","displayName":"Mia Krystof","active":false},
    "created":"2021-01-17T12:34:00.000+0000","updated":"2021-01-18T08:00:00.000+0000",
    "visibility":{"type":"role","value":"Administrators"},
    "properties":[{"key":"sd.public.comment","value":{"internal":true}}]})";

TEST(CommentList, ReadsAServiceDeskCommentAndWritesItBack)
{
    const CommentList comment = CommentList::fromJson(json(kServiceDeskComment));
    EXPECT_EQ(comment.id, OptString(QStringLiteral("10000")));
    ASSERT_TRUE(comment.author && comment.author->avatarUrls);
    EXPECT_EQ(comment.author->timeZone, OptString(QStringLiteral("Australia/Sydney")));
    EXPECT_EQ(comment.author->avatarUrls->x16, OptString(QStringLiteral("a16")));
    ASSERT_TRUE(comment.updateAuthor);
    EXPECT_EQ(comment.updateAuthor->active, model::OptBool(false));
    EXPECT_EQ(comment.renderedBody, OptString(QStringLiteral("<p>Looks <b>good</b></p>")));
    ASSERT_TRUE(comment.visibility);
    EXPECT_EQ(comment.visibility->type, OptString(QStringLiteral("role")));
    ASSERT_TRUE(comment.properties && comment.properties->size() == 1);
    ASSERT_TRUE(comment.properties->at(0).value);
    EXPECT_EQ(comment.properties->at(0).value->internal, boost::json::value(true));
    // The writing keeps the members' order and reads back to the same comment.
    EXPECT_EQ(text(CommentList::fromJson(comment.toJson()).toJson()), text(comment.toJson()));
    EXPECT_EQ(text(CommentList::fromJson(json(R"({"visibility":{"value":"Developers","type":"role"},"id":"7",
                  "updateAuthor":{"name":"mia"}})")).toJson()),
              text(json(R"({"self":null,"id":"7","author":null,"body":null,"renderedBody":null,
                  "updateAuthor":{"self":null,"name":"mia","key":null,"emailAddress":null,"avatarUrls":null,
                  "displayName":null,"active":null,"timeZone":null},"created":null,"updated":null,
                  "visibility":{"type":"role","value":"Developers"},"properties":null})")
                       .as_object()));
}

TEST(CommentList, AbsentAndEmptyPropertiesDiffer)
{
    EXPECT_FALSE(CommentList::fromJson(json(R"({"id":"1"})")).properties);
    const auto empty = CommentList::fromJson(json(R"({"id":"1","properties":[]})")).properties;
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(CommentList::fromJson(json(R"({"id":"1","visibility":null})")).visibility);
    // The internal flag is kept as sent: a text "true" stays a text.
    const auto textual = CommentList::fromJson(
        json(R"({"properties":[{"key":"sd.public.comment","value":{"internal":"true"}}]})"));
    EXPECT_EQ(textual.properties->at(0).value->internal, boost::json::value("true"));
}

TEST(CommentList, MistypedMembersFailTheReading)
{
    for (const char *bad : {R"({"id":10000})", R"({"author":{"active":"yes"}})", R"({"visibility":"role"})",
                            R"({"properties":{"key":"x"}})", R"({"properties":[null]})",
                            R"({"updateAuthor":{"avatarUrls":[]}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(CommentList::fromJson(json(bad)), ReadError);
    }
}

} // namespace
