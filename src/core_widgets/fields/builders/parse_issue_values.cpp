/*
 * Turns the field values of an existing issue into prefill entries keyed by field id. An entry
 * usually holds "value" for display and "wantedValue" for sending, and some kinds add an image or
 * leave one part out. parseValues finds each field's kind in the schema and passes it to convert,
 * which either writes the entry at once or starts a lookup for kinds whose display text needs
 * another request. Those lookups write into the same m_values later, so parseValues awaits them
 * all before returning. A field whose kind is unknown or whose data is unusable simply gets no
 * entry.
 */
#include "core_widgets/fields/builders/parse_issue_values.h"

#include "core_widgets/fields/builders/custom_field_type.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include "model/insight_field.h"
#include "network/common/site_helpers.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <boost/json/parse.hpp>

namespace json = boost::json;

namespace {

Q_LOGGING_CATEGORY(prefillLog, "trelliq.fields.prefill")

const json::value *find(const json::value &map, std::string_view key)
{
    // Looking into something that is not an object gives nullptr, so lookups can be chained
    // without type checks. A key that is present with a null value still gives a pointer. The
    // pointer refers into the map and is valid only as long as the map is.
    return map.is_object() ? map.get_object().if_contains(key) : nullptr;
}

json::value orNull(const json::value *value)
{
    // Copies the value, so the result no longer depends on the source document.
    return value ? *value : json::value(nullptr);
}

json::value textValue(const QString &text)
{
    return json::value(text.toStdString());
}

json::value imageOf(const json::value &value)
{
    const json::value *avatars = find(value, "avatarUrls");
    // Without an avatar map the image is null. With a map that lacks the 48x48 entry, the result
    // is whatever getImageUrl makes of no address.
    if (!avatars)
        return nullptr;
    const json::value *large = find(*avatars, "48x48");
    return textValue(SiteHelpers::getImageUrl(large && large->is_string() ? std::optional(ValueText::textOf(*large))
                                                                           : std::nullopt));
}

json::value iconOf(const json::value &value)
{
    const json::value *icon = find(value, "iconUrl");
    return textValue(SiteHelpers::getImageUrl(icon && icon->is_string() ? std::optional(ValueText::textOf(*icon))
                                                                         : std::nullopt));
}

json::object stringType(const json::value &value, const json::value *display = nullptr)
{
    // The display text can differ from what is sent, as with a description shown in rendered form;
    // without one, both are the same value.
    return {{"value", display ? *display : value}, {"wantedValue", value}};
}

json::object userType(const json::value &value)
{
    const json::value *display = find(value, "displayName");
    json::object wanted;
    // An entry with a name is identified by it, otherwise by accountId. This also covers groups:
    // {"name": "developers"} shows developers and sends {"name": "developers"}.
    if (const json::value *name = find(value, "name"))
        wanted["name"] = *name;
    else
        wanted["accountId"] = orNull(find(value, "accountId"));
    return {{"value", display ? *display : orNull(find(value, "name"))},
            {"image", imageOf(value)},
            {"needRoundedImage", true},
            {"wantedValue", std::move(wanted)}};
}

json::object selectType(const json::value &value, bool asInt = false)
{
    // An option {"id": "10100", "value": "Red"} shows Red and sends {"id": "10100"}; with asInt it
    // sends the bare "10100". No conversion to a number takes place. Entries such as versions,
    // which have no "value", show their name.
    const json::value *shown = find(value, "value");
    const json::value id = orNull(find(value, "id"));
    return {{"value", shown ? *shown : orNull(find(value, "name"))},
            {"wantedValue", asInt ? id : json::value(json::object{{"id", id}})},
            {"image", imageOf(value)}};
}

json::object same(const json::value &value)
{
    return {{"value", value}, {"wantedValue", value}};
}

bool isOneOf(const QString &kind, std::initializer_list<const char *> kinds)
{
    // The whole kind must match, including case. Families of kinds that share a prefix are tested
    // with startsWith in convert instead.
    for (const char *candidate : kinds)
        if (kind == QLatin1String(candidate))
            return true;
    return false;
}

} // namespace

