// Project roles, canned responses and project permissions, as Jira answers them.
#include "model_test_support.h"

#include "model/canned_responses/canned_response.h"
#include "model/comment_visibility/roles_model.h"
#include "model/list_view/cloud_tenant_info.h"
#include "model/permissions/user_permissions.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(RolesModel, ReadsAndWritesARoleWithItsMembers)
{
    const RolesModel role = RolesModel::fromJson(json(R"({"id":10002,"name":"Administrators","total":2,
        "users":[{"name":"fred","emailAddress":"fred@example.com","avatarUrl":"https://a/fred.png",
                  "lastSession":"2026-01-02","displayName":"Fred","active":true,"key":"JIRAUSER10000",
                  "applicationRoleNames":["jira-software"]}],
        "groups":[{"id":3,"name":"jira-administrators"}]})"));
    EXPECT_EQ(role.id, OptInt(10002));
    ASSERT_TRUE(role.users && role.groups);
    EXPECT_EQ(role.users->at(0).key, OptString(QStringLiteral("JIRAUSER10000")));
    EXPECT_EQ(role.users->at(0).active, OptBool(true));
    EXPECT_EQ(role.groups->at(0).id, OptInt(3));
    EXPECT_EQ(text(role.toJson()),
              R"({"id":10002,"name":"Administrators","total":2,"users":[{"name":"fred","emailAddress":"fred@example.com",)"
              R"("avatarUrl":"https://a/fred.png","lastSession":"2026-01-02","displayName":"Fred","active":true,)"
              R"("key":"JIRAUSER10000","applicationRoleNames":["jira-software"]}],"groups":[{"id":3,"name":"jira-administrators"}]})");

    // Absent lists stay absent; an empty list stays empty.
    const RolesModel bare = RolesModel::fromJson(json(R"({"name":"Developers","groups":[]})"));
    EXPECT_FALSE(bare.users);
    ASSERT_TRUE(bare.groups);
    EXPECT_TRUE(bare.groups->isEmpty());
    EXPECT_EQ(text(bare.toJson()), R"({"id":null,"name":"Developers","total":null,"users":null,"groups":[]})");
}

TEST(CannedResponse, ReadsTheSearchAnswersEntry)
{
    const CannedResponse response = CannedResponse::fromJson(json(R"({"id":7,"title":"Thanks","enabled":true,
        "lastUpdatedDate":1700000000000,"lastUpdatedUser":"fred","createdUser":"mia","totalUsageCount":12,
        "content":{"text":"Thanks!","html":"<p>Thanks!</p>"}})"));
    EXPECT_EQ(response.title, OptString(QStringLiteral("Thanks")));
    EXPECT_EQ(response.lastUpdatedDate, OptInt(1700000000000));
    EXPECT_EQ(response.totalUsageCount, OptInt(12));
    ASSERT_TRUE(response.content);
    EXPECT_EQ(response.content->html, OptString(QStringLiteral("<p>Thanks!</p>")));
    EXPECT_EQ(CannedResponse::fromJson(response.toJson()).toJson(), response.toJson());
    EXPECT_FALSE(CannedResponse::fromJson(json("{}")).content);
}

TEST(UserPermissions, LooksPermissionsUpByKey)
{
    const UserPermissions permissions = UserPermissions::fromJson(json(R"({"permissions":{
        "EDIT_ISSUES":{"id":"12","key":"EDIT_ISSUES","name":"Edit Issues","type":"PROJECT",
                       "description":"Ability to edit issues.","havePermission":true},
        "CREATE_ISSUES":{"id":"11","key":"CREATE_ISSUES","havePermission":false}}})"));
    ASSERT_TRUE(permissions.permission("EDIT_ISSUES"));
    EXPECT_EQ(permissions.permission("EDIT_ISSUES")->havePermission, OptBool(true));
    EXPECT_EQ(permissions.permission("CREATE_ISSUES")->havePermission, OptBool(false));
    EXPECT_FALSE(permissions.permission("ARCHIVE_DISCOVERY_ISSUES"));
    EXPECT_EQ(text(UserPermissions::fromJson(json("{}")).toJson()), R"({"permissions":null})");
    EXPECT_EQ(UserPermissions::fromJson(permissions.toJson()).toJson(), permissions.toJson());
}

TEST(CommentSupportRecords, MistypedMembersFailTheReading)
{
    const std::pair<const char *, std::function<void(const boost::json::value &)>> cases[] = {
        {R"({"id":"10002"})", [](const auto &j) { RolesModel::fromJson(j); }},
        {R"({"users":[{"active":"yes"}]})", [](const auto &j) { RolesModel::fromJson(j); }},
        {R"({"groups":{"id":1}})", [](const auto &j) { RolesModel::fromJson(j); }},
        {R"({"content":"text"})", [](const auto &j) { CannedResponse::fromJson(j); }},
        {R"({"enabled":"true"})", [](const auto &j) { CannedResponse::fromJson(j); }},
        {R"({"permissions":[]})", [](const auto &j) { UserPermissions::fromJson(j); }},
        {R"({"permissions":{"EDIT_ISSUES":{"havePermission":1}}})", [](const auto &j) { UserPermissions::fromJson(j); }},
        {R"({"cloudId":42})", [](const auto &j) { CloudTenantInfo::fromJson(j); }},
    };
    for (const auto &[body, read] : cases)
        EXPECT_THROW(read(json(body)), ReadError) << body;
    EXPECT_EQ(CloudTenantInfo::fromJson(json(R"({"cloudId":"a436116f"})")).cloudId, OptString(QStringLiteral("a436116f")));
}

} // namespace
