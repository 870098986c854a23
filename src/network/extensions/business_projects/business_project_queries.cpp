/*
 * Holds the GraphQL texts with which the list view of a Jira business project loads its rows, its
 * available fields and the values of its filters. The compiler joins each text from neighbouring
 * string literals, with macros supplying the selections that repeat, so nothing is assembled at
 * run time. The accessors hand out pointers to these constants, which stay valid for the whole run
 * and must not be freed. No variable is filled in here: the caller sends the values next to the
 * text, under the names that the query's head declares.
 */
#include "network/extensions/business_projects/business_project_queries.h"

namespace {

// The user selection shared by the user fields of a row.
#define USER_FIELDS "... on AtlassianAccountUser { accountId accountStatus picture name __typename } __typename"

// A macro is not expanded inside a literal, so the raw string is closed and reopened around each
// USER_FIELDS. The text itself must never contain a closing parenthesis directly followed by a
// double quote, which would end the literal early. Fields under an @include are missing from the
// answer when their flag is false, so a reader must accept their absence; the parent's rankField
// has no such condition and comes even when the parent field is hidden. A failure can arrive
// inside the list as a QueryError, so the type has to be looked at before the edges.
const char *const kListViewItems = R"(query JWMListViewItems($cloudId: ID!, $jql: String!, $includeDoneItems: Boolean!,
  $fieldIds: [String]!, $first: Int, $after: String, $withConfluenceLinks: Boolean!,
  $isParentFieldVisible: Boolean!, $isDevSummaryFieldVisible: Boolean!,
  $includeIsVerifiedInTeamFragment: Boolean!, $isUnreadCommentsEnabled: Boolean = false) {
  jira {
    list: jwmViewItems(cloudId: $cloudId, jql: $jql, first: $first, after: $after) {
      ... on QueryError { message extensions { statusCode errorType __typename } __typename }
      ... on JiraWorkManagementViewItemConnection {
        edges {
          node {
            id
            issueId
            childSummary(includeDone: $includeDoneItems) { hasChildren totalCount __typename }
            commentSummary { totalCount hasUnreadComment @include(if: $isUnreadCommentsEnabled) __typename }
            legacyConfluenceLinks(getFirstOnly: true) @include(if: $withConfluenceLinks) {
              linkedConfluencePages {
                pageCount
                pages {
                  ... on ConfluencePage {
                    id globalId href title type
                    lastUpdatedContext {
                      user { key accountId emailAddress avatarUrl displayName active __typename }
                      __typename
                    }
                    __typename
                  }
                  ... on FailedRemoteLink {
                    id error link { id globalId href __typename } repairLink { href __typename } __typename
                  }
                  __typename
                }
                __typename
              }
              __typename
            }
            devSummaryCache @include(if: $isDevSummaryFieldVisible) {
              devSummary {
                commit { overall { count __typename } __typename }
                pullrequest { overall { state count __typename } __typename }
                __typename
              }
              __typename
            }
            fields: fieldsByIdOrAlias(idsOrAliases: $fieldIds, ignoreMissingFields: true) {
              fieldId name aliasFieldId type
              ... on JiraIssueTypeField {
                issueType { issueTypeId name avatar { medium __typename } hierarchy { level __typename } __typename }
              }
              ... on JiraStatusField {
                status { name statusId statusCategory { statusCategoryId __typename } __typename }
              }
              ... on JiraRichTextField {
                richText {
                  adfValue {
                    json convertedPlainText { plainText isTruncated __typename } __typename
                  }
                  __typename
                }
                renderer
              }
              ... on JiraOriginalTimeEstimateField {
                originalEstimate { timeInSeconds __typename } fieldConfig { isEditable __typename }
              }
              ... on JiraTimeTrackingField {
                originalEstimate { timeInSeconds __typename }
                timeTrackingSettings { defaultUnit defaultFormat workingHoursPerDay workingDaysPerWeek __typename }
              }
              ... on JiraComponentsField {
                fieldConfig { isEditable __typename }
                selectedComponentsConnection { edges { node { name componentId __typename } __typename } __typename }
              }
              ... on JiraParentIssueField {
                fieldId
                parentIssue {
                  id issueId key
                  rankField: fieldsByIdOrAlias(idsOrAliases: ["rank"], ignoreMissingFields: true) {
                    aliasFieldId ... on JiraSingleLineTextField { text __typename } __typename
                  }
                  fields: fieldsByIdOrAlias(idsOrAliases: ["summary", "issuetype", "issuecolor", "status"],
                                            ignoreMissingFields: true) @include(if: $isParentFieldVisible) {
                    fieldId name aliasFieldId type
                    ... on JiraColorField { color { colorKey __typename } __typename }
                    ... on JiraSingleLineTextField { text __typename }
                    ... on JiraStatusField {
                      status { name statusCategory { statusCategoryId __typename } __typename } __typename
                    }
                    ... on JiraIssueTypeField {
                      issueType { name avatar { medium __typename } __typename } __typename
                    }
                    __typename
                  }
                  __typename
                }
              }
              ... on JiraCheckboxesField {
                selectedOptions { edges { node { optionId value __typename } __typename } __typename }
              }
              ... on JiraSprintField {
                fieldId aliasFieldId fieldConfig { isEditable __typename }
                selectedSprintsConnection(first: 1) {
                  edges { node { sprintId name state __typename } __typename } __typename
                }
              }
              ... on JiraSingleVersionPickerField { id fieldId name version { versionId name __typename } }
              ... on JiraMultipleVersionPickerField {
                id fieldId name
                selectedVersionsConnection { edges { node { versionId name __typename } __typename } __typename }
              }
              ... on JiraTeamViewField {
                fieldId
                selectedTeam {
                  jiraSuppliedName jiraSuppliedTeamId
                  jiraSuppliedIsVerified @include(if: $includeIsVerifiedInTeamFragment) __typename
                }
              }
              ... on JiraGoalsField {
                fieldId name fieldConfig { isEditable __typename }
                selectedGoals(first: 1) {
                  totalCount edges { node { id name status __typename } __typename } __typename
                }
              }
              ... on JiraResolutionField { fieldId name resolution { id name __typename } }
              ... on JiraSingleGroupPickerField { id fieldId name selectedGroup { id groupId name __typename } }
              ... on JiraMultipleGroupPickerField {
                id fieldId name
                selectedGroupsConnection { edges { node { id groupId name __typename } __typename } __typename }
              }
              ... on JiraLabelsField { selectedLabelsConnection { edges { node { name } } } }
              ... on JiraDatePickerField { date }
              ... on JiraDateTimePickerField { dateTime }
              ... on JiraSingleSelectUserPickerField { user { )" USER_FIELDS R"( } fieldConfig { isEditable __typename } }
              ... on JiraPeopleField {
                fieldConfig { isEditable __typename }
                selectedUsersConnection { edges { node { )" USER_FIELDS R"( } __typename } __typename }
              }
              ... on JiraMultipleSelectUserPickerField {
                selectedUsersConnection { edges { node { )" USER_FIELDS R"( } __typename } __typename }
                fieldConfig { isEditable __typename }
              }
              ... on JiraPriorityField { priority { id name priorityId iconUrl __typename } }
              ... on JiraMultipleSelectField {
                fieldConfig { isEditable __typename }
                selectedOptions { edges { node { optionId value __typename } __typename } __typename }
              }
              ... on JiraNumberField { number fieldConfig { isEditable __typename } }
              ... on JiraRadioSelectField {
                id fieldId name fieldConfig { isEditable __typename } selectedOption { optionId value __typename }
              }
              ... on JiraSingleSelectField {
                fieldConfig { isEditable __typename }
                fieldOption { optionId value color { colorKey __typename } __typename }
              }
              ... on JiraUrlField { uri fieldConfig { isEditable __typename } }
              ... on JiraSingleLineTextField { text }
              ... on JiraStatusCategoryField {
                fieldId fieldConfig { isEditable __typename } statusCategory { id statusCategoryId name __typename }
              }
              ... on JiraCascadingSelectField {
                id fieldId fieldConfig { isEditable __typename }
                cascadingOption {
                  parentValue { id isDisabled value __typename }
                  childOptionValue { id optionId isDisabled value __typename }
                  __typename
                }
              }
              ... on JiraProjectField {
                fieldId name project { id projectId name key avatar { large __typename } __typename }
              }
              __typename
            }
            __typename
          }
          __typename
        }
        pageInfo { hasNextPage endCursor __typename }
        __typename
      }
      __typename
    }
    __typename
  }
})";