// Key and details are owned, the services only referenced. They and this object must outlive a
// running parseValues, because its lookups use them after suspending.
ParseIssueValues::ParseIssueValues(QString issueKey, model::IssuesDetailsResponse details, IssueDetailsApiCalls &issues,
                                   ElementConnectApiCalls &addOns, TempoApiCalls &tempo, const FieldSession &session,
                                   const FieldDates &dates)
    : m_issueKey(std::move(issueKey))
    , m_details(std::move(details))
    , m_issues(issues)
    , m_addOns(addOns)
    , m_tempo(tempo)
    , m_session(session)
    , m_dates(dates)
{
}

QCoro::Task<json::object> ParseIssueValues::parseValues()
{
    // Lets the method run again without entries left from an earlier run.
    m_values.clear();
    std::vector<QCoro::Task<>> pending;
    if (m_details.fields) {
        for (const auto &field : *m_details.fields) {
            // The schema is looked up under the same id as the value. A "system" name is
            // preferred, and "custom" is used when there is none, so a field with {"system":
            // "summary"} is converted as summary.
            const json::value *schema = m_details.schema ? m_details.schema->if_contains(field.key()) : nullptr;
            const json::value *system = schema ? find(*schema, "system") : nullptr;
            const json::value *custom = schema ? find(*schema, "custom") : nullptr;
            const json::value *kind = system && system->is_string() ? system : custom;
            // Null values are dropped here, so convert and its helpers never receive a null field
            // value.
            if (field.value().is_null() || !kind || !kind->is_string())
                continue;
            // The key is a view without a guaranteed terminating zero, so its length is passed
            // along.
            convert(QString::fromUtf8(field.key().data(), qsizetype(field.key().size())), ValueText::textOf(*kind),
                    field.value(), pending);
        }
    }
    // The tasks began running when convert created them, so the requests overlap and this loop
    // only waits for their ends. Returning earlier would give a result without the entries still
    // being fetched.
    for (QCoro::Task<> &task : pending)
        co_await std::move(task);
    co_return m_values;
}

