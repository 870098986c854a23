/*
 * Turns a field's schema into the kind that picks its view, and a kind into a printable name. The
 * custom key is matched first against one table, then a few system keys are handled by hand, then
 * the lower-cased type is looked up in a second table; the first match wins and whatever matches
 * nothing is a string. The name table is indexed by the enum's value, so it has to change together
 * with the enum.
 */
#include "screens/issue_details_screen/view/issue_fields/issue_field_type.h"

#include "model/instance_field.h"

#include <QHash>

#include <array>
#include <utility>

namespace {

using KindByKey = std::pair<const char *, IssueFieldType>;

// An entry here overrides the schema's type: a field with the url key and type "string" becomes
// url, not string. The keys are compared whole and with case, and they are distinct, so their
// order doesn't affect the result.
constexpr std::array customKinds{
    KindByKey{attachedFormsCustomKey, IssueFieldType::jira_attaced_forms},
    KindByKey{"com.atlassian.jira.plugin.system.customfieldtypes:url", IssueFieldType::url},
    KindByKey{"de.stagil.jira.stagil-table-field:stagil-table-field", IssueFieldType::stagil_table},
    KindByKey{"com.onresolve.jira.groovy.groovyrunner:scripted-field", IssueFieldType::script_runner},
    KindByKey{"com.intenso.jira.plugin.dynamic-forms:dynamic-select-customfield", IssueFieldType::custom_string},
    KindByKey{"com.intenso.jira.plugin.dynamic-forms:dynamic-radiobutton-customfield", IssueFieldType::custom_string},
    KindByKey{"com.atlassian.jira.plugin.system.customfieldtypes:textfield", IssueFieldType::custom_string},
    KindByKey{"com.googlecode.jira-suite-utilities:locationselect", IssueFieldType::custom_string},
    KindByKey{"ru.mail.jira.plugins.uniqueregexfield:unique-regex-cf", IssueFieldType::custom_string},
    KindByKey{"com.atlassian.jira.plugin.system.customfieldtypes:readonlyfield", IssueFieldType::custom_string},
    KindByKey{"com.intenso.jira.plugin.dynamic-forms:secured-select", IssueFieldType::custom_string},
    KindByKey{"com.intenso.jira.plugin.dynamic-forms:mapping-select", IssueFieldType::custom_string},
    KindByKey{"com.deniz.jira.customfields:single-select", IssueFieldType::custom_string},
    KindByKey{"com.deniz.jira.customfields:cf-radiobutton", IssueFieldType::custom_string},
    KindByKey{"com.deniz.jira.customfields:cf-lookup", IssueFieldType::custom_string},
    KindByKey{"com.deniz.jira.customfields:cf-checkbox", IssueFieldType::custom_string},
};

// The keys must be in lower case, because the lookup lower-cases the schema's type first. Kinds
// such as custom_string, script_runner, stagil_table and url have no entry here and are reached by
// custom key alone.
const QHash<QString, IssueFieldType> &typeKinds()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QHash<QString, IssueFieldType> kinds{
        {QStringLiteral("sd-customerrequesttype"), IssueFieldType::customer_request},
        {QStringLiteral("string"), IssueFieldType::string},
        {QStringLiteral("text"), IssueFieldType::string},
        {QStringLiteral("securitylevel"), IssueFieldType::security},
        {QStringLiteral("related_articles"), IssueFieldType::related_articles},
        {QStringLiteral("slas"), IssueFieldType::slas},
        {QStringLiteral("issues_in_epic"), IssueFieldType::issues_in_epic},
        {QStringLiteral("number"), IssueFieldType::number},
        {QStringLiteral("array"), IssueFieldType::array},
        {QStringLiteral("datetime"), IssueFieldType::datetime},
        {QStringLiteral("resolution"), IssueFieldType::resolution},
        {QStringLiteral("option-with-child"), IssueFieldType::option_with_child},
        {QStringLiteral("any"), IssueFieldType::any},
        {QStringLiteral("sd-approvals"), IssueFieldType::sd_approvals},
        {QStringLiteral("sd-servicelevelagreement"), IssueFieldType::sd_servicelevelagreement},
        {QStringLiteral("option"), IssueFieldType::option},
        {QStringLiteral("date"), IssueFieldType::date},
        {QStringLiteral("user"), IssueFieldType::user},
        {QStringLiteral("progress"), IssueFieldType::progress},
        {QStringLiteral("votes"), IssueFieldType::votes},
        {QStringLiteral("issuetype"), IssueFieldType::issuetype},
        {QStringLiteral("project"), IssueFieldType::project},
        {QStringLiteral("watches"), IssueFieldType::watches},
        {QStringLiteral("timetracking"), IssueFieldType::timetracking},
        {QStringLiteral("version"), IssueFieldType::version},
        {QStringLiteral("comments-page"), IssueFieldType::comments_page},
        {QStringLiteral("account"), IssueFieldType::account},
        {QStringLiteral("team"), IssueFieldType::team},
        {QStringLiteral("status"), IssueFieldType::status},
        {QStringLiteral("priority"), IssueFieldType::priority},
        {QStringLiteral("statuscategory"), IssueFieldType::status_category},
        {QStringLiteral("sd-request-lang"), IssueFieldType::sd_request_language},
    };
    return kinds;
}

