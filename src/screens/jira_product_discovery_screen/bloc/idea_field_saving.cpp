/*
 * Sends an edited field value to the server and, once it is accepted, writes it into the ideas and
 * cards the component already holds. Toggles and general edits both go through saveField, which
 * returns none on success and a message otherwise, and then through applySavedValue.
 * m_savingFields marks toggles under way, so that a second one on the same field is ignored. A
 * general edit also queues the filter step afterwards, while a toggle only emits the state again.
 */
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include "core/navigation/toasts.h"
#include "network/app_service/api_failure.h"
#include "network/extensions/issues/issues_api_calls.h"

#include <boost/json.hpp>

#include <cmath>

using namespace jpd;
using model::jpd_fields::FieldPtr;

namespace {

QString savingKey(const QString &ideaKey, const QString &fieldKey)
{
    // The line feed keeps the two parts apart; joined directly, "AB" with "C" and "A" with "BC"
    // would give the same key.
    return ideaKey + QLatin1Char('\n') + fieldKey;
}

/// Puts the value in place of the card's value of the field, or adds it when the card had none.
void replaceInCards(QList<JiraProductDiscoveryCard> &cards, const QString &ideaKey, const FieldPtr &field,
                    const boost::json::value &value)
{
    for (JiraProductDiscoveryCard &card : cards) {
        // A card is identified by the idea key of its first value, so one without values cannot be
        // matched and is passed over.
        if (card.fields.isEmpty() || card.fields.front().ideaKey != ideaKey)
            continue;
        auto old = std::find_if(card.fields.begin(), card.fields.end(),
                                [&](const JPDFieldWidget &shown) { return shown.field && shown.field->key == field->key; });
        if (old != card.fields.end())
            old->value = value;
        else
            card.fields.append(JPDFieldWidget{ideaKey, field->kind(), value, field, std::nullopt});
    }
}

void replaceInIdeas(QList<model::jpd_search::JiraProductDiscoveryIssues> &ideas, const QString &ideaKey, const QString &fieldKey,
                    const boost::json::value &value)
{
    // An idea holding a fields object gains the key if it was missing; one without the object is
    // left alone.
    for (auto &idea : ideas)
        if (idea.key == ideaKey && idea.fields)
            (*idea.fields)[fieldKey.toStdString()] = value;
}

/// A yes/no value cut to a whole number; none and anything else count as 0.
qint64 shownBoolean(const boost::json::value &value)
{
    if (value.is_bool())
        return value.as_bool() ? 1 : 0;
    if (value.is_int64())
        return value.as_int64();
    // Infinity and NaN are kept out because converting them to an integer is undefined. The cut
    // goes towards zero: 0.5 counts as 0 and 1.9 as 1.
    if (value.is_double() && std::isfinite(value.as_double()))
        return qint64(std::trunc(value.as_double()));
    return 0;
}

} // namespace

void JiraProductDiscoveryBloc::applySavedValue(const QString &ideaKey, const FieldPtr &field, const boost::json::value &value)
{
    if (!field || !field->key)
        return;
    // These lists hold their own copies, so each one is written; any left out would go on showing
    // the old value.
    replaceInIdeas(fetchedIdeas, ideaKey, *field->key, value);
    replaceInIdeas(ideas, ideaKey, *field->key, value);
    replaceInCards(allCards, ideaKey, field, value);
    replaceInCards(searchedCards, ideaKey, field, value);
    replaceInCards(cards, ideaKey, field, value);
    // Cards are changed where they stand. None moves to another lane here, even when the lanes are
    // grouped by this very field.
    for (GroupByContainer &lane : swimlanes)
        replaceInCards(lane.cards, ideaKey, field, value);
}

bool JiraProductDiscoveryBloc::isSaving(const QString &ideaKey, const QString &fieldKey) const
{
    return m_savingFields.contains(savingKey(ideaKey, fieldKey));
}