// The field types whose configuration the available-fields query asks for.
#define FIELD_CONFIG(type) "... on " type " { fieldConfig { isRequired isEditable __typename } } "

// The raw string ends before the FIELD_CONFIG lines and a new one starts after them, which puts
// their fragments inside the innermost node. Each fragment ends in a space, so neighbours stay
// apart once joined. A field type without its own line comes back without isRequired and
// isEditable, so a new type needs a line here. Types with choices, such as JiraPriorityField,
// appear a second time further down; GraphQL merges both fragments for the same type, so the order
// does not matter. Link relations are limited to the first ten, whatever $first says.
const char *const kAvailableFields = R"(query JiraBusinessAvailableFieldsListView($projectKey: String!,
  $issueOperation: JiraBusinessIssueOperation, $first: Int, $last: Int, $before: String, $after: String) {
  jiraBusinessAvailableFields(projectKey: $projectKey, issueOperation: $issueOperation, first: $first,
                              last: $last, before: $before, after: $after) {
    edges {
      node {
        issueType {
          issueTypeId name type avatarId avatar { medium __typename } hierarchy { level __typename } __typename
        }
        isDefaultIssueType
        fields {
          edges {
            node {
              fieldId type name aliasFieldId
              )"
    FIELD_CONFIG("GenericIssueField")
    FIELD_CONFIG("JiraIssueTypeField")
    FIELD_CONFIG("JiraPriorityField")
    FIELD_CONFIG("JiraLabelsField")
    FIELD_CONFIG("JiraSingleSelectUserPickerField")
    FIELD_CONFIG("JiraSingleLineTextField")
    FIELD_CONFIG("JiraDatePickerField")
    FIELD_CONFIG("JiraAffectedServicesField")
    FIELD_CONFIG("JiraAttachmentsField")
    FIELD_CONFIG("JiraCMDBField")
    FIELD_CONFIG("JiraCascadingSelectField")
    FIELD_CONFIG("JiraCheckboxesField")
    FIELD_CONFIG("JiraColorField")
    FIELD_CONFIG("JiraComponentsField")
    FIELD_CONFIG("JiraDateTimePickerField")
    FIELD_CONFIG("JiraEpicLinkField")
    FIELD_CONFIG("JiraIssueLinkField")
    FIELD_CONFIG("JiraIssueRestrictionField")
    FIELD_CONFIG("JiraMultipleGroupPickerField")
    FIELD_CONFIG("JiraMultipleSelectField")
    FIELD_CONFIG("JiraMultipleSelectUserPickerField")
    FIELD_CONFIG("JiraMultipleVersionPickerField")
    FIELD_CONFIG("JiraNumberField")
    FIELD_CONFIG("JiraParentIssueField")
    FIELD_CONFIG("JiraPeopleField")
    FIELD_CONFIG("JiraProjectField")
    FIELD_CONFIG("JiraRadioSelectField")
    FIELD_CONFIG("JiraResolutionField")
    FIELD_CONFIG("JiraRichTextField")
    FIELD_CONFIG("JiraSecurityLevelField")
    FIELD_CONFIG("JiraSingleGroupPickerField")
    FIELD_CONFIG("JiraSingleSelectField")
    FIELD_CONFIG("JiraSingleVersionPickerField")
    FIELD_CONFIG("JiraSprintField")
    FIELD_CONFIG("JiraTeamField")
    FIELD_CONFIG("JiraUrlField")
    FIELD_CONFIG("JsmRequestTypeField")
    FIELD_CONFIG("JWMCategoryField")
    FIELD_CONFIG("JiraAtlassianTeamField")
    FIELD_CONFIG("JiraGoalsField")
    R"(
              ... on JiraIssueTypeField { issueTypes { nodes { name id __typename } __typename } }
              ... on JiraPriorityField {
                priority { priorityId __typename }
                priorities { nodes { priorityId name iconUrl __typename } __typename }
              }
              ... on JiraColorField { color { colorKey __typename } }
              ... on JiraIssueLinkField {
                issueLinkTypeRelations(first: 10) { nodes { linkTypeId relationName __typename } __typename }
              }
              ... on JiraMultipleSelectField { fieldOptions { nodes { id optionId value __typename } __typename } }
              ... on JiraSingleSelectField { fieldOptions { nodes { id optionId value __typename } __typename } }
              ... on JiraCheckboxesField { fieldOptions { nodes { id optionId value __typename } __typename } }
              ... on JWMCategoryField {
                fieldOptions { nodes { id optionId value color { colorKey __typename } __typename } __typename }
              }
              __typename
            }
            __typename
          }
          __typename
        }
        __typename
      }
      __typename
    }
    __typename
  }
})";

