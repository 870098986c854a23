// The product-discovery field definitions (with their operators, options and decorations), the
// field kinds and the project configuration.
#include "model_test_support.h"

#include "model/jira_product_discovery/jira_polaris_project_configuration.h"
#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;
using namespace model::jpd_fields;

namespace {

QStringList operatorsOf(const char *definition)
{
    return JiraProductDiscoveryField::fromJson(json(definition)).filterOperators.value_or(QStringList{QStringLiteral("none")});
}

TEST(DiscoveryFieldRecords, OperatorsByTheFirstRuleThatApplies)
{
    const QStringList numeric{"is", "isNot", "greaterThan", "lessThan", "between", "empty"};
    const QStringList delivery{"hasLinkedDeliveryTickets", "hasNoLinkedDeliveryTickets"};
    const std::pair<const char *, QStringList> cases[] = {
        {R"({"type":"jira.polaris:rating"})", numeric},
        {R"({"type":"jira.polaris:slider"})", numeric},
        {R"({"type":"jira.polaris:rating","options":[]})", {"none"}},
        {R"({"type":"jira.polaris:interval"})",
         {"dateStartedWithinThePreviousMonths", "dateEndedWithinThePastMonths", "dateStartsWithinTheNextMonths",
          "dateEndsWithinTheNextMonths"}},
        {R"({"type":"jira.polaris:boolean"})", {"isChecked", "isNotChecked"}},
        {R"({"type":"jira.polaris:formula","configuration":{"polarisFormula":{"template":"linked_issues_num"}}})", delivery},
        {R"({"type":"jira.polaris:formula","configuration":{"polarisFormula":{"template":"num_data_points"}}})", numeric},
        {R"({"type":"jira.polaris:formula","configuration":{"polarisFormula":{"template":"weighted"}}})", {"none"}},
        {R"({"type":"jira.polaris:formula"})", {"none"}},
        {R"({"type":"labels"})", {"none"}},
    };
    for (const auto &[definition, operators] : cases) {
        SCOPED_TRACE(definition);
        EXPECT_EQ(operatorsOf(definition), operators);
    }
}

TEST(DiscoveryFieldRecords, ADefinitionReadsItsMembersAndStartsItsChoices)
{
    const auto field = JiraProductDiscoveryField::fromJson(json(R"({"key":"customfield_10103","name":"Roadmap",
        "type":"com.atlassian.jira.plugin.system.customfieldtypes:select","clauseNames":["Roadmap","cf[10103]"],
        "description":null,"custom":true,"global":false,
        "options":[{"id":10210,"value":"Now","externalUuid":"u"},{"id":"10211","value":"Next"}]})"));
    EXPECT_EQ(field.key, OptString(QStringLiteral("customfield_10103")));
    EXPECT_EQ(field.clauseNames, std::optional<QStringList>({"Roadmap", "cf[10103]"}));
    EXPECT_TRUE(field.editable);
    EXPECT_TRUE(field.isProjectField);
    EXPECT_FALSE(field.isInView);
    EXPECT_EQ(field.kind(), JiraProductDiscoveryFieldFactoryType::select);
    ASSERT_TRUE(field.options);
    ASSERT_EQ(field.options->size(), 3);
    EXPECT_EQ(text(field.options->at(0).toJson()), R"({"id":"10210","value":"Now"})");
    EXPECT_EQ(text(field.options->at(2).toJson()), R"({"id":"null","value":"no value"})");
    EXPECT_FALSE(field.selectedUsers || field.selectedStatuses || field.selectedOptions || field.operatorIndex);

    EXPECT_EQ(JiraProductDiscoveryField::fromJson(json(R"({"options":[]})")).options->size(), 1);
    EXPECT_FALSE(JiraProductDiscoveryField::fromJson(json(R"({"type":"labels"})")).options);
    EXPECT_FALSE(JiraProductDiscoveryField::fromJson(json(R"({"type":"jira.polaris:formula"})")).editable);
    EXPECT_FALSE(JiraProductDiscoveryField::fromJson(json(R"({"type":"creator"})")).editable);
    const auto assignee = JiraProductDiscoveryField::fromJson(json(R"({"type":"assignee"})"));
    EXPECT_TRUE(assignee.selectedUsers && assignee.selectedUsers->isEmpty());
    EXPECT_FALSE(assignee.selectedStatuses);
    const auto status = JiraProductDiscoveryField::fromJson(json(R"({"type":"status"})"));
    EXPECT_TRUE(status.selectedStatuses && status.selectedStatuses->isEmpty());
    EXPECT_FALSE(status.selectedUsers);
    // Equal by key alone.
    EXPECT_EQ(JiraProductDiscoveryField::fromJson(json(R"({"key":"a","name":"A"})")),
              JiraProductDiscoveryField::fromJson(json(R"({"key":"a","name":"B"})")));
    const auto empty = JiraProductDiscoveryField::fromJson(json("null"));
    EXPECT_FALSE(empty.key || empty.type || empty.options || empty.isProjectField);
}

TEST(DiscoveryFieldRecords, LabelsGetANoValueDecorationWhenDecorationsAreSent)
{
    const auto none = JiraProductDiscoveryField::fromJson(json(R"({"type":"labels","configuration":{}})"));
    ASSERT_TRUE(none.configuration);
    EXPECT_FALSE(none.configuration->valueDecorations);
    const auto labels = JiraProductDiscoveryField::fromJson(json(R"({"type":"labels","configuration":{"valueDecorations":[]}})"));
    ASSERT_TRUE(labels.configuration && labels.configuration->valueDecorations);
    ASSERT_EQ(labels.configuration->valueDecorations->size(), 1);
    EXPECT_EQ(labels.configuration->valueDecorations->at(0).backgroundColor, OptString(QStringLiteral("#EEEEEE")));
    EXPECT_EQ(labels.configuration->valueDecorations->at(0).matchingValue(), OptString(QStringLiteral("no value")));
    const auto other = JiraProductDiscoveryField::fromJson(json(R"({"type":"x","configuration":{"valueDecorations":[
        {"backgroundColor":"#C1E4F7","highlightContainer":true,"logic":{"==":["mobile"]}}]}})"));
    ASSERT_EQ(other.configuration->valueDecorations->size(), 1);
    EXPECT_EQ(other.configuration->valueDecorations->at(0).matchingValue(), OptString(QStringLiteral("mobile")));
}

