/*
 * Checks three lookups of JPDUtilities: the type key of a field found by its key, the number of
 * insights of an idea, and the icon name of a field. In the first and the last, the field's clause
 * names are consulted before its type, because several kinds of field share one type such as the
 * formula. The fields are built by hand, so no project data is loaded.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <gtest/gtest.h>

using namespace engine_cards;

namespace field_lookup_test {

// Adds clause names to a field from makeField, which takes none itself.
model::jpd_fields::FieldPtr withClauses(const char *key, const char *type, QStringList clauses)
{
    auto made = makeField(key, type);
    made->clauseNames = std::move(clauses);
    return made;
}

TEST(FieldLookup, TheTypeKeyComesFromClauseNamesBeforeTheType)
{
    // The order inside clauseNames does not decide. "both" lists Delivery status first and still
    // gives insights; "links" lists Comments first and still gives linkedIssues. "Impact" is no
    // known clause, so "rating" falls back to its type, as does "bare", which was given no clause
    // names.
    const QList<model::jpd_fields::FieldPtr> fields{
        withClauses("both", "jira.polaris:formula", {"Delivery status", "Insights"}),
        withClauses("links", "jira.polaris:formula", {"Comments", "Linked issues"}),
        withClauses("comments", "jira.polaris:formula", {"Comments"}),
        withClauses("progress", "jira.polaris:formula", {"Delivery status", "Delivery progress"}),
        withClauses("rating", "jira.polaris:rating", {"Impact"}),
        makeField("bare", "labels"),
    };
    struct Row
    {
        const char *key;
        // Optional, so that a key found in no field (nullopt) stays distinct from a field whose
        // type is empty.
        std::optional<QString> type;
    };
    for (const Row &row : {Row{"both", QStringLiteral("insights")}, Row{"links", QStringLiteral("linkedIssues")},
                           Row{"comments", QStringLiteral("comments")}, Row{"progress", QStringLiteral("deliveryStatus")},
                           Row{"rating", QStringLiteral("jira.polaris:rating")}, Row{"bare", QStringLiteral("labels")},
                           Row{"absent", std::nullopt}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(JPDUtilities::getField(fields, QString::fromUtf8(row.key)), row.type);
    }
}

TEST(FieldLookup, InsightsCountByTheWholeIdeaId)
{
    QList<model::jpd_insights::PolarisInsight> insights;
    // One container per insight: the plain id, the id with a further part behind it, an id that is
    // a prefix of the first, and no container at all.
    for (std::optional<QString> container : {std::optional<QString>(QStringLiteral("project/10023")),
                                             std::optional<QString>(QStringLiteral("project/10023/x")),
                                             std::optional<QString>(QStringLiteral("project/1002")), std::optional<QString>()})
        insights.append(model::jpd_insights::PolarisInsight{std::nullopt, container});
    // The id is matched as a whole part between slashes: 10023 is found in "project/10023" and
    // "project/10023/x", giving 2. A prefix does not count, so 1002 gives 1 and not 3, and the
    // insight without a container counts for no idea.
    EXPECT_EQ(JPDUtilities::getNumberOfInsightsOfAnIssue(insights, QStringLiteral("10023")), 2);
    EXPECT_EQ(JPDUtilities::getNumberOfInsightsOfAnIssue(insights, QStringLiteral("1002")), 1);
    EXPECT_EQ(JPDUtilities::getNumberOfInsightsOfAnIssue(insights, QStringLiteral("1")), 0);
}

TEST(FieldLookup, IconsByClauseNameThenType)
{
    struct Row
    {
        const char *type;
        QStringList clauses;
        const char *icon;
    };
    // A known clause name wins over the type: a rating with "Comments" gets the comments icon, one
    // without clauses the rating icon. An empty icon name means the field has none, as for a url
    // field without "Documents" or an external reference without "Linked issues". Types are
    // compared in full, prefix included.
    const Row rows[] = {
        {"jira.polaris:rating", {"Comments"}, "jpd-comments"},
        {"jira.polaris:formula", {"Delivery status"}, "jpd-delivery"},
        {"jira.polaris:formula", {"Delivery progress"}, "jpd-delivery"},
        {"jira.polaris:rating", {"Insights"}, "jpd-insights"},
        {"jira.polaris:formula", {}, "jpd-formula"},
        {"jira.polaris:boolean", {}, "check-box"},
        {"jira.polaris:slider", {}, "jpd-slider"},
        {"jira.polaris:rating", {}, "jpd-rating"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:select", {}, "arrow-drop-down-circle"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes", {}, "arrow-drop-down-circle"},
        {"labels", {}, "jpd-label"},
        {"assignee", {}, "alternate-email"},
        {"reporter", {}, "alternate-email"},
        {"creator", {}, "alternate-email"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:people", {}, ""},
        {"status", {}, "arrow-circle-right"},
        {"created", {}, "schedule"},
        {"updated", {}, "schedule"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:datetime", {}, ""},
        {"jira.polaris:interval", {}, "calendar-month"},
        {"summary", {}, "jpd-text"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:textfield", {}, "jpd-text"},
        {"issuekey", {}, "jpd-key"},
        {"jira.polaris:reactions", {}, "mood"},
        {"jira.polaris:votes", {}, "thumb-up"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:url", {"Documents"}, "jpd-link"},
        {"com.atlassian.jira.plugin.system.customfieldtypes:url", {}, ""},
        {"jira.polaris:external-reference", {"Linked issues"}, "jpd-link"},
        {"jira.polaris:external-reference", {}, ""},
    };
    for (const Row &row : rows) {
        // The type alone would not identify a row, since formula, rating and url appear with
        // different clauses.
        SCOPED_TRACE(std::string(row.type) + " " + row.clauses.join(u',').toStdString());
        model::jpd_fields::JiraProductDiscoveryField field;
        field.type = QString::fromUtf8(row.type);
        // Rows without clauses leave the member at its default instead of assigning an empty list,
        // so they cover a field that never had clause names.
        if (!row.clauses.isEmpty())
            field.clauseNames = row.clauses;
        EXPECT_EQ(JPDUtilities::getIconOfField(field), QString::fromUtf8(row.icon));
    }
}

} // namespace field_lookup_test
