/*
 * Builds the map for each state of a mention search through one helper, so all four keys are there
 * in every state.
 */
#include "core_widgets/rich_text/mention_results.h"

#include <QJsonDocument>
#include <QVariantList>

#include <boost/json.hpp>

namespace {
QVariantMap results(const QString &kind, const QVariantList &users, const QString &message, bool offered)
{
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("users"), users},
            {QStringLiteral("message"), message},
            {QStringLiteral("offered"), offered}};
}
} // namespace

QVariantMap MentionResults::none()
{
    return results(QString(), {}, QString(), false);
}

QVariantMap MentionResults::loading()
{
    return results(QStringLiteral("Loading"), {}, QString(), true);
}

QVariantMap MentionResults::failed(const QString &message)
{
    return results(QStringLiteral("Failed"), {}, message, true);
}

QVariantMap MentionResults::loaded(const boost::json::value &users)
{
    QVariantList offered;
    if (users.is_array()) {
        // The records go from Boost's JSON to Qt's variants by way of text, which QJsonDocument
        // parses again.
        const QByteArray text = QByteArray::fromStdString(boost::json::serialize(users));
        offered = QJsonDocument::fromJson(text).toVariant().toList().mid(0, kOffered);
    }
    // A search that finds nobody is still "Loaded", but offers nothing.
    return results(QStringLiteral("Loaded"), offered, QString(), !offered.isEmpty());
}
