#include "network/extensions/assets/asset_endpoints.h"
#include "network/extensions/issues/issues_endpoints.h"
#include "network/extensions/search/search_endpoints.h"
#include "network/extensions/service_desk/request_fields_endpoints.h"
#include "network/extensions/sprints/epics_endpoints.h"
#include "network/extensions/sprints/sprints_endpoints.h"
#include "network/extensions/tempo/tempo_endpoints.h"
#include "network/extensions/users/users_endpoints.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString site = QStringLiteral("https://jira.example");
// A value that would change the path or add parameters if it went in as it is.
const QString hostile = QStringLiteral("1/../x?a=b&c#d e+");
const QString encoded = QStringLiteral("1%2F..%2Fx%3Fa%3Db%26c%23d%20e%2B");

struct UrlCase
{
    const char *name;
    std::function<QString()> url;
    QString expected;
};

class PickerEndpoints : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(PickerEndpoints, EncodeEveryValueTheyTake)
{
    EXPECT_EQ(GetParam().url(), site + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickerEndpoints,
    ::testing::Values(
        UrlCase{"participants",
                [] { return getStringPresentation(RequestFieldsEndpoints::getRequestParticipants, site, hostile); },
                "/rest/servicedesk/1/servicedesk/sd-user-search/participants?projectId=" + encoded + "&query="},
        UrlCase{"organizations",
                [] { return getStringPresentation(RequestFieldsEndpoints::getCustomerOrganizations, site, hostile); },
                "/rest/servicedesk/1/organisations/project/" + encoded + "/search?query="},
        UrlCase{"request_types",
                [] { return getStringPresentation(RequestFieldsEndpoints::getRequestTypes, site, hostile, hostile); },
                "/rest/servicedesk/1/servicedesk/request/create/" + encoded + "/" + encoded + "/request-types"},
        UrlCase{"group_picker",
                [] {
                    return getStringPresentation(UsersEndpoints::getGroupPicker, site, EnvironmentType::dataCenter,
                                                 {.fieldId = hostile, .issueTypeId = hostile, .projectId = hostile});
                },
                "/rest/api/2/groupuserpicker?fieldId=" + encoded + "&projectId=" + encoded + "&issueTypeId=" + encoded
                    + "&query="},
        UrlCase{"group_picker_any_field",
                [] {
                    return getStringPresentation(UsersEndpoints::getGroupPicker, site, EnvironmentType::cloud,
                                                 {.issueTypeId = QStringLiteral("10001"), .projectId = QStringLiteral("10000")});
                },
                "/rest/api/2/groupuserpicker?fieldId=null&projectId=10000&issueTypeId=10001&query="},
        UrlCase{"epic_picker", [] { return getStringPresentation(EpicsEndpoints::getEpicPicker, site); },
                "/rest/greenhopper/1.0/epics?maxResults=50&searchQuery="},
        UrlCase{"sprint_picker", [] { return getStringPresentation(SprintsEndpoints::getSprintPicker, site); },
                "/rest/greenhopper/1.0/sprint/picker?excludeCompleted=false&query="},
        UrlCase{"linked_issue_picker",
                [] {
                    return getStringPresentation(IssuePickerEndpoints::getIssuePicker, site, EnvironmentType::dataCenter,
                                                 QStringLiteral("null"), QString());
                },
                "/rest/api/2/issue/picker?currentProjectId=&showSubTaskParent=true&showSubTasks=true"
                "&currentIssueKey=null&query="},
        UrlCase{"assets_default",
                [] { return getStringPresentation(AssetFieldEndpoints::getDefaultObjects, site, hostile); },
                "/rest/insight/1.0/customfield/default/" + encoded + "/objects"},
        UrlCase{"assets_reference",
                [] { return getStringPresentation(AssetFieldEndpoints::getReferenceObjects, site, hostile); },
                "/rest/insight/1.0/customfield/reference/" + encoded + "/objects"},
        UrlCase{"assets_deprecated",
                [] { return getStringPresentation(AssetFieldEndpoints::getDeprecatedObjects, site, hostile); },
                "/rest/insight/1.0/customfield/deprecated/" + encoded + "/objects"},
        UrlCase{"vlinks", [] { return getStringPresentation(VLinksEndpoints::getAvailableIssues, site, hostile); },
                "/rest/vene/1.0/vLinks/availableIssues/" + encoded},
        UrlCase{"tempo_accounts",
                [] {
                    return getStringPresentation(TempoEndpoints::searchAccounts, site,
                                                 {.query = hostile, .projectId = hostile});
                },
                "/rest/tempo-accounts/1/account/search?tqlQuery=status=OPEN+AND+(project=" + encoded
                    + "+OR+project=GLOBAL)&query=" + encoded + "&limit=15&offset=0"},
        UrlCase{"tempo_teams", [] { return getStringPresentation(TempoEndpoints::searchTeams, site, {.query = hostile}); },
                "/rest/tempo-teams/2/picker/team?expand=projects&query=" + encoded},
        UrlCase{"tempo_account",
                [] { return getStringPresentation(TempoEndpoints::getAccount, site, {.accountId = hostile}); },
                "/rest/tempo-accounts/1/account/" + encoded}),
    [](const ::testing::TestParamInfo<UrlCase> &info) { return std::string(info.param.name); });

} // namespace
