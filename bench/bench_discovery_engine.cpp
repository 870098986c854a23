// A discovery view evaluated on the device: 5,000 ideas through two filters (a select field and a
// rating), three sorters (status, rating descending, votes) and lanes by the select field, against
// one std::stable_sort of the same cards by a rating read beforehand, medians of alternating
// rounds in the same run. Then the select filter's chip changed and the view evaluated again,
// against one 60 Hz frame, and the first evaluation of all, which reads the keys the later ones keep.

#include "bench_loop.h"

#include "screens/jira_product_discovery_screen/bloc/filter_bloc/filter_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"

#include <boost/json.hpp>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using bench::median;
using model::jpd_fields::FieldPtr;
using model::jpd_fields::JiraProductDiscoveryField;
using model::jpd_fields::Option;

constexpr int kIdeas = 5000;
constexpr int kOptions = 8;
constexpr int kRounds = 21;
const char *const kSelectType = "com.atlassian.jira.plugin.system.customfieldtypes:select";

FieldPtr field(const char *key, const char *type, const char *name = "")
{
    // Returned as a shared pointer to a mutable field: the constructor below still sets options
    // and sort directions on it, and each card's widgets refer to the same object.
    auto made = std::make_shared<JiraProductDiscoveryField>();
    made->key = QString::fromUtf8(key);
    made->type = QString::fromUtf8(type);
    made->name = QString::fromUtf8(name);
    return made;
}

struct Project
{
    FieldPtr select = field("phase", kSelectType);
    FieldPtr rating = field("impact", "jira.polaris:rating");
    FieldPtr status = field("status", "status");
    // The only field given a name. It equals the label of the play that holds the vote
    // contributions in `plays`.
    FieldPtr votes = field("votes", "jira.polaris:votes", "Votes");
    boost::json::value plays;
    QList<model::jpd_search::JPDStatus> statuses;
    QList<std::optional<model::jpd_search::JPDUsers>> users{std::nullopt};
    QList<model::jpd_insights::PolarisInsight> insights;
    QList<model::jpd_search::JiraProductDiscoveryIssues> ideas;
    QList<JiraProductDiscoveryCard> cards;
    /// Kept between evaluations, as the screen's component keeps them.
    mutable SortFunctionality::SortLookups lookups;

    Project()
    {
        QList<Option> options;
        for (int i = 0; i < kOptions; ++i)
            options.append(Option{boost::json::value(std::to_string(10 + i)), QStringLiteral("Phase %1").arg(i)});
        // A ninth entry after the eight phases, with a null value like that of the cards that have
        // no phase.
        options.append(Option{nullptr, QStringLiteral("no value")});
        select->options = options;
        status->isAscending = true;
        rating->isAscending = false;
        votes->isAscending = false;
        for (int s = 0; s < 5; ++s) {
            model::jpd_search::JPDStatus entry;
            entry.id = QString::number(s);
            entry.name = QStringLiteral("Status %1").arg(s);
            statuses.append(entry);
        }
        boost::json::array contributions;
        for (int n = 0; n < kIdeas; ++n) {
            model::jpd_search::JiraProductDiscoveryIssues idea;
            idea.id = 10000 + n;
            idea.key = QStringLiteral("PD-%1").arg(n);
            ideas.append(idea);
            // The subject ends in the idea's numeric id, while cards carry only the key; `ideas`
            // holds both, which links the two. Amounts run from 0 to 16.
            contributions.push_back(boost::json::object{{"subject", "ari:cloud:jira:x:issue/" + std::to_string(10000 + n)},
                                                        {"amount", n % 17}});
            JiraProductDiscoveryCard card;
            card.key = idea.key.value_or(QString());
            // Padded to four digits so that ranks compare as text in numeric order. They repeat
            // after 997 ideas: ideas 0 and 997 both get "0|i0000:".
            card.rank = QStringLiteral("0|i%1:").arg(n % 997, 4, 10, QLatin1Char('0'));
            // Every ninth idea has no phase. The others cycle through the option ids "10" to "17":
            // idea 10 gets 10 % 8 = 2, so "12".
            const boost::json::value option =
                n % 9 == 0 ? boost::json::value(nullptr)
                           : boost::json::value(boost::json::object{{"id", std::to_string(10 + n % kOptions)}});
            const auto add = [&](const FieldPtr &f, boost::json::value value) {
                card.fields.append(JPDFieldWidget{card.key, f->kind(), std::move(value), f, std::nullopt});
            };
            // The order of these four calls matters: main() reads the rating as `fields[1]`.
            add(select, option);
            // Every thirteenth idea is unrated, the others get 1 to 5: idea 7 gets 7 % 5 + 1 = 3.
            add(rating, n % 13 == 0 ? boost::json::value(nullptr) : boost::json::value(n % 5 + 1));
            add(status, boost::json::value(std::to_string(n % 5)));
            // The card holds no votes of its own; the amounts are in `plays`.
            add(votes, nullptr);
            cards.append(std::move(card));
        }
        // Built after the loop, because it moves the finished contributions in.
        plays = boost::json::object{
            {"data", {{"polarisProject", {{"plays", boost::json::array{boost::json::object{
                                                        {"label", "Votes"}, {"contributions", std::move(contributions)}}}}}}}}};
    }