// None means that the idea has no card or its card lacks the field. A stored JSON null is returned
// as a value.
std::optional<boost::json::value> JiraProductDiscoveryBloc::cardValue(const QString &ideaKey, const QString &fieldKey) const
{
    for (const JiraProductDiscoveryCard &card : allCards) {
        if (card.fields.isEmpty() || card.fields.front().ideaKey != ideaKey)
            continue;
        for (const JPDFieldWidget &shown : card.fields)
            if (shown.field && shown.field->key == fieldKey)
                return shown.value;
    }
    return std::nullopt;
}

// The parameters are taken by value because the coroutine suspends during the request, and
// references to a caller's variables could dangle by then. Standard exceptions are turned into
// text, so callers need only test the result.
QCoro::Task<std::optional<QString>> JiraProductDiscoveryBloc::saveField(QString ideaKey, FieldPtr field, boost::json::value sent)
{
    boost::json::object fields;
    fields[field->key.value_or(QString()).toStdString()] = std::move(sent);
    IssuesApiCalls issues(m_services.api);
    try {
        if ((co_await issues.updateIssue(ideaKey, boost::json::object{{"fields", std::move(fields)}}, editLabel)) == 200)
            co_return std::nullopt;
        co_return noAnswerMessage;
    } catch (const ApiException &refusal) {
        co_return refusal.text();
    } catch (const std::exception &error) {
        co_return QString::fromUtf8(error.what());
    }
}

void JiraProductDiscoveryBloc::toggleBoolean(const QString &ideaKey, const FieldPtr &field, const boost::json::value &shown)
{
    if (!field || !field->key || isSaving(ideaKey, *field->key))
        return;
    // The stored value takes precedence over `shown`, which serves only when the card has none
    // stored. A stored 1 becomes 0, null becomes 1, and any other non-zero whole number becomes 0.
    const qint64 next = shownBoolean(cardValue(ideaKey, *field->key).value_or(shown)) == 0 ? 1 : 0;
    const QString saving = savingKey(ideaKey, *field->key);
    // Marked before the request starts, so that the emitted state already shows the field as
    // saving and a quick second toggle is turned away.
    m_savingFields.insert(saving);
    emitLoaded();
    [[maybe_unused]] auto task = run([this, ideaKey, field, next, saving]() -> QCoro::Task<> {
        const bool taken = !(co_await saveField(ideaKey, field, boost::json::value(next)));
        // Removed on success and refusal alike; otherwise the field could not be toggled again.
        m_savingFields.remove(saving);
        if (taken) {
            m_services.toasts.show(field->name.value_or(QString()) + QStringLiteral(" of ") + ideaKey
                                   + QStringLiteral(" has been changed successfully"));
            // Sent as an integer but kept as a double; shownBoolean reads either on the next
            // toggle.
            applySavedValue(ideaKey, field, boost::json::value(double(next)));
        }
        emitLoaded();
    });
}

void JiraProductDiscoveryBloc::saveInterval(const QString &ideaKey, const FieldPtr &field, const QString &interval,
                                            std::function<void(bool)> done)
{
    // The interval travels as a JSON string, and the same text is both sent and kept.
    const boost::json::value value(interval.toStdString());
    saveEdited(ideaKey, field, value, value, [done = std::move(done)](const std::optional<QString> &refusal) {
        if (done)
            done(!refusal);
    });
}

void JiraProductDiscoveryBloc::saveEdited(const QString &ideaKey, const FieldPtr &field, boost::json::value sent,
                                          boost::json::value kept, std::function<void(std::optional<QString>)> done)
{
    if (!field || !field->key)
        return;
    [[maybe_unused]] auto task = run([this, ideaKey, field, sent = std::move(sent), kept = std::move(kept),
                                      done = std::move(done)]() -> QCoro::Task<> {
        // `sent` is the form the server receives and `kept` the form the cards hold; they are
        // separate because the two can differ for a field.
        const std::optional<QString> refusal = co_await saveField(ideaKey, field, sent);
        if (!refusal) {
            // Applied before the filter event is added, so that filtering works on the new value.
            applySavedValue(ideaKey, field, kept);
            add(FilterFieldsJiraProductDiscovery{});
        }
        // Runs after a refusal too, with its text; on success it receives none, and the lists are
        // already updated.
        if (done)
            done(refusal);
    });
}