// One filter value: its term and name, and what each kind of value adds.
#define FILTER_VALUE                                                                                        \
    "jqlTerm displayName "                                                                                  \
    "... on JiraJqlUserFieldValue { user { picture } } "                                                    \
    "... on JiraJqlPriorityFieldValue { priority { iconUrl } } "                                            \
    "... on JiraJqlIssueTypeFieldValue { issueTypes { issueTypeId avatar { medium } hierarchy { level } } } " \
    "... on JiraJqlStatusFieldValue { statusCategory { statusCategoryId } } "                               \
    "... on JiraJqlSprintFieldValue { sprint { sprintId name } } "                                          \
    "... on JiraJqlGoalsFieldValue { goal { name status } } "                                               \
    "... on JiraJqlIssueFieldValue { issue { fieldsByIdOrAlias(idsOrAliases: [\"issuetype\"]) { "            \
    "... on JiraIssueTypeField { issueType { avatar { medium } } } } } }"

// Writes one aliased fieldValues selection. The arguments must be string literals, as they are
// joined with their neighbours. The term carries its own quotes when it is a fixed name:
// "\"labels\"" becomes jqlTerm: "labels", while "$goalsJqlTerm" stays a variable. The directive
// brings its own leading space, or is empty for a list that is always fetched. The alias becomes
// the key in the answer and must therefore be unique within the selection: the list for the term
// assignee is found under users. Changing an alias changes what the reader of the answer has to
// look for.
#define FILTER_LIST(alias, term, context, view, directive)                                            \
    "      " alias ": fieldValues(first: $first, jqlTerm: " term ", jqlContext: " context               \
    ", viewContext: " view ")" directive " { edges { cursor node { " FILTER_VALUE " } } totalCount }\n"

