/*
 * Sorts cards by turning their values into keys first and comparing plain numbers afterwards.
 * `sortCardsFunc` has `keyedCards` find or read a `CardSortKeys` per card, with `keysFor` reading
 * the value by field kind. Texts, ranks and card keys are then numbered by their place in order,
 * and `slotOf` works the direction in. Ties go to the rank, then to the card key. When the context
 * brings `SortLookups`, the tables outlive the call and an unchanged card is not read again.
 * Places must be numbered after the reading and before the slots are built.
 */
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"

#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <cmath>
#include <deque>
#include <limits>
#include <numeric>
#include <vector>

namespace SortFunctionality {

namespace {

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;

using Key = SortKey;

/// Gives each text key of the cards its place among the distinct texts of its sorter, in
/// case-sensitive order. Places among more cards than a sort's order those cards alike.
void placeTexts(const QList<CardSortKeys *> &cards, qsizetype levels)
{
    // Each sorter has its own numbering, so a place means nothing across levels. Number keys are
    // left as they are, and each card must hold a key for each level.
    for (qsizetype level = 0; level < levels; ++level) {
        QHash<QString, int> places;
        for (const CardSortKeys *card : cards)
            if (card->keys[level].isText)
                places.insert(card->keys[level].text, 0);
        if (places.isEmpty())
            continue;
        QStringList texts = places.keys();
        std::sort(texts.begin(), texts.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
        // The order is by character code: "Ann", "Zoe", "bob" get 0, 1, 2, as capitals come before
        // small letters.
        for (qsizetype i = 0; i < texts.size(); ++i)
            places[texts[i]] = int(i);
        for (CardSortKeys *card : cards)
            if (Key &key = card->keys[level]; key.isText)
                key.number = places.value(key.text);
    }
}

/// Numbers each card's place among the cards in the order `before`, equal cards one place.
template<typename Before, typename Place>
void placeBy(QList<CardSortKeys *> cards, const Before &before, const Place &place)
{
    // `cards` is a copy of the pointer list, so sorting it leaves the caller's order alone, while
    // `place` still writes into the shared entries.
    std::sort(cards.begin(), cards.end(), before);
    int at = -1;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // In sorted order the place rises only where a card is strictly after its neighbour: ranks
        // r, r, s give 0, 0, 1.
        if (i == 0 || before(cards[i - 1], cards[i]))
            ++at;
        place(*cards[i]) = at;
    }
}

/// The places by rank and by key of the cards.
void placeTies(const QList<CardSortKeys *> &cards)
{
    // Cards of equal rank share a rank place, which is how the final comparison knows to go on to
    // the key place.
    placeBy(cards, [](const CardSortKeys *a, const CardSortKeys *b) { return JPDUtilities::compareRanks(a->rank, b->rank) < 0; },
            [](CardSortKeys &card) -> int & { return card.rankPlace; });
    placeBy(cards, [](const CardSortKeys *a, const CardSortKeys *b) { return a->key < b->key; },
            [](CardSortKeys &card) -> int & { return card.keyPlace; });
}

/// A key as two numbers that order as the sorter's direction asks when compared ascending: its
/// group (pinned first, then numbers before texts, reversed when descending, then pinned last)
/// and its number (negated when descending).
struct Slot
{
    int group = 0;
    double number = 0.0;
};

Slot slotOf(const Key &key, bool ascending)
{
    // Pinned keys skip the direction: groups 0 and 3 enclose the others whether the sorter ascends
    // or descends.
    if (key.pin != Key::none)
        return {key.pin == Key::first ? 0 : 3, 0.0};
    // Ascending puts numbers in group 1 and texts in group 2; descending swaps them. A number 5
    // becomes {1, 5} ascending and {2, -5} descending, and a text at place 3 becomes {2, 3} or {1,
    // -3}.
    const bool laterGroup = key.isText == ascending;
    return {laterGroup ? 2 : 1, ascending ? key.number : -key.number};
}

int compareSlots(const Slot &a, const Slot &b)
{
    if (a.group != b.group)
        return a.group < b.group ? -1 : 1;
    return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
}

Key numberKey(double number)
{
    // NaN is neither less nor greater than a number, so it would seem equal to all of them and
    // break the strict order the sort relies on; it counts as 0.
    return Key{Key::none, false, std::isnan(number) ? 0.0 : number, {}};
}

Key lastKey()
{
    return Key{Key::last, false, 0.0, {}};
}

Key textKey(QString text)
{
    // The number is a placeholder until `placeTexts` writes the text's place into it; the slots
    // compare that number and never the text.
    return Key{Key::none, true, 0.0, std::move(text)};
}

/// The idea id of a contribution's subject ("ari:...:issue/<id>"): the text between its first and
/// second "/" as a whole number written as an idea id is written (no sign of its own, no leading
/// zero); none otherwise, as such a subject belongs to no idea.
std::optional<qint64> subjectIdea(std::string_view subject)
{
    // "x:issue/123" and "x:issue/123/y" both give 123, while "x:issue/0123", "x:issue/-0" and
    // "x:issue/12a" give none.
    const std::size_t first = subject.find('/');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view piece = subject.substr(first + 1);
    piece = piece.substr(0, piece.find('/'));
    const std::string_view digits = piece.substr(piece.starts_with('-') ? 1 : 0);
    if (digits.empty() || (digits.front() == '0' && digits.size() > 1) || (digits == "0" && piece.size() > 1))
        return std::nullopt;
    qint64 id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be consumed, or "12a" would pass as 12; a number too large for 64 bits
    // is reported as an error and gives none too.
    if (error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    return id;
}

/// Per idea id, the total vote amount of the play with the label.
QHash<qint64, double> voteTotals(const boost::json::value &plays, const QString &label)
{
    QHash<qint64, double> totals;
    const boost::json::value *list = nullptr;
    // Each step down checks the type first, so a null or oddly shaped answer ends in an empty
    // table and the votes count as 0.
    if (const boost::json::value *data = plays.is_object() ? plays.get_object().if_contains("data") : nullptr)
        if (const boost::json::value *project = data->is_object() ? data->get_object().if_contains("polarisProject") : nullptr)
            list = project->is_object() ? project->get_object().if_contains("plays") : nullptr;
    if (!list || !list->is_array())
        return totals;
    for (const boost::json::value &play : list->get_array()) {
        if (!play.is_object())
            continue;
        const boost::json::value *name = play.get_object().if_contains("label");
        if (!name || !name->is_string() || JsonReader::toQString(name->get_string()) != label)
            continue;
        const boost::json::value *contributions = play.get_object().if_contains("contributions");
        if (contributions && contributions->is_array()) {
            totals.reserve(qsizetype(contributions->get_array().size()));
            for (const boost::json::value &contribution : contributions->get_array()) {
                if (!contribution.is_object())
                    continue;
                const boost::json::value *subject = contribution.get_object().if_contains("subject");
                const boost::json::value *amount = contribution.get_object().if_contains("amount");
                if (!subject || !subject->is_string())
                    continue;
                // One idea may have several contributions, which add up: amounts 2 and 3 give 5. A
                // missing or unreadable amount adds 0.
                if (const std::optional<qint64> idea = subjectIdea(subject->get_string()))
                    totals[*idea] += amount ? card_values::number(*amount).value_or(0.0) : 0.0;
            }
        }
        // The first play with the label decides, even when it has no contributions; a later one of
        // the same label is not added.
        break;
    }
    return totals;
}

/// Per idea key, the total vote amount of the play with the label; an idea key seen twice
/// keeps its first idea's total.
QHash<QString, double> votesByIdeaKey(const SortContext &context, const QString &label)
{
    const QHash<qint64, double> totals = voteTotals(context.plays, label);
    QHash<QString, double> byKey;
    byKey.reserve(context.ideas.size());
    // Plays name ideas by id but cards carry keys, so this joins the two. An idea without votes is
    // entered with 0.
    for (const auto &idea : context.ideas)
        if (idea.key && idea.id && !byKey.contains(*idea.key))
            byKey.insert(*idea.key, totals.value(*idea.id, 0.0));
    return byKey;
}

double dateMs(const boost::json::value &value)
{
    if (!value.is_string())
        return card_values::number(value).value_or(0.0);
    const QString text = JsonReader::toQString(value.get_string());
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text that does not parse whole is tried by its first ten characters, as a date at local
    // midnight. If that fails too it counts as 0, the start of 1970, and so comes before later
    // dates when ascending.
    if (!time.isValid())
        time = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
    return time.isValid() ? double(time.toMSecsSinceEpoch()) : 0.0;
}

/// The keys of every card for one sorter, in the cards' order.
QList<Key> keysFor(const QList<JiraProductDiscoveryCard> &cards, const model::jpd_fields::JiraProductDiscoveryField &sorter,
                   const SortContext &context, SortLookups &lookups)
{
    const QString fieldKey = sorter.key.value_or(QString());
    // The name tables are built on first use, so a sort without a status or people field never
    // walks those lists. For a repeated id the first entry wins.
    const auto statusName = [&](const QString &id) {
        if (!lookups.statusNames) {
            lookups.statusNames.emplace();
            for (const auto &status : context.statuses)
                if (status.id && !lookups.statusNames->contains(*status.id))
                    lookups.statusNames->insert(*status.id, status.name.value_or(QString()));
        }
        return lookups.statusNames->value(id);
    };
    const auto userName = [&](const QString &accountId) {
        if (!lookups.userNames) {
            lookups.userNames.emplace();
            for (const auto &user : context.users)
                if (user && user->accountId && !lookups.userNames->contains(*user->accountId))
                    lookups.userNames->insert(*user->accountId, user->displayName.value_or(QString()));
        }
        // An account not among the users reads "-1", the same text an idea without a person gets,
        // so both share one place.
        return lookups.userNames->value(accountId, QStringLiteral("-1"));
    };
    const QHash<QString, double> *votes = nullptr;

    QList<Key> keys;
    keys.reserve(cards.size());
    for (const JiraProductDiscoveryCard &card : cards) {
        const JPDFieldWidget *widget = card_values::widgetFor(card, fieldKey);
        const boost::json::value none;
        // Both branches are const objects that outlive the reference, so the value is not copied.
        const boost::json::value &value = widget ? widget->value : none;
        const bool missing = card_values::isNone(value);
        Key key;
        // A card without the field is read by the sorter's own kind, so its missing value is
        // handled as that kind asks.
        switch (widget ? widget->kind : sorter.kind()) {
        case Kind::vote:
            // The totals are found once per sorter, by its name as the play's label, and kept in
            // the tables for the next sort.
            if (!votes) {
                const QString label = sorter.name.value_or(QString());
                auto found = lookups.votes.find(label);
                if (found == lookups.votes.end())
                    found = lookups.votes.insert(label, votesByIdeaKey(context, label));
                votes = &*found;
            }
            key = numberKey(votes->value(widget ? widget->ideaKey : card.key, 0.0));
            break;
        case Kind::status:
            key = textKey(statusName(card_values::idText(value).value_or(QString())));
            break;
        case Kind::documents:
            key = missing ? lastKey() : textKey(JsonReader::textForm(value));
            break;
        case Kind::comments:
        case Kind::slider:
            // A missing value is pinned last in both directions, unlike an unreadable one, which
            // counts as 0.
            key = missing ? lastKey() : numberKey(card_values::number(value).value_or(0.0));
            break;
        case Kind::select: {
            const std::optional<QString> id = card_values::idText(value);
            bool numeric = false;
            const double asNumber = id ? id->toDouble(&numeric) : 0.0;
            // Ids that are numbers order as numbers, so "9" comes before "10"; others order as
            // text. No choice is infinity: after the other numbers when ascending, before them
            // when descending, but not pinned past the texts.
            key = !id ? numberKey(std::numeric_limits<double>::infinity()) : (numeric ? numberKey(asNumber) : textKey(*id));
            break;
        }
        case Kind::date:
            key = numberKey(dateMs(value));
            break;
        case Kind::people: {
            const std::optional<QString> account = card_values::idText(value);
            key = textKey(account ? userName(*account) : QStringLiteral("-1"));
            break;
        }
        case Kind::interval: {
            const auto interval = card_values::intervalObject(value);
            const boost::json::value *start = interval ? interval->if_contains("start") : nullptr;
            // Intervals order by their start alone; one without a start text is pinned last.
            key = start && start->is_string() ? numberKey(std::floor(dateMs(*start))) : lastKey();
            break;
        }
        case Kind::multicheckboxes:
            // Only how many options are ticked counts, not which ones.
            key = numberKey(double(card_values::idTexts(value).size()));
            break;
        case Kind::labels:
            // Nothing is read from labels: the key stays as constructed.
            break;
        default:
            if (missing)
                key = numberKey(0.0);
            else if (std::optional<double> number = card_values::number(value); number && !value.is_string())
                key = numberKey(*number);
            else
                key = textKey(JsonReader::textForm(value));
            break;
        }
        keys.append(std::move(key));
    }
    return keys;
}

/// Each card's rank read once; the keys view the cards' texts, which stay in place while the
/// order is found.
QList<JPDUtilities::RankKey> ranksOf(const QList<JiraProductDiscoveryCard> &cards)
{
    QList<JPDUtilities::RankKey> ranks;
    ranks.reserve(cards.size());
    for (const JiraProductDiscoveryCard &card : cards)
        ranks.append(JPDUtilities::RankKey::of(card.rank));
    return ranks;
}

/// The card's keys for the sorters, read from its values.
CardSortKeys keyedCard(const JiraProductDiscoveryCard &card, const QList<QList<Key>> &levels, qsizetype index)
{
    CardSortKeys keyed{card.key, card.fields, card.rank, {}, {}};
    // The rank key views the text it was read from, so it is taken from the entry's own copy,
    // which lives as long as the entry.
    keyed.rank = JPDUtilities::RankKey::of(keyed.rankText);
    for (const QList<Key> &level : levels)
        keyed.keys.append(level[index]);
    return keyed;
}

/// Each card's keys: those kept in the tables for a card whose values are the ones they were read
/// from, the others read now (and kept, but for a second card of one key, read every time).
std::vector<const CardSortKeys *> keyedCards(const QList<JiraProductDiscoveryCard> &cards,
                                             const QList<model::jpd_fields::FieldPtr> &sorters,
                                             const SortContext &context, SortLookups &lookups,
                                             std::deque<CardSortKeys> &strays)
{
    // The signature leaves the direction out, since keys do not depend on it: flipping a sorter
    // reuses the kept keys, and only the slots differ. Changing, adding or reordering sorters
    // alters it, and the keys are dropped because they are stored by level.
    QStringList signature;
    for (const auto &sorter : sorters)
        signature << sorter->key.value_or(QString()) + QLatin1Char('\n') + sorter->type.value_or(QString())
                         + QLatin1Char('\n') + sorter->name.value_or(QString());
    if (lookups.keyedFor != signature) {
        lookups.cardKeys.clear();
        lookups.keyedFor = signature;
    }
    const auto kept = [&](const JiraProductDiscoveryCard &card) -> CardSortKeys * {
        const auto found = lookups.cardKeys.find(card.key);
        // Equal addresses prove unchanged fields because the entry holds a share of the same list:
        // a write to the card's list detaches it to a new address, and the old one cannot be
        // reused meanwhile. The rank is no part of that list, so it is compared apart.
        if (found == lookups.cardKeys.end() || found->fields.constData() != card.fields.constData()
            || found->fields.size() != card.fields.size() || found->rankText != card.rank)
            return nullptr;
        return &*found;
    };
    const auto read = [&](const QList<JiraProductDiscoveryCard> &unread) {
        QList<QList<Key>> levels;
        for (const auto &sorter : sorters)
            levels.append(keysFor(unread, *sorter, context, lookups));
        return levels;
    };
    QList<JiraProductDiscoveryCard> unread;
    for (const JiraProductDiscoveryCard &card : cards)
        if (!kept(card))
            unread.append(card);
    if (!unread.isEmpty()) {
        const QList<QList<Key>> levels = read(unread);
        // Of two unread cards with one key, the later insertion replaces the earlier; the replaced
        // card then fails `kept` below and becomes a stray.
        for (qsizetype i = 0; i < unread.size(); ++i)
            lookups.cardKeys.insert(unread[i].key, keyedCard(unread[i], levels, i));
    }
    // The rows point into the tables: taken once every insertion is done (an insertion may move entries).
    std::vector<const CardSortKeys *> rows;
    rows.reserve(std::size_t(cards.size()));
    for (const JiraProductDiscoveryCard &card : cards) {
        if (const CardSortKeys *found = kept(card)) {
            rows.push_back(found);
        } else {
            // Appending to a deque leaves its elements where they are, so the pointers taken from
            // earlier strays stay valid; a vector could move them.
            strays.push_back(keyedCard(card, read({card}), 0));
            rows.push_back(&strays.back());
        }
    }
    // A new text can shift the places of old ones: with "Ann" 0 and "Cid" 1 kept, "Bob" makes them
    // 0 and 2. So all entries are numbered anew, including those of cards not in this sort; with
    // nothing new the kept places still hold.
    if (!unread.isEmpty() || !strays.empty()) {
        QList<CardSortKeys *> placed;
        for (CardSortKeys &card : lookups.cardKeys)
            placed.append(&card);
        for (CardSortKeys &card : strays)
            placed.append(&card);
        placeTexts(placed, sorters.size());
        placeTies(placed);
    }
    // The rows point at the entries just numbered, so they see the new places although they were
    // gathered before.
    return rows;
}

/// Puts the cards in the order of `before`, a strict order over their indexes that sets equal
/// cards apart.
template<typename Before>
void orderBy(QList<JiraProductDiscoveryCard> &cards, const Before &before)
{
    // Indexes are sorted instead of cards, because `before` looks its data up by a card's original
    // position; the cards must not move until the order is final.
    QList<qsizetype> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    QList<JiraProductDiscoveryCard> sorted;
    sorted.reserve(cards.size());
    for (qsizetype index : order)
        sorted.append(std::move(cards[index]));
    cards = std::move(sorted);
}

} // namespace

void sortCardsFunc(QList<JiraProductDiscoveryCard> &cards, const QList<model::jpd_fields::FieldPtr> &sorters,
                   const SortContext &context)
{
    // Null sorters are dropped first, so that levels, keys and slots all count the same list.
    QList<model::jpd_fields::FieldPtr> used;
    for (const auto &sorter : sorters)
        if (sorter)
            used.append(sorter);
    if (used.isEmpty())
        return sortByRank(cards);
    // Without tables in the context, these serve this one call; like `strays`, they are declared
    // here because the rows point into them until the sort ends.
    SortLookups ownLookups;
    SortLookups &lookups = context.lookups ? *context.lookups : ownLookups;
    std::deque<CardSortKeys> strays;
    const std::vector<const CardSortKeys *> rows = keyedCards(cards, used, context, lookups, strays);
    // One row of slots per card, a slot per sorter: the comparison reads numbers only.
    const qsizetype levels = used.size();
    // The slot of a card and level sits at card * levels + level: with two sorters, card 3 at
    // level 1 is slot 7.
    std::vector<Slot> slots(std::size_t(cards.size() * levels));
    // Declared outside the loop because the last sorter's direction is needed again below, for the
    // rank. An unset direction counts as descending.
    bool ascending = false;
    for (qsizetype level = 0; level < levels; ++level) {
        ascending = used[level]->isAscending.value_or(false);
        for (qsizetype card = 0; card < cards.size(); ++card)
            slots[std::size_t(card * levels + level)] = slotOf(rows[std::size_t(card)]->keys[level], ascending);
    }
    orderBy(cards, [&](qsizetype a, qsizetype b) {
        const Slot *rowA = slots.data() + a * levels;
        const Slot *rowB = slots.data() + b * levels;
        for (qsizetype level = 0; level < levels; ++level)
            if (const int result = compareSlots(rowA[level], rowB[level]))
                return result < 0;
        const CardSortKeys &keysA = *rows[std::size_t(a)];
        const CardSortKeys &keysB = *rows[std::size_t(b)];
        // The rank follows the last sorter's direction. Equal places must be ruled out first, or
        // descending would answer true both ways round and break the strict order. The card key
        // below ascends whatever the direction.
        if (keysA.rankPlace != keysB.rankPlace)
            return ascending == (keysA.rankPlace < keysB.rankPlace);
        return keysA.keyPlace < keysB.keyPlace;
    });
}

void sortByRank(QList<JiraProductDiscoveryCard> &cards)
{
    // The rank keys view the cards' texts, which `orderBy` moves only after its last comparison.
    const QList<JPDUtilities::RankKey> ranks = ranksOf(cards);
    // Indexing a non-const QList may detach and copy it, so the comparison reads through a const
    // reference.
    const QList<JiraProductDiscoveryCard> &read = cards;
    orderBy(cards, [&](qsizetype a, qsizetype b) {
        if (const int byRank = JPDUtilities::compareRanks(ranks[a], ranks[b]))
            return byRank < 0;
        return read[a].key < read[b].key;
    });
}

} // namespace SortFunctionality
