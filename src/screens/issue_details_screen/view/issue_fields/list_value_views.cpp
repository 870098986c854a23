/*
 * Maps field values made of named items to what the views draw, and maps a tapped item back to a
 * JQL query. The drawing functions mostly go through chipsOf, which makes one chip per list
 * element, so a chip's index is also its element's index. That index comes back to valueQuery,
 * which finds the element again with elementAt and builds the clause for the view's name. Sprints
 * are read by firstSprint on both paths, so the chip and its query speak of the same sprint.
 */
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"

#include "model/instance_field.h"
#include "network/extensions/jql.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/safe_html.h"

#include <boost/json.hpp>

#include <QRegularExpression>
#include <QVariantList>

namespace list_value_views {

namespace {

// Value chips carry the same keys as people chips, with an empty avatar and "person" false; an
// empty "tap" marks a chip that does nothing.
QVariantMap valueChip(const QString &label, bool tappable)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("avatar"), QString()},
            {QStringLiteral("person"), false},
            {QStringLiteral("tap"), tappable ? QStringLiteral("openList") : QString()}};
}

/// The chips of a list, each labelled by the key's text (the element itself without one).
std::optional<QVariantMap> chipsOf(const boost::json::value &list, std::string_view key, bool tappable)
{
    if (field_json::isEmptyList(list))
        return std::nullopt;
    QVariantList chips;
    // No element is skipped, even one without the text, because a gap would shift the indexes that
    // valueQuery relies on.
    for (const auto &element : list.get_array())
        chips << valueChip(key.empty() ? field_json::text(element) : field_json::text(element, {key}), tappable);
    return QVariantMap{{QStringLiteral("chips"), chips}};
}

/// A single-version field holds one object; it reads as a list of one.
boost::json::value versionList(const boost::json::value &value)
{
    if (value.is_object())
        return boost::json::array{value};
    return value;
}

const boost::json::value &elementAt(const boost::json::value &list, int index)
{
    // The result is a reference, so a missing element needs a null value that outlives the call. A
    // negative index is ruled out before the cast to an unsigned type, where it would become huge.
    static const boost::json::value none;
    const auto *array = list.if_array();
    return array && index >= 0 && std::size_t(index) < array->size() ? (*array)[std::size_t(index)] : none;
}

/// The custom field's own clause, "cf[10020]" for "customfield_10020"; empty for a system field.
QString customClause(const model::InstanceField &field)
{
    static const QRegularExpression custom(QStringLiteral("^customfield_(\\d+)$"));
    const auto match = custom.match(field.id.value_or(QString()));
    return match.hasMatch() ? QStringLiteral("cf[%1]").arg(match.captured(1)) : QString();
}

QString clauseOf(const model::InstanceField &field, const QString &systemClause)
{
    // The custom field's clause wins over the system one. A field with neither gives an empty
    // clause, which byValue answers with no query.
    const QString custom = customClause(field);
    return custom.isEmpty() ? systemClause : custom;
}

std::optional<ValueQuery> byValue(const QString &clause, const QString &value)
{
    if (clause.isEmpty())
        return std::nullopt;
    return ValueQuery{clause + QStringLiteral(" = ") + Jql::quote(value), value};
}

/// A Data Center sprint text's name: after ",name=" up to the next ",key=" entry or the
/// closing bracket, so a name holding a comma stays whole.
std::optional<SprintName> sprintOfText(const QString &text)
{
    // The lazy match stops at the first comma followed directly by letters and "=". In
    // ",name=Sprint 3, late,startDate=..." the comma before " late" does not end it, so the name
    // is "Sprint 3, late".
    static const QRegularExpression nameEntry(QStringLiteral(",name=(.*?)(?:,[A-Za-z]+=|\\]$|$)"));
    const auto match = nameEntry.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    SprintName sprint{match.captured(1), std::nullopt};
    // The opening bracket is part of the pattern so that "rapidViewId=1" is not taken for the
    // sprint's id. Without a match the id stays unset and valueQuery searches by name.
    static const QRegularExpression idEntry(QStringLiteral("\\[id=(\\d+)[,\\]]"));
    if (const auto id = idEntry.match(text); id.hasMatch())
        sprint.id = id.captured(1).toLongLong();
    return sprint;
}

} // namespace

