/*
 * Builds the JQL searches for an epic link and for an epic's children, and turns an epic's colour
 * name into a chip colour. The colour takes two steps: colorNameOf() reads the name from the
 * epic's details, then stringToColor() hashes it. A field or issue without a key gives no search.
 */
#include "screens/issue_details_screen/view/issue_fields/epic_field_views.h"

#include "model/issues_details_response.h"
#include "network/extensions/jql.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <boost/json.hpp>

namespace epic_views {

namespace {

const QString epicLinkKey = QStringLiteral("com.pyxis.greenhopper.jira:gh-epic-link");
const QString epicColorKey = QStringLiteral("com.pyxis.greenhopper.jira:gh-epic-color");

QString customOf(const model::InstanceField &field)
{
    return field.schema ? field.schema->custom.value_or(QString()) : QString();
}

/// The epic link field's own clause ("cf[10008]"), from the details' fields; empty for none.
QString epicLinkClause(const std::shared_ptr<const model::IssuesDetailsResponse> &details)
{
    if (!details)
        return {};
    for (const model::InstanceField &field : details->instanceFields) {
        if (customOf(field) != epicLinkKey)
            continue;
        const QString id = field.id.value_or(QString());
        // The schema's number comes first. Without it the number is cut from the field id after
        // the 12 characters of "customfield_", so "customfield_10008" gives "cf[10008]".
        if (field.schema && field.schema->customId)
            return QStringLiteral("cf[%1]").arg(*field.schema->customId);
        if (id.startsWith(u"customfield_"))
            return QStringLiteral("cf[%1]").arg(id.mid(12));
    }
    return {};
}

} // namespace

// The sums rely on quint32 wrapping at 32 bits; a wider type would give other hashes and so other
// chip colours.
quint32 colorHash(const QString &text)
{
    quint32 hash = 0;
    for (const QChar unit : text) {
        hash += unit.unicode();
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    hash &= 0x3FFFFFFFu;
    return hash == 0 ? 1 : hash;
}

QColor stringToColor(const QString &text)
{
    // For "a" the hash is 0x0A2E9442; its top byte is left out, which gives red 0x2E, green 0x94
    // and blue 0x42.
    const quint32 hash = colorHash(text);
    return QColor(int((hash >> 16) & 0xFF), int((hash >> 8) & 0xFF), int(hash & 0xFF));
}

QString colorNameOf(const model::IssuesDetailsResponse &epic)
{
    for (const model::InstanceField &field : epic.instanceFields) {
        if (customOf(field) == epicColorKey)
            return field_json::text(field.value);
    }
    return {};
}

std::optional<QVariantMap> epicLink(const model::InstanceField &field)
{
    const QString key = field_json::text(field.value);
    if (key.isEmpty())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("jql"), QStringLiteral("key in (%1)").arg(Jql::quote(key))}};
}

std::optional<QVariantMap> issuesInEpic(const IssueFieldsWidget &entry, bool cloud)
{
    const QString key = entry.issue ? entry.issue->key.value_or(QString()) : QString();
    if (key.isEmpty())
        return std::nullopt;
    QString clause = QStringLiteral("parent");
    if (!cloud) {
        clause = epicLinkClause(entry.details);
        // The name holds a space, so JQL needs the quotes around it.
        if (clause.isEmpty())
            clause = QStringLiteral("'Epic Link'");
    }
    return QVariantMap{{QStringLiteral("jql"), clause + QStringLiteral(" = ") + Jql::quote(key)}};
}

} // namespace epic_views