// One request loads the values of all filters, and the same $first limits each list separately: 20
// means up to 20 labels and up to 20 components, not 20 together. Sprints take their own JQL
// context instead of $jql, and sprints and parent are asked for in the JSW view, the others in
// JWM. Recently used users have neither term nor context, so they are written out without
// FILTER_LIST but select the same FILTER_VALUE. The category options sit outside jqlBuilder and
// have another shape, with the value under option and the color beside it, so they need a reader
// of their own.
const char *const kInitialFilterValues =
    "query JwmInitialFilterValues($cloudId: ID!, $first: Int, $jql: String!,\n"
    "  $shouldFetchSoftwareFields: Boolean = false, $sprintsJqlContext: String, $goalsJqlTerm: String!,\n"
    "  $shouldFetchGoalsField: Boolean = false) {\n"
    "  jira {\n"
    "    jqlBuilder(cloudId: $cloudId) {\n"
    FILTER_LIST("labels", "\"labels\"", "$jql", "JWM", "")
    FILTER_LIST("components", "\"component\"", "$jql", "JWM", "")
    FILTER_LIST("priority", "\"priority\"", "$jql", "JWM", "")
    FILTER_LIST("users", "\"assignee\"", "$jql", "JWM", "")
    FILTER_LIST("issuetype", "\"issuetype\"", "$jql", "JWM", "")
    FILTER_LIST("status", "\"status\"", "$jql", "JWM", "")
    FILTER_LIST("sprints", "\"sprint\"", "$sprintsJqlContext", "JSW", " @include(if: $shouldFetchSoftwareFields)")
    FILTER_LIST("fixVersions", "\"fixVersion\"", "$jql", "JWM", " @include(if: $shouldFetchSoftwareFields)")
    FILTER_LIST("parent", "\"parent\"", "$jql", "JSW", "")
    FILTER_LIST("goals", "$goalsJqlTerm", "$jql", "JWM", " @include(if: $shouldFetchGoalsField)")
    "      recentlyUsedUsers(first: $first) { edges { cursor node { " FILTER_VALUE " } } totalCount }\n"
    "    }\n"
    "    jwmCategoryOptions(jqlContext: $jql, first: $first) {\n"
    "      edges { cursor node { option { value } color } } totalCount\n"
    "    }\n"
    "  }\n"
    "}";

} // namespace

// The rows come in pages. The first request leaves $after out; while pageInfo.hasNextPage is true,
// the next one sends the last endCursor as $after with the other variables unchanged, since a
// cursor belongs to the list that the same JQL produced. With $first at 50, a list of 120 rows
// takes three requests of 50, 50 and 20. The four visibility flags without a default,
// $includeDoneItems and $fieldIds must be sent every time, as they are declared non-null; only
// $isUnreadCommentsEnabled may be left out and then counts as false.
const char *BusinessProjectQueries::listViewItems()
{
    return kListViewItems;
}

// Only $projectKey must be sent; the operation and the paging variables are nullable and may be
// left out. The answer is grouped by issue type, with the fields nested below each one, so the
// same field can occur several times and be required for one type but optional for another. A
// reader must therefore keep isRequired and isEditable together with the issue type and not merge
// them by fieldId alone. The choices of select, checkbox, priority and category fields come along
// in the same answer, below the field they belong to.
const char *BusinessProjectQueries::availableFields()
{
    return kAvailableFields;
}

// $cloudId, $jql and $goalsJqlTerm are non-null and must be sent, the last even when goals are not
// fetched. Both shouldFetch flags default to false, and the answer then has no sprints,
// fixVersions or goals key at all, which differs from a list with no values. A caller that turns
// the software fields on should send $sprintsJqlContext too, since it is nullable and its absence
// raises no error. Each list carries totalCount beside its edges: with $first at 10 and a count of
// 37, 27 values exist that this answer does not hold.
const char *BusinessProjectQueries::initialFilterValues()
{
    return kInitialFilterValues;
}
