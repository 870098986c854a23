/*
 * Turns worklog and plan records into the argument maps that the Tempo pages receive, and builds
 * the marketplace address for installing Tempo. Records go through their own toJson and leave
 * either as JSON text or as a Qt variant. The functions keep no state, so each result depends on
 * the arguments alone.
 */
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"

#include <QJsonDocument>

#include <boost/json/serialize.hpp>

namespace tempo_item_forms {

namespace {

// Goes through text because Boost.JSON and Qt share no value type: the object is serialized, then
// parsed again by Qt into a QVariantMap.
QVariant variantOf(const boost::json::object &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(boost::json::serialize(json))).toVariant();
}

// The forms take a record as its JSON text, the form a navigator argument keeps whole.
QString textOf(const boost::json::object &json)
{
    return QString::fromStdString(boost::json::serialize(json));
}

} // namespace

QVariantMap editWorklogArguments(const model::TempoWorkLog &worklog)
{
    return {{QStringLiteral("worklog"), textOf(worklog.toJson())}};
}

QVariant worklogMap(const model::TempoWorkLog &worklog)
{
    return variantOf(worklog.toJson());
}

QVariantMap logPlanArguments(const model::TempoPlanAllocation &plan)
{
    // For another item type the map has no "plan" key at all, so the form is opened without a
    // plan.
    if (plan.planItemType != QLatin1String("ISSUE"))
        return {};
    return {{QStringLiteral("plan"), textOf(plan.toJson())}};
}

QVariantMap editPlanArguments(const model::TempoPlanAllocation &plan)
{
    return {{QStringLiteral("plan"), textOf(plan.toJson())}};
}

QVariantMap moveWorklogArguments(const model::TempoWorkLog &worklog, const QString &language)
{
    // The three keys are present in every case: a missing Tempo id becomes "0", and a missing
    // issue or key becomes an empty text.
    return {{QStringLiteral("worklogId"), QString::number(worklog.tempoWorklogId.value_or(0))},
            {QStringLiteral("languageCode"), language},
            {QStringLiteral("issueKey"), worklog.issue ? worklog.issue->key.value_or(QString()) : QString()}};
}

QString installPageUrl(const std::optional<User> &user)
{
    QString site = user ? user->baseUrl.value_or(QString()) : QString();
    // Both paths below begin with a slash, so a base ending in "/" or "//" is cut until no slash
    // is left.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    // Without an account the site is empty and the non-cloud path is chosen.
    const bool cloud = user && user->isCloud;
    return site
        + (cloud ? QStringLiteral("/jira/marketplace/discover/app/is.origo.jira.tempo-plugin")
                 : QStringLiteral("/plugins/servlet/upm/marketplace/search?q=tempo"));
}

QVariantMap installPageArguments(const std::optional<User> &user,
                                 const std::function<QString(const QString &, const QString &)> &translate)
{
    return {{QStringLiteral("url"), installPageUrl(user)},
            {QStringLiteral("title"), translate(QStringLiteral("installTempo"), QStringLiteral("Install Tempo"))}};
}

} // namespace tempo_item_forms