// The first matching branch decides, and a kind that matches none is left out. Tasks are added to
// pending rather than awaited, so this method itself never suspends. Each entry is stored under
// its own field id, so the order in which lookups finish does not matter.
void ParseIssueValues::convert(const QString &key, const QString &kind, const json::value &v,
                               std::vector<QCoro::Task<>> &pending)
{
    const std::string k = key.toStdString();
    const bool cloud = m_session.isCloud();
    if (isOneOf(kind, {"resolution", "status"})) {
        m_values[k] = json::object{{"value", orNull(find(v, "name"))}, {"wantedValue", json::object{{"id", orNull(find(v, "id"))}}}};
    } else if (kind == QLatin1String("issuetype")) {
        // There is no "wantedValue" here: the type is shown but this entry offers nothing to send.
        m_values[k] = json::object{{"value", orNull(find(v, "name"))}, {"image", iconOf(v)}, {"needRoundedImage", false}};
    } else if (kind == QLatin1String("priority")) {
        m_values[k] = json::object{{"value", orNull(find(v, "name"))}, {"image", iconOf(v)},
                                   {"wantedValue", json::object{{"id", orNull(find(v, "id"))}}}};
    } else if (kind == QLatin1String("project")) {
        // The whole project object is passed on as the value, not just its name.
        m_values[k] = json::object{{"value", v}};
    } else if (kind == QLatin1String("timetracking") || kind == jiraCustomFieldType("cascadingselect")) {
        // Stored as received, without the "value" and "wantedValue" wrapper, so readers of these
        // kinds must expect the raw shape.
        m_values[k] = v;
    } else if (isOneOf(kind, {"summary", "environment"}) || (kind == QLatin1String("parent") && cloud)
               || isOneOf(kind, {"com.pyxis.greenhopper.jira:gh-epic-status", "com.pyxis.greenhopper.jira:gh-epic-label",
                                 "com.pyxis.greenhopper.jira:gh-epic-color", "com.deniz.jira.customfields:cf-checkbox"})
               || kind == jiraCustomFieldType("textfield") || kind == jiraCustomFieldType("textarea") || kind == jiraCustomFieldType("url")) {
        // The parent reaches this branch only on Cloud; elsewhere it matches no branch and gets no
        // entry.
        m_values[k] = stringType(v);
    } else if (kind == QLatin1String("description")) {
        // The rendered text is only for display. The raw description stays the value to send, so
        // markup from rendering does not end up in the issue.
        const json::value *rendered = m_details.renderedFields ? m_details.renderedFields->if_contains("description") : nullptr;
        m_values[k] = stringType(v, rendered);
    } else if (isOneOf(kind, {"assignee", "reporter", "raiseOnBehalfOf", "creator"}) || kind == jiraCustomFieldType("userpicker")
               || kind == jiraCustomFieldType("grouppicker")) {
        m_values[k] = userType(v);
    } else if (isOneOf(kind, {"lastViewed", "resolutiondate", "updated", "created"}) || kind == jiraCustomFieldType("datetime")) {
        m_values[k] = dateTimeType(v);
    } else if (kind == QLatin1String("duedate") || kind == jiraCustomFieldType("datepicker") || kind == jiraCustomFieldType("float")
               || kind == QLatin1String("com.tempoplugin.tempo-teams:team.customfield")) {
        m_values[k] = same(v);
    } else if (isOneOf(kind, {"labels", "components", "fixVersions", "versions", "com.deniz.jira.customfields:multi-select",
                              "com.sourcesense.jira.plugin.cascadingselect:multi-level-cascading-select",
                              "com.atlassian.plugins.atlassian-connect-plugin:net.veniture.jira.vLinks__native-field-vLinks-UEkPt0",
                              "com.onresolve.jira.groovy.groovyrunner:jqlFunctionsCustomFieldType",
                              "com.atlassian.servicedesk:sd-request-participants",
                              "com.atlassian.servicedesk:sd-customer-organizations"})
               || kind == jiraCustomFieldType("multiselect") || kind == jiraCustomFieldType("multiversion") || kind == jiraCustomFieldType("multicheckboxes")
               || kind == jiraCustomFieldType("labels") || kind == jiraCustomFieldType("multiuserpicker") || kind == jiraCustomFieldType("multigrouppicker")
               || kind == jiraCustomFieldType("people")) {
        // Lists carry no display text; only the raw array is handed on.
        m_values[k] = json::object{{"wantedValue", v}};
    } else if (kind == QLatin1String("security") || kind == jiraCustomFieldType("select") || kind == jiraCustomFieldType("radiobuttons")
               || kind == jiraCustomFieldType("project") || kind == jiraCustomFieldType("version")
               || isOneOf(kind, {"com.googlecode.jira-suite-utilities:locationselect", "com.deniz.jira.customfields:single-select",
                                 "com.deniz.jira.customfields:cf-radiobutton", "com.atlassian.servicedesk:vp-origin"})) {
        m_values[k] = selectType(v);
    } else if (isOneOf(kind, {"com.atlassian.plugins.atlassian-connect-plugin:io.tempo.jira__team",
                              "com.atlassian.plugins.atlassian-connect-plugin:io.tempo.jira__account",
                              "com.atlassian.plugins.atlassian-connect-plugin:net.veniture.jira.vLinks__native-field-vLinks-4th4d6"})) {
        // These kinds take the bare id instead of an object around it.
        m_values[k] = selectType(v, true);
    } else if (kind.startsWith(QLatin1String("com.valiantys.jira.plugins.SQLFeed:"))) {
        m_values[k] = same(v);
    } else if (kind == QLatin1String("com.tempoplugin.tempo-accounts:accounts.customfield")) {
        // The value is copied into the coroutine, which may outlast this call.
        pending.push_back(accountType(key, v));
    } else if (kind == QLatin1String("com.pyxis.greenhopper.jira:gh-epic-link")) {
        pending.push_back(epicType(key, ValueText::textOf(v)));
    } else if (kind == QLatin1String("com.pyxis.greenhopper.jira:gh-sprint")) {
        // Without a readable sprint the field stays out of the result.
        if (auto sprint = sprintType(v))
            m_values[k] = std::move(*sprint);
    } else if (kind.startsWith(QLatin1String("com.riadalabs.jira.plugins.insight:"))
               || kind == QLatin1String("com.atlassian.jira.plugins.cmdb:cmdb-object-cftype")) {
        // Cloud asks for the objects' labels separately; elsewhere the value itself already
        // contains label and key.
        if (cloud)
            pending.push_back(cloudInsightType(key, v));
        else
            insightType(key, v, nullptr);
    }
}