    /// The view: filtered, sorted and split into lanes; the number of cards in its lanes.
    qsizetype evaluate(const QList<FieldPtr> &filters) const
    {
        // The filter yields a list of its own, so the sort below leaves `cards` in its first order
        // for the next evaluation. The date is fixed to keep the result independent of the day of
        // the run.
        QList<JiraProductDiscoveryCard> shown = FilterFunctionality::filterFieldsFunc(cards, filters, QDate(2026, 12, 30));
        // Sorts `shown` in place, with the sorters listed as status, rating, votes. The pointer to
        // `lookups` carries the keys read once over to later evaluations.
        SortFunctionality::sortCardsFunc(shown, {status, rating, votes}, {plays, statuses, users, ideas, &lookups});
        const QList<GroupByContainer> lanes =
            GroupByFunctionality::groupByFunc(shown, *select, {statuses, users, insights, ideas, QColor(Qt::white)});
        qsizetype laid = 0;
        for (const GroupByContainer &lane : lanes)
            laid += lane.cards.size();
        return laid;
    }
};

/// The select field's chosen options: the first `count` phases.
FieldPtr selectFilter(const Project &project, int count)
{
    // A copy, so that choosing options does not change the field that the cards share.
    auto filter = std::make_shared<JiraProductDiscoveryField>(*project.select);
    QList<Option> chosen;
    // `count` must not exceed the nine options. A count of 6 chooses the ids "10" to "15", a count
    // of 3 "10" to "12"; "no value" would be the ninth.
    for (int i = 0; i < count; ++i)
        chosen.append(project.select->options->at(i));
    filter->selectedOptions = chosen;
    return filter;
}

FieldPtr ratingFilter(const Project &project)
{
    // Copied for the same reason as in selectFilter().
    auto filter = std::make_shared<JiraProductDiscoveryField>(*project.rating);
    filter->operatorIndex = 2; // greater than
    filter->filterNumber = 1;
    return filter;
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    // Built before any clock starts, so making the ideas is not measured.
    const Project project;
    const QList<FieldPtr> filters{selectFilter(project, 6), ratingFilter(project)};
    // Only the phase filter differs, with three chips instead of six; the rating filter is the
    // same object.
    const QList<FieldPtr> changed{selectFilter(project, 3), filters[1]};
    std::vector<double> views;
    std::vector<double> sorts;
    std::vector<double> changes;
    qsizetype laid = 0;
    for (int round = 0; round < kRounds; ++round) {
        // In round 0 this call starts with empty lookups. It stays among the 21 values, where one
        // slow value hardly moves the median.
        views.push_back(millisecondsOf([&] { laid = project.evaluate(filters); }));
        // The baseline: the same cards in one stable sort by a rating read before the clock starts.
        QList<std::pair<double, JiraProductDiscoveryCard>> keyed;
        for (const JiraProductDiscoveryCard &card : project.cards) {
            const boost::json::value &rating = card.fields[1].value;
            // Unrated cards get -1, below the lowest rating of 1, so they end up last in the
            // descending sort. The ratings are stored as integers, which to_number() converts.
            keyed.append({rating.is_number() ? rating.to_number<double>() : -1.0, card});
        }
        sorts.push_back(millisecondsOf([&] {
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        }));
        // Runs after the full view of the same round, so the lookups are already filled.
        changes.push_back(millisecondsOf([&] { project.evaluate(changed); }));
    }
    // With no card in any lane the times would describe an empty view, so nothing is printed.
    if (laid <= 0)
        return 2;
    std::printf("discovery view, %d ideas, 2 filters, 3 sorters, lanes by a select field: %.2f ms; one stable sort by a "
                "read rating %.2f ms: %.2fx (target: at most 3; medians of %d)\n",
                kIdeas, median(views), median(sorts), median(views) / median(sorts), kRounds);
    std::printf("a filter chip changed and the view evaluated again: %.2f ms (target: within one 60 Hz frame, 16.7 ms)\n",
                median(changes));
    // The first value is the one from round 0, the only view evaluated before any keys were kept.
    std::printf("the first evaluation, every card's sort keys read: %.2f ms\n", views.front());
    return 0;
}
