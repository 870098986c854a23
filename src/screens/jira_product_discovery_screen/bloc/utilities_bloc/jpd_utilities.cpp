#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace JPDUtilities {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int customRankComparator(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('|'));
    const QStringList right = b.split(QLatin1Char('|'));
    bool leftNumeric = false;
    bool rightNumeric = false;
    const qlonglong leftBucket = left.first().toLongLong(&leftNumeric);
    const qlonglong rightBucket = right.first().toLongLong(&rightNumeric);
    if (leftNumeric != rightNumeric)
        return leftNumeric ? -1 : 1;
    if (leftNumeric && leftBucket != rightBucket)
        return leftBucket < rightBucket ? -1 : 1;
    if (!leftNumeric)
        if (const int byText = sign(QString::compare(left.first(), right.first(), Qt::CaseSensitive)))
            return byText;
    const qsizetype shared = std::min(left.size(), right.size());
    for (qsizetype i = 1; i < shared; ++i)
        if (const int byText = sign(QString::compare(left[i], right[i], Qt::CaseSensitive)))
            return byText;
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

std::optional<QString> getField(const QList<model::jpd_fields::FieldPtr> &projectFields, const QString &key)
{
    auto match = std::find_if(projectFields.begin(), projectFields.end(),
                              [&](const model::jpd_fields::FieldPtr &field) { return field && field->key == key; });
    if (match == projectFields.end())
        return std::nullopt;
    const QStringList clauses = (*match)->clauseNames.value_or(QStringList());
    for (const auto &[clause, typeKey] : {std::pair{"Linked issues", "linkedIssues"}, std::pair{"Insights", "insights"},
                                          std::pair{"Comments", "comments"}})
        if (clauses.contains(QLatin1String(clause)))
            return QString::fromLatin1(typeKey);
    for (const QString &clause : clauses) {
        if (clause == QLatin1String("Delivery progress"))
            return QStringLiteral("deliveryProgress");
        if (clause == QLatin1String("Delivery status"))
            return QStringLiteral("deliveryStatus");
    }
    return (*match)->type;
}

int getNumberOfInsightsOfAnIssue(const QList<model::jpd_insights::PolarisInsight> &insights, const QString &ideaId)
{
    return int(std::count_if(insights.begin(), insights.end(), [&](const model::jpd_insights::PolarisInsight &insight) {
        return insight.container && insight.container->section(QLatin1Char('/'), 1, 1) == ideaId;
    }));
}

QString getIconOfField(const model::jpd_fields::JiraProductDiscoveryField &field)
{
    const QStringList clauses = field.clauseNames.value_or(QStringList());
    const auto holds = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *name) { return clauses.contains(QLatin1String(name)); });
    };
    const QString type = field.type.value_or(QString());
    if (holds({"Comments"}))
        return QStringLiteral("jpd-comments");
    if (holds({"Delivery progress", "Delivery status"}))
        return QStringLiteral("jpd-delivery");
    if (holds({"Insights"}))
        return QStringLiteral("jpd-insights");
    // The first rule of the type that holds decides.
    static const QList<std::pair<QStringList, QString>> byType{
        {{"jira.polaris:formula"}, "jpd-formula"},
        {{"jira.polaris:boolean"}, "check-box"},
        {{"jira.polaris:slider"}, "jpd-slider"},
        {{"jira.polaris:rating"}, "jpd-rating"},
        {{"com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes",
          "com.atlassian.jira.plugin.system.customfieldtypes:select"}, "arrow-drop-down-circle"},
        {{"labels"}, "jpd-label"},
        {{"assignee", "reporter", "creator"}, "alternate-email"},
        {{"status"}, "arrow-circle-right"},
        {{"created", "updated"}, "schedule"},
        {{"jira.polaris:interval"}, "calendar-month"},
        {{"summary", "com.atlassian.jira.plugin.system.customfieldtypes:textfield"}, "jpd-text"},
        {{"issuekey"}, "jpd-key"},
        {{"jira.polaris:reactions"}, "mood"},
        {{"jira.polaris:votes"}, "thumb-up"},
    };
    for (const auto &[types, icon] : byType)
        if (types.contains(type))
            return icon;
    if (holds({"Documents", "Linked issues"}))
        return QStringLiteral("jpd-link");
    return QString();
}

} // namespace JPDUtilities