json::value ParseIssueValues::dateTimeType(const json::value &value) const
{
    // Shown in the user's zone: the text's own offset places the instant.
    QString text = ValueText::textOf(value);
    // Qt's ISO parser is given the offset with a colon, so +0530 becomes +05:30. The sign is
    // looked for five characters from the end; in a text that already ends in +05:30 that place
    // holds a digit, so it is left alone.
    const QString normalized = text.length() > 5 && (text.at(text.length() - 5) == QLatin1Char('+')
                                                     || text.at(text.length() - 5) == QLatin1Char('-'))
        ? text.left(text.length() - 2) + QLatin1Char(':') + text.right(2)
        : text;
    const QDateTime moment = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    // Unreadable text is shown as it came rather than dropped.
    if (!moment.isValid())
        return json::object{{"value", value}, {"wantedValue", value}};
    const QDateTime shown = moment.toTimeZone(m_dates.timeZone());
    // Only the display is moved to the user's zone. The original text is what is sent back, so an
    // unchanged field keeps its exact value.
    return json::object{{"value", textValue(shown.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("  ")
                                            + m_dates.shortTime(shown.time()))},
                        {"wantedValue", value}};
}

std::optional<json::value> ParseIssueValues::sprintType(const json::value &value) const
{
    // Only the first sprint of the list is used; an empty list or another type gives no entry.
    if (!value.is_array() || value.get_array().empty())
        return std::nullopt;
    const json::value &first = value.get_array().front();
    if (first.is_object()) {
        const json::value *name = find(first, "name");
        const json::value *id = find(first, "id");
        if (!name || !id)
            return std::nullopt;
        // Name and id both become text, so a numeric id 37 is sent as "37", the same form as in
        // the text branch below.
        return json::object{{"value", textValue(ValueText::textOf(*name))}, {"wantedValue", textValue(ValueText::textOf(*id))}};
    }
    // Data Center writes a sprint as "…[id=37,rapidViewId=1,state=ACTIVE,name=Sprint 2,…]".
    const QString text = ValueText::textOf(first);
    // Takes what stands between the marker and the next comma, or up to the end without one. In
    // the example above, "id=" gives 37 and "name=" gives Sprint 2. The search respects case, so
    // "id=" does not match inside rapidViewId=.
    const auto after = [&text](const QString &marker) -> std::optional<QString> {
        const qsizetype start = text.indexOf(marker);
        if (start < 0)
            return std::nullopt;
        const qsizetype from = start + marker.length();
        const qsizetype end = text.indexOf(QLatin1Char(','), from);
        return text.mid(from, end < 0 ? -1 : end - from);
    };
    const auto name = after(QStringLiteral("name="));
    const auto id = after(QStringLiteral("id="));
    if (!name || !id)
        return std::nullopt;
    return json::object{{"value", textValue(*name)}, {"wantedValue", textValue(*id)}};
}

// Both texts are taken by value because the coroutine goes on after convert and its temporaries
// are gone.
QCoro::Task<> ParseIssueValues::epicType(QString key, QString epicKey)
{
    auto answer = co_await m_issues.getIssueDetails(epicKey);
    // The epic's key is the fallback display, kept when the request fails or the epic has no name.
    QString shown = epicKey;
    if (!answer.isError() && answer.value().names && answer.value().fields) {
        // The names map leads from field id to label. If customfield_10011 is labelled "Epic
        // Name", the text shown is the epic's customfield_10011. The label must match exactly, and
        // a null name leaves the key in place.
        for (const auto &name : *answer.value().names) {
            if (!name.value().is_string() || name.value().get_string() != "Epic Name")
                continue;
            const json::value *epicName = answer.value().fields->if_contains(name.key());
            if (epicName && !epicName->is_null())
                shown = ValueText::textOf(*epicName);
        }
    }
    m_values[key.toStdString()] = json::object{{"value", textValue(shown)}, {"wantedValue", textValue(epicKey)}};
}

