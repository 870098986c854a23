/*
 * Orders rank texts and answers questions about fields and insights for the view code. A rank is
 * split once into a key, and compareRanks works on two such keys, cutting further pieces only when
 * the short path does not apply. The field look-ups go by clause names and type, and the order of
 * their checks decides when several match. No state is shared between calls.
 */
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

/// The text of `rest` up to its next "|", and `rest` moved past that "|"; `more` tells whether
/// there was one (so that another piece follows, empty or not).
QStringView takeRankPiece(QStringView &rest, bool &more)
{
    // For "a|b" the piece is "a", the rest "b" and `more` true; a second call gives "b" and `more`
    // false. For "a|" the second piece is empty but still counts as a part.
    const qsizetype bar = rest.indexOf(u'|');
    more = bar >= 0;
    const QStringView piece = more ? rest.first(bar) : rest;
    rest = more ? rest.sliced(bar + 1) : QStringView();
    return piece;
}

} // namespace

RankKey RankKey::of(const QString &rank)
{
    RankKey key;
    key.rest = QStringView(rank);
    key.bucketText = takeRankPiece(key.rest, key.more);
    // An empty, non-numeric or overflowing bucket leaves `numeric` false, and compareRanks then
    // goes by its text.
    key.bucket = key.bucketText.toLongLong(&key.numeric);
    key.restHasParts = key.rest.contains(u'|');
    return key;
}

int compareRanks(const RankKey &a, const RankKey &b)
{
    if (a.numeric != b.numeric)
        return a.numeric ? -1 : 1;
    // As numbers 2 comes before 10; as texts "10" would come first.
    if (a.numeric && a.bucket != b.bucket)
        return a.bucket < b.bucket ? -1 : 1;
    if (!a.numeric)
        if (const int byText = sign(a.bucketText.compare(b.bucketText, Qt::CaseSensitive)))
            return byText;
    // The usual rank has one part after its bucket: then the parts compare as they are.
    if (a.more && b.more && !a.restHasParts && !b.restHasParts)
        return sign(a.rest.compare(b.rest, Qt::CaseSensitive));
    // Else read piece by piece in place: the sort of a view compares ranks many thousand times.
    QStringView restA = a.rest;
    QStringView restB = b.rest;
    bool moreA = a.more;
    bool moreB = b.more;
    // Each call moves its own rest and flag, so the loop ends at the shorter rank. "1|a" against
    // "1|a|b": the "a" pieces tie, moreA turns false while moreB stays true, and the result is -1.
    while (moreA && moreB)
        if (const int byText = sign(takeRankPiece(restA, moreA).compare(takeRankPiece(restB, moreB), Qt::CaseSensitive)))
            return byText;
    return moreA == moreB ? 0 : (moreA ? 1 : -1);
}

int customRankComparator(const QString &a, const QString &b)
{
    // The keys view `a` and `b`, which live until the comparison returns.
    return compareRanks(RankKey::of(a), RankKey::of(b));
}

std::optional<QString> getField(const QList<model::jpd_fields::FieldPtr> &projectFields, const QString &key)
{
    auto match = std::find_if(projectFields.begin(), projectFields.end(),
                              [&](const model::jpd_fields::FieldPtr &field) { return field && field->key == key; });
    if (match == projectFields.end())
        return std::nullopt;
    const QStringList clauses = (*match)->clauseNames.value_or(QStringList());
    // These names are tried in this order, so a field with both "Comments" and "Linked issues" is
    // "linkedIssues", however its own list is ordered.
    for (const auto &[clause, typeKey] : {std::pair{"Linked issues", "linkedIssues"}, std::pair{"Insights", "insights"},
                                          std::pair{"Comments", "comments"}})
        if (clauses.contains(QLatin1String(clause)))
            return QString::fromLatin1(typeKey);
    // Here the field's own order decides: whichever delivery name it lists first wins.
    for (const QString &clause : clauses) {
        if (clause == QLatin1String("Delivery progress"))
            return QStringLiteral("deliveryProgress");
        if (clause == QLatin1String("Delivery status"))
            return QStringLiteral("deliveryStatus");
    }
    // Also none when the field has no type.
    return (*match)->type;
}

int getNumberOfInsightsOfAnIssue(const QList<model::jpd_insights::PolarisInsight> &insights, const QString &ideaId)
{
    return int(std::count_if(insights.begin(), insights.end(), [&](const model::jpd_insights::PolarisInsight &insight) {
        // The container "x/42/y" counts for the idea "42"; the whole part must match, so "421"
        // does not.
        return insight.container && insight.container->section(QLatin1Char('/'), 1, 1) == ideaId;
    }));
}

QString getIconOfField(const model::jpd_fields::JiraProductDiscoveryField &field)
{
    const QStringList clauses = field.clauseNames.value_or(QStringList());
    const auto holds = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *name) { return clauses.contains(QLatin1String(name)); });
    };
    // A missing type becomes the empty text, which no rule below lists.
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
    // Reached only when no type rule matched, so a listed type's icon wins over these names,
    // whereas the clause checks at the top win over the type.
    if (holds({"Documents", "Linked issues"}))
        return QStringLiteral("jpd-link");
    return QString();
}

} // namespace JPDUtilities