// The position of a name is its enum value, with the unmapped kinds holding their places: index 27
// is "unmapped_27" and 28 is "security". A name put in the wrong place would shift what toString
// prints for its neighbours.
constexpr std::array kindNames{
    "string", "number", "array", "datetime", "resolution", "option_with_child", "any", "sd_approvals",
    "sd_servicelevelagreement", "option", "date", "user", "progress", "votes", "issuetype", "project", "watches",
    "timetracking", "version", "comments_page", "account", "team", "priority", "status_category",
    "sd_request_language", "related_articles", "slas", "unmapped_27", "security", "unmapped_29", "issues_in_epic",
    "custom_string", "customer_request", "script_runner", "status", "unmapped_35", "stagil_table", "url",
    "jira_attaced_forms",
};
// Stops the build when a kind is added without a name: the last value is 38, so 39 names are
// needed. It compares the count, not the order, and relies on jira_attaced_forms staying the last
// enumerator.
static_assert(kindNames.size() == std::size_t(IssueFieldType::jira_attaced_forms) + 1);

} // namespace

IssueFieldType getIssueFieldType(const model::InstanceField &field)
{
    // A field without a schema reads as empty custom, type and system texts, which match no entry
    // and end in the string fallback.
    const auto &schema = field.schema;
    const QString custom = schema ? schema->custom.value_or(QString()) : QString();
    for (const auto &[key, kind] : customKinds) {
        if (custom == QLatin1String(key))
            return kind;
    }
    const QString type = schema ? schema->type.value_or(QString()).toLower() : QString();
    // Older Jira types watchers and votes as plain arrays; their system key still tells them.
    const QString system = schema ? schema->system.value_or(QString()) : QString();
    // These two tests must run before the table lookup, where "array" would give the plain array
    // kind. A field typed "watches" or "votes" itself skips them and gets the same kind from the
    // table.
    if (type == u"array" && system == u"watches")
        return IssueFieldType::watches;
    if (type == u"array" && system == u"votes")
        return IssueFieldType::votes;
    // Jira types a sub-task's or child's parent as "issuelink"; its system key still tells it,
    // and the array views hold the parent's view.
    if (system == u"parent")
        return IssueFieldType::array;
    // The second argument is the fallback for a type that has no entry, the empty one included.
    return typeKinds().value(type, IssueFieldType::string);
}

QString toString(IssueFieldType type)
{
    // The value is used as an index without a range check, so it must be a declared enumerator.
    // For url, value 37, the result is "IssueFieldType.url".
    return QStringLiteral("IssueFieldType.") + QLatin1String(kindNames[std::size_t(type)]);
}
