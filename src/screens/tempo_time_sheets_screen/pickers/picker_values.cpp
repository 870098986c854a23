/*
 * Converts picker records between JSON, the C++ structs and the maps QML works with. issueOf()
 * reads a map into an issue, while sectionsView() builds maps the other way through issueView().
 * The functions keep no state, and missing members become empty texts or unset optionals.
 */
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"

namespace picker_values {

QString text(const boost::json::value &object, std::string_view name)
{
    // Other types, such as a fraction, a boolean or null, give an empty text, just like a missing
    // member.
    const boost::json::value *value = object.is_object() ? object.as_object().if_contains(name) : nullptr;
    if (value && value->is_string())
        return QString::fromUtf8(value->get_string().c_str());
    if (value && value->is_int64())
        return QString::number(value->get_int64());
    return QString();
}

TempoLogTimeIssue issueOf(const QVariantMap &entry)
{
    // The second name is used when the first is missing or empty, so {"key": "", "issueKey":
    // "AB-1"} gives "AB-1".
    const auto either = [&entry](const char *first, const char *second) {
        const QString value = entry.value(QString::fromLatin1(first)).toString();
        return value.isEmpty() ? entry.value(QString::fromLatin1(second)).toString() : value;
    };
    TempoLogTimeIssue issue;
    issue.key = either("key", "issueKey");
    issue.summary = entry.value(QStringLiteral("summary")).toString();
    issue.iconUrl = entry.value(QStringLiteral("iconUrl")).toString();
    const QString id = either("id", "issueId");
    // An empty id stays unset, so that code testing the optional does not take it for a real one.
    if (!id.isEmpty())
        issue.id = id;
    issue.isFavorite = entry.value(QStringLiteral("favorite")).toBool();
    return issue;
}

QVariantMap issueView(const TempoLogTimeIssue &issue, const QStringList &favourites)
{
    return {{QStringLiteral("key"), issue.key},
            {QStringLiteral("summary"), issue.summary.value_or(QString())},
            {QStringLiteral("iconUrl"), issue.iconUrl.value_or(QString())},
            {QStringLiteral("id"), issue.id.value_or(QString())},
            {QStringLiteral("favorite"), favourites.contains(issue.key)}};
}

QVariantList sectionsView(const QList<TempoLogTimeFilter> &filters, const QStringList &favourites)
{
    QVariantList sections;
    for (const TempoLogTimeFilter &filter : filters) {
        QVariantList issues;
        for (const TempoLogTimeIssue &issue : filter.issues)
            issues << issueView(issue, favourites);
        sections << QVariantMap{{QStringLiteral("name"), filter.filterName.value_or(QString())},
                                {QStringLiteral("issues"), issues}};
    }
    return sections;
}

std::optional<QString> iconOnSite(const std::optional<QString> &icon, const QString &baseUrl)
{
    if (!icon || icon->isEmpty())
        return std::nullopt;
    // An icon that already contains the site is left alone, so a second pass does not add it
    // twice. Without a known site there is nothing to prepend.
    if (baseUrl.isEmpty() || icon->contains(baseUrl))
        return icon;
    return baseUrl + *icon;
}

} // namespace picker_values