TEST(DiscoveryFieldRecords, KindsThatFailTheRead)
{
    for (const char *bad : {R"({"key":1})", R"({"clauseNames":"Roadmap"})", R"({"clauseNames":[1]})", R"({"custom":"yes"})",
                            R"({"options":[{"id":{}}]})", R"({"options":[{"value":3}]})", R"({"configuration":[]})",
                            R"({"configuration":{"valueDecorations":[{"logic":[]}]}})",
                            R"({"configuration":{"optionWeights":[{"weight":"1"}]}})",
                            R"({"configuration":{"formula":{"loaderParameter":{"terms":[{"weight":"1"}]}}}})",
                            R"({"configuration":{"polarisFormula":{"template":1}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(JiraProductDiscoveryField::fromJson(json(bad)), ReadError);
    }
}

TEST(DiscoveryFieldRecords, FieldKindsOfTypeKeys)
{
    using Kind = JiraProductDiscoveryFieldFactoryType;
    const std::pair<const char *, Kind> cases[] = {
        {"com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes", Kind::multicheckboxes},
        {"com.atlassian.jira.plugin.system.customfieldtypes:select", Kind::select},
        {"labels", Kind::labels},
        {"status", Kind::status},
        {"assignee", Kind::people},
        {"reporter", Kind::people},
        {"creator", Kind::people},
        {"com.atlassian.jira.plugin.system.customfieldtypes:people", Kind::people},
        {"jira.polaris:rating", Kind::rating},
        {"jira.polaris:slider", Kind::slider},
        {"jira.polaris:boolean", Kind::boolean},
        {"jira.polaris:interval", Kind::interval},
        {"created", Kind::date},
        {"updated", Kind::date},
        {"com.pyxis.greenhopper.jira:gh-lexo-rank", Kind::rank},
        {"deliveryProgress", Kind::deliveryProgress},
        {"", Kind::nullField},
        {"jira.polaris:external-reference", Kind::nullField},
    };
    for (const auto &[key, kind] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(jpdFieldfromStringToEnum(QString::fromUtf8(key)), kind);
    }
    EXPECT_EQ(toString(Kind::multicheckboxes), QStringLiteral("JiraProductDiscoveryFieldFactoryType.multicheckboxes"));
    EXPECT_EQ(toString(Kind::nullField), QStringLiteral("JiraProductDiscoveryFieldFactoryType.nullField"));
}

TEST(DiscoveryProjectConfiguration, ReadsTheProjectAndWritesItBack)
{
    using namespace model::jpd_project;
    const char *answer = R"({"data":{"polarisProject":{"__typename":"PolarisProject","id":"ari:p","name":"Product Ideas",)"
        R"("key":"PD","rankField":"customfield_10118","onboarded":true,"selectedDeliveryProject":null,)"
        R"("viewsets":[{"id":"top","name":"Ideas","type":"CAPTURE","views":[],"__typename":"PolarisViewSet"}],)"
        R"("ideaTypes":[{"__typename":"T","id":"10400","name":"Idea","iconUrl":"i"}],)"
        R"("issueLinkType":{"merge":1,"delivery":2,"datapoint":3,"__typename":"L"},)"
        R"("arjHierarchyConfiguration":[{"title":"Epic","issueTypes":["10000"],"__typename":"H"}],)"
        R"("avatarUrls":{"x16":"a","x24":"b","x32":"c","x48":"d","__typename":"A"},"onboardTemplate":null,"onboardedAt":"t"}},)"
        R"("extensions":{"gateway":{"request_id":"r","crossRegion":false,"edgeCrossRegion":false}}})";
    auto configuration = JiraPolarisProjectConfiguration::fromJson(json(answer));
    ASSERT_TRUE(configuration.project());
    EXPECT_EQ(configuration.project()->rankField, OptString(QStringLiteral("customfield_10118")));
    EXPECT_EQ(configuration.project()->avatarUrls->x48, OptString(QStringLiteral("d")));
    EXPECT_EQ(text(configuration.toJson()), text(json(answer).as_object()));

    auto bare = JiraPolarisProjectConfiguration::fromJson(json(R"({"errors":[{"message":"x"}]})"));
    EXPECT_FALSE(bare.project());
    for (const char *bad : {R"({"data":[]})", R"({"data":{"polarisProject":{"onboarded":"yes"}}})",
                            R"({"data":{"polarisProject":{"viewsets":[1]}}})",
                            R"({"data":{"polarisProject":{"issueLinkType":{"merge":"1"}}}})",
                            R"({"data":{"polarisProject":{"arjHierarchyConfiguration":[{"issueTypes":[1]}]}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(JiraPolarisProjectConfiguration::fromJson(json(bad)), ReadError);
    }
}

} // namespace
