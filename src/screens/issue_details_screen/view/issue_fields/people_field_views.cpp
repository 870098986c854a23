/*
 * Turns the JSON value of a people field into the variant map its view draws. Lists of people go
 * through personChips, which builds a chip per entry with personChip; groups builds its own chips
 * because its entries aren't people. user, watchers and votes also fill the title row's action and
 * actionText under two shared keys. Wording goes through the text callback with a key and an
 * English text, while action and tap values are fixed identifiers.
 */
#include "screens/issue_details_screen/view/issue_fields/people_field_views.h"

#include "model/instance_field.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"

#include <boost/json.hpp>

#include <QVariantList>

namespace people_views {

namespace {

const QString actionKey = QStringLiteral("action");
const QString actionTextKey = QStringLiteral("actionText");

// The empty "tap" means a tap on a person in a chip list sends no action, unlike the single person
// that user builds.
QVariantMap personChip(const boost::json::value &user)
{
    return {{QStringLiteral("label"), field_json::text(user, {"displayName"})},
            {QStringLiteral("avatar"), field_json::avatarOf(user)},
            {QStringLiteral("person"), true},
            {QStringLiteral("tap"), QString()}};
}

QVariantList personChips(const boost::json::value &users)
{
    QVariantList chips;
    // A value that isn't an array, such as null, gives an empty list, which watchers and votes
    // then turn into their empty text.
    if (const auto *list = users.if_array()) {
        for (const auto &user : *list)
            chips << personChip(user);
    }
    return chips;
}

} // namespace

bool offersAssignToMe(const boost::json::value &assignee, const FieldViewer &viewer)
{
    // Anything but an object counts as nobody assigned, so the offer stands without comparing ids.
    if (!assignee.is_object())
        return true;
    const QString mine = viewer.isCloud ? viewer.accountId : viewer.userName;
    const QString theirs = field_json::text(assignee, {viewer.isCloud ? "accountId" : "name"});
    // An unknown viewer id keeps the offer. Without the isEmpty test, an empty id would equal an
    // assignee whose id is missing and the offer would vanish. With "a1" on both sides the result
    // is false.
    return mine.isEmpty() || mine != theirs;
}

std::optional<QVariantMap> user(const model::InstanceField &field, const FieldViewer &viewer, const FieldViewText &text)
{
    const QString system = field_values::systemOf(field);
    const bool assignee = system == u"assignee";
    // The assignee is drawn even without a value, since its row carries the tap and the "Assign to
    // me" action; other fields without a user object take no room.
    if (!field.value.is_object() && !assignee)
        return std::nullopt;
    QString name = field_json::text(field.value, {"displayName"});
    if (name.isEmpty())
        name = text(QStringLiteral("unassigned"), QStringLiteral("Unassigned"));
    const bool reporter = system == u"reporter";
    // The action pair starts empty so both keys exist in the map whatever the field is; the
    // assignee branch below overwrites them.
    QVariantMap data{{QStringLiteral("displayName"), name},
                     {QStringLiteral("email"), field_json::text(field.value, {"emailAddress"})},
                     {QStringLiteral("avatar"), field_json::avatarOf(field.value)},
                     {QStringLiteral("tap"), assignee ? QStringLiteral("assign") : reporter ? QStringLiteral("reporter") : QString()},
                     {QStringLiteral("arrow"), assignee || reporter},
                     {actionKey, QString()},
                     {actionTextKey, QString()}};
    if (assignee && offersAssignToMe(field.value, viewer)) {
        data[actionKey] = QStringLiteral("assignToMe");
        data[actionTextKey] = text(QStringLiteral("assignToMe"), QStringLiteral("Assign to me"));
    }
    return data;
}

std::optional<QVariantMap> users(const model::InstanceField &field)
{
    if (field_json::isEmptyList(field.value))
        return std::nullopt;
    return QVariantMap{{QStringLiteral("chips"), personChips(field.value)}};
}

std::optional<QVariantMap> groups(const model::InstanceField &field)
{
    if (field_json::isEmptyList(field.value))
        return std::nullopt;
    QVariantList chips;
    // get_array() requires an array, so this loop depends on the isEmptyList return above staying
    // in front of it.
    for (const auto &group : field.value.get_array()) {
        const auto *object = group.if_object();
        // The label is the value of the object's first member, whatever its key, so member order
        // matters: {"name": "admins", "id": 7} gives "admins". An entry that isn't an object, or
        // is an empty one, still gets a chip, with an empty label.
        const QString label = object && !object->empty() ? field_json::text(object->begin()->value()) : QString();
        chips << QVariantMap{{QStringLiteral("label"), label},
                             {QStringLiteral("avatar"), QString()},
                             {QStringLiteral("person"), false},
                             {QStringLiteral("tap"), QString()}};
    }
    return QVariantMap{{QStringLiteral("chips"), chips}};
}

QVariantMap watchers(const model::InstanceField &field, bool loading, const FieldViewText &text)
{
    // The people sit one level down in the value, under "watchers", so the field's own value isn't
    // passed to personChips directly.
    const QVariantList chips = personChips(field_json::at(field.value, {"watchers"}));
    return {{QStringLiteral("chips"), chips},
            {QStringLiteral("emptyText"), chips.isEmpty() ? text(QStringLiteral("noWatchers"), QStringLiteral("No Watchers")) : QString()},
            {actionKey, loading ? QString() : QStringLiteral("addWatchers")},
            {actionTextKey, loading ? QString() : text(QStringLiteral("addWatchers"), QStringLiteral("Add Watchers"))}};
}

QVariantMap votes(const model::InstanceField &field, const FieldViewText &text)
{
    const QVariantList chips = personChips(field_json::at(field.value, {"voters"}));
    const auto &voted = field_json::at(field.value, {"hasVoted"});
    // The type test must come before get_bool(). A missing or non-boolean "hasVoted" counts as not
    // voted, so the wording falls to "Add Vote" while the action stays "vote" either way.
    const bool hasVoted = voted.is_bool() && voted.get_bool();
    return {{QStringLiteral("chips"), chips},
            {QStringLiteral("emptyText"), chips.isEmpty() ? text(QStringLiteral("noVoters"), QStringLiteral("No Voters")) : QString()},
            {actionKey, QStringLiteral("vote")},
            {actionTextKey, hasVoted ? text(QStringLiteral("removeVote"), QStringLiteral("Remove Vote"))
                                     : text(QStringLiteral("addVote"), QStringLiteral("Add Vote"))}};
}

} // namespace people_views
