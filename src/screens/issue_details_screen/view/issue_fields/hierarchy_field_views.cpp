/*
 * Turns the Jira JSON of a parent, sub-tasks or a status into the maps that QML draws, and names
 * the issue a status change applies to. One status helper supplies the text and colour keys for
 * both the cards and the plain status field. The "open" and "move" strings placed in the maps are
 * the action names that IssueFieldActions::tap compares against, so both sides must change
 * together.
 */
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"

#include "app_util/status_colors.h"
#include "app_util/transition_picker.h"
#include "model/instance_field.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "theme_manager/color_key.h"

#include <boost/json.hpp>

#include <QVariantList>

namespace hierarchy_views {

namespace {

QVariantMap statusLook(const boost::json::value &status)
{
    // A status without a category id becomes category -1, and the colour lookups still run with
    // it.
    const int category = int(field_json::integer(status, {"statusCategory", "id"}).value_or(-1));
    return {{QStringLiteral("status"), field_json::text(status, {"name"})},
            {QStringLiteral("statusBackground"), colorKeyName(StatusColors::backgroundKey(category))},
            {QStringLiteral("statusForeground"), colorKeyName(StatusColors::foregroundKey(category))}};
}

} // namespace

QVariantMap issueCard(const boost::json::value &issue)
{
    const auto &fields = field_json::at(issue, {"fields"});
    // The status map is the base that the other card entries are added to.
    QVariantMap card = statusLook(field_json::at(fields, {"status"}));
    card.insert(QStringLiteral("summary"), field_json::text(fields, {"summary"}));
    card.insert(QStringLiteral("key"), field_json::text(issue, {"key"}));
    card.insert(QStringLiteral("typeIcon"), field_json::text(fields, {"issuetype", "iconUrl"}));
    card.insert(QStringLiteral("priorityIcon"), field_json::text(fields, {"priority", "iconUrl"}));
    return card;
}

std::optional<QVariantMap> parent(const model::InstanceField &field)
{
    // Only a JSON object makes a card; null or any other kind of value means there is no parent to
    // draw.
    if (!field.value.is_object())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("cards"), QVariantList{issueCard(field.value)}},
                       {QStringLiteral("open"), QStringLiteral("openParent")},
                       {QStringLiteral("move"), QStringLiteral("parentStatus")}};
}

std::optional<QVariantMap> subtasks(const model::InstanceField &field)
{
    if (field_json::isEmptyList(field.value))
        return std::nullopt;
    QVariantList cards;
    // Cards keep the array's order, because tap uses the index it receives to find the sub-task in
    // this same array.
    for (const auto &subtask : field.value.get_array())
        cards << issueCard(subtask);
    return QVariantMap{{QStringLiteral("cards"), cards},
                       {QStringLiteral("open"), QStringLiteral("openSubtask")},
                       {QStringLiteral("move"), QStringLiteral("subtaskStatus")}};
}

std::optional<QVariantMap> status(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    return statusLook(field.value);
}

TransitionTarget transitionTarget(const boost::json::value &issue, const QString &projectTypeKey)
{
    TransitionTarget target;
    // The id may be none, while the key is passed as text either way.
    target.issueId = field_json::integer(issue, {"id"});
    target.issueKey = field_json::text(issue, {"key"});
    target.projectTypeKey = projectTypeKey;
    return target;
}

QString projectTypeKeyOf(const boost::json::value &issue)
{
    return field_json::text(issue, {"fields", "project", "projectTypeKey"});
}

} // namespace hierarchy_views
