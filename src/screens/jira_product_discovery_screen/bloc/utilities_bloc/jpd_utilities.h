#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "model/jira_product_discovery/polaris_insights_data.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/// Look-ups the view engine and the sheets share.
namespace JPDUtilities {

/// The order of two rank texts "bucket|part|...": negative when `a` comes first, 0 when equal.
/// Numeric buckets compare as numbers and come before empty or non-numeric ones; then the parts
/// compare as texts, and a rank with fewer parts comes first when the shared parts are equal.
int customRankComparator(const QString &a, const QString &b);

/// A rank text read once for many comparisons: its bucket, and a view of the parts after it. It
/// views the text it was read from, which must outlive it.
struct RankKey
{
    bool numeric = false;
    qlonglong bucket = 0;
    QStringView bucketText;
    /// The text after the bucket's "|"; `more` tells whether there was a "|".
    QStringView rest;
    bool more = false;
    /// Whether `rest` holds more than one part (another "|").
    bool restHasParts = false;

    static RankKey of(const QString &rank);
};

/// customRankComparator over ranks read beforehand.
int compareRanks(const RankKey &a, const RankKey &b);

/// The type key the kind of a card value comes from: the pseudo-fields by clause name, else the
/// field's type; none for a key that is no project field.
std::optional<QString> getField(const QList<model::jpd_fields::FieldPtr> &projectFields, const QString &key);

/// How many insights belong to the idea: those whose container's second "/" part is its id.
int getNumberOfInsightsOfAnIssue(const QList<model::jpd_insights::PolarisInsight> &insights, const QString &ideaId);

/// The icon of the field, as the name of a drawing in the theme's icon set; empty for none.
QString getIconOfField(const model::jpd_fields::JiraProductDiscoveryField &field);

} // namespace JPDUtilities