std::optional<QVariantMap> labels(const model::InstanceField &field)
{
    static const QString feed = QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type");
    // Recognised by the schema's custom type; other fields of this view become chips, each
    // labelled with the element's own text.
    if (field.schema && field.schema->custom == feed) {
        if (field_json::isEmptyList(field.value))
            return std::nullopt;
        // The add-on's own rendering of the values, without chips; three or more wait for a tap.
        const QString rendered = field.renderedValue.is_string()
                                     ? QString::fromUtf8(field.renderedValue.get_string().data(), qsizetype(field.renderedValue.get_string().size()))
                                     : QString();
        // The view gets the rendering only in its sanitized form. A rendered value that is not a
        // text counts as empty; two values show at once, three set "preview".
        return QVariantMap{{QStringLiteral("chips"), QVariantList{}},
                           {QStringLiteral("html"), safe_html::sanitized(rendered)},
                           {QStringLiteral("preview"), field.value.get_array().size() >= 3}};
    }
    return chipsOf(field.value, {}, true);
}

std::optional<QVariantMap> versions(const model::InstanceField &field)
{
    return chipsOf(versionList(field.value), "name", true);
}

std::optional<SprintName> firstSprint(const boost::json::value &value)
{
    // Takes a list or a lone sprint. An empty list gives the null element, which is neither object
    // nor text and so ends as none.
    const boost::json::value &first = value.is_array() ? elementAt(value, 0) : value;
    if (first.is_object())
        return SprintName{field_json::text(first, {"name"}), field_json::integer(first, {"id"})};
    if (first.is_string())
        return sprintOfText(field_json::text(first));
    return std::nullopt;
}

std::optional<QVariantMap> sprint(const model::InstanceField &field)
{
    const std::optional<SprintName> first = firstSprint(field.value);
    if (!first)
        return std::nullopt;
    // A single chip, even when the value lists several sprints; valueQuery therefore ignores the
    // index for this view.
    return QVariantMap{{QStringLiteral("chips"), QVariantList{valueChip(first->name, true)}}};
}

std::optional<QVariantMap> project(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("text"), field_json::text(field.value, {"name"})},
                       {QStringLiteral("icon"), field_json::text(field.value, {"avatarUrls", "48x48"})},
                       {QStringLiteral("tap"), QStringLiteral("openList")}};
}

std::optional<QVariantMap> multiSelect(const model::InstanceField &field)
{
    // Not tappable, as valueQuery has no branch for select options.
    return chipsOf(field.value, "value", false);
}

std::optional<QVariantMap> components(const model::InstanceField &field)
{
    return chipsOf(field.value, "name", true);
}

std::optional<ValueQuery> valueQuery(const model::InstanceField &field, const QString &viewName, int index)
{
    const QString system = field_values::systemOf(field);
    if (viewName == u"LabelsFieldWidget") {
        const boost::json::value &label = elementAt(field.value, index);
        if (!label.is_string())
            return std::nullopt;
        // A text list that is neither the system labels field nor a custom field gets an empty
        // clause and so no query.
        return byValue(clauseOf(field, system == u"labels" ? QStringLiteral("labels") : QString()), field_json::text(label));
    }
    if (viewName == u"VersionsFieldWidget") {
        // The temporary list lives until the end of this statement, long enough for the name to be
        // read from the element; keeping the element's reference beyond it would dangle.
        const QString name = field_json::text(elementAt(versionList(field.value), index), {"name"});
        // JQL names these clauses differently from the field ids: "fixVersions" is searched as
        // fixVersion and "versions" as affectedVersion.
        const QString clause = system == u"fixVersions" ? QStringLiteral("fixVersion")
                               : system == u"versions"  ? QStringLiteral("affectedVersion")
                                                        : QString();
        return byValue(clauseOf(field, clause), name);
    }
    if (viewName == u"SprintFieldWidget") {
        const std::optional<SprintName> first = firstSprint(field.value);
        if (!first)
            return std::nullopt;
        // Sprint names can repeat while the id is unique, so the id is preferred: id 3 named
        // "Sprint 3" gives "sprint = 3" with the name as title.
        if (first->id)
            return ValueQuery{QStringLiteral("sprint = %1").arg(*first->id), first->name};
        return byValue(QStringLiteral("sprint"), first->name);
    }
    if (viewName == u"ComponentsFieldWidget") {
        const boost::json::value &component = elementAt(field.value, index);
        if (!component.is_object())
            return std::nullopt;
        return byValue(QStringLiteral("component"), field_json::text(component, {"name"}));
    }
    // Searched by the project's key but titled with its name; the field holds one project, so the
    // index plays no part.
    if (viewName == u"ProjectFieldWidget" && field.value.is_object())
        return ValueQuery{QStringLiteral("project = ") + Jql::quote(field_json::text(field.value, {"key"})),
                          field_json::text(field.value, {"name"})};
    return std::nullopt;
}

} // namespace list_value_views
