/*
 * Keeps the value object of a time-tracking field in step with its estimate texts. Each change
 * writes the whole object anew, so the estimate that did not change is first read back from the
 * stored value. On Cloud the object has no remaining estimate at all.
 */
#include "core_widgets/fields/configs/time_tracking_state.h"

#include "core_widgets/fields/functions/value_text.h"

namespace json = boost::json;

namespace {

// Only a JSON string counts as a prefill; a number or null is treated as absent.
std::optional<QString> prefillText(const std::optional<json::value> &prefill, std::string_view key)
{
    if (!prefill || !prefill->is_object())
        return std::nullopt;
    const json::value *found = prefill->get_object().if_contains(key);
    return found && found->is_string() ? std::optional(ValueText::textOf(*found)) : std::nullopt;
}

} // namespace

TimeTrackingState::TimeTrackingState(TimeTrackingModel &model, bool isCloud)
    : m_model(model)
    , m_isCloud(isCloud)
{
    // An estimate already in the model wins over the prefill.
    if (const auto original = prefillText(m_model.defaultValue, "originalEstimate");
        original && m_model.originalEstimate.isEmpty()) {
        m_model.originalEstimate = *original;
        setServerValue(*original, json::value(original->toStdString()));
    }
    if (m_isCloud)
        return;
    if (const auto remaining = prefillText(m_model.defaultValue, "remainingEstimate");
        remaining && m_model.remainingEstimate.isEmpty()) {
        m_model.remainingEstimate = *remaining;
        // Writing the remaining estimate replaces the object, so the original must be handed over
        // again or it would be blanked.
        const auto original = prefillText(m_model.defaultValue, "originalEstimate");
        setServerValue(original.value_or(QString()), json::value(remaining->toStdString()));
    }
}

// Gives JSON null, not none, when no object or key is stored yet.
ServerValue TimeTrackingState::current(std::string_view key) const
{
    const ServerValue value = m_model.getServerValue();
    if (!value || !value->is_object())
        return json::value(nullptr);
    const json::value *found = value->get_object().if_contains(key);
    return found ? *found : json::value(nullptr);
}

void TimeTrackingState::originalChanged(const QString &text)
{
    m_model.originalEstimate = text;
    setServerValue(text, m_isCloud ? ServerValue() : current("remainingEstimate"));
}

void TimeTrackingState::remainingChanged(const QString &text)
{
    if (m_isCloud)
        return;
    m_model.remainingEstimate = text;
    const ServerValue original = current("originalEstimate");
    // A null original becomes empty text, as the object stores it as a string.
    setServerValue(original && original->is_string() ? ValueText::textOf(*original) : QString(),
                   json::value(text.toStdString()));
}

void TimeTrackingState::setServerValue(const QString &original, const ServerValue &remaining)
{
    json::object value{{"originalEstimate", original.toStdString()}};
    // The key is left out on Cloud, not sent as null.
    if (!m_isCloud)
        value["remainingEstimate"] = remaining.value_or(json::value(nullptr));
    m_model.setServerValue(json::value(std::move(value)));
}