QCoro::Task<> ParseIssueValues::accountType(QString key, json::value value)
{
    const json::value *id = find(value, "id");
    // Without an id there is nothing to look up, and without an account there is nothing to show;
    // both cases leave the field out.
    if (!id || id->is_null())
        co_return;
    const QString accountId = ValueText::textOf(*id);
    const std::optional<json::value> account = co_await m_tempo.getAccount(accountId);
    if (!account)
        co_return;
    // An account named Internal with key INT is shown as Internal(INT), while only its id is sent,
    // as text.
    m_values[key.toStdString()] =
        json::object{{"value", textValue(ValueText::textOf(orNull(find(*account, "name"))) + QLatin1Char('(')
                                         + ValueText::textOf(orNull(find(*account, "key"))) + QLatin1Char(')'))},
                     {"wantedValue", textValue(accountId)}};
}

QCoro::Task<> ParseIssueValues::cloudInsightType(QString key, json::value value)
{
    // The request is made for the whole issue, so its answer may list several fields; the loop
    // below picks the one with this key.
    auto answer = co_await m_addOns.getInsightFieldsData(m_issueKey);
    const ApiResponse *response = answer ? std::get_if<ApiResponse>(&*answer) : nullptr;
    if (!response) {
        qCWarning(prefillLog) << "Assets field values could not be read for" << m_issueKey;
        // After a failed request the entry is built from the issue's own value, as far as that
        // holds readable texts.
        insightType(key, value, nullptr);
        co_return;
    }
    const json::value body = response->bodyValue();
    const json::value *data = find(body, "data");
    const json::value *issue = data ? find(*data, "issue") : nullptr;
    const json::value *fields = issue ? find(*issue, "fields") : nullptr;
    // An answer without any fields ends here with no entry, unlike a failed request or an answer
    // that lacks just this field, which both fall back to the value.
    if (!fields || !fields->is_array() || fields->get_array().empty())
        co_return;
    for (const json::value &entry : fields->get_array()) {
        const model::InsightField field = model::InsightField::fromJson(entry);
        if (field.key != key)
            continue;
        // The content comes as a list, or as the JSON text of one.
        json::value content = field.content;
        // Parsing with an error code does not throw. Broken text yields null, which becomes an
        // empty list below, so only the issue's own value can still supply objects.
        if (content.is_string()) {
            boost::system::error_code error;
            content = json::parse(content.get_string(), error);
        }
        const json::array contents = content.is_array() ? content.get_array() : json::array();
        // The pointer to a local array is fine because insightType uses it before returning and
        // does not store it.
        insightType(key, value, &contents);
        co_return;
    }
    insightType(key, value, nullptr);
}

void ParseIssueValues::insightType(const QString &key, const json::value &value, const json::array *contents)
{
    json::array labels;
    json::array keys;
    // Labels and keys are filled side by side, so the same index in both lists means the same
    // object.
    const auto add = [&](const QString &label, const QString &objectKey) {
        labels.push_back(textValue(label));
        keys.push_back(json::object{{"key", objectKey.toStdString()}});
    };
    if (value.is_array()) {
        for (const json::value &element : value.get_array()) {
            // Elements that are not strings become empty text, have no bracket and are skipped.
            const QString text = element.is_string() ? ValueText::textOf(element) : QString();
            const qsizetype open = text.indexOf(QLatin1Char('('));
            if (open < 0)
                continue;
            const qsizetype close = text.indexOf(QLatin1Char(')'), open);
            // For "Laptop 7 (AST-42)" the bracket is at 9: the nine characters before it lose the
            // trailing space and give Laptop 7, and the six between the brackets give AST-42. With
            // the bracket at 0 nothing is cut off, and without a closing one the key runs to the
            // end.
            add(text.left(open).chopped(open > 0 ? 1 : 0), text.mid(open + 1, close < 0 ? -1 : close - open - 1));
        }
    }
    if (contents) {
        // These objects are added after those from the value. A missing label or key is added as
        // empty text, which keeps the two lists equally long.
        for (const json::value &content : *contents) {
            const json::value *label = find(content, "label");
            const json::value *objectKey = find(content, "objectKey");
            add(label && label->is_string() ? ValueText::textOf(*label) : QString(),
                objectKey && objectKey->is_string() ? ValueText::textOf(*objectKey) : QString());
        }
    }
    // With no objects found, no entry is written, so the field counts as not prefilled rather than
    // as prefilled with an empty list.
    if (!labels.empty())
        m_values[key.toStdString()] = json::object{{"value", std::move(labels)}, {"wantedValue", std::move(keys)}};
}
