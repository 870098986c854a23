/*
 * Loads one filter into three editable fields and hands the edited values back to the page that
 * opened it. start logs the page and calls refresh, whose answer arrives later in show and fills
 * m_fields. From then on setValue keeps those fields in step with the typing, and save reads them
 * from there rather than from the filter. An empty text is held as no value throughout.
 */
#include "screens/filter_screen/view/edit_filter_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "screens/filter_screen/filter_screen_services.h"

#include <QQmlEngine>

namespace {

std::optional<QString> given(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

EditFilterController::EditFilterController(QObject *parent)
    : QObject(parent)
{
}

EditFilterController::EditFilterController(FilterScreenServices &services, QString filterId, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_filterId(std::move(filterId))
{
}

void EditFilterController::componentComplete()
{
    // QML calls this after it has set the properties, so filterId is known before start loads it.
    // Without an engine, the services given to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<FilterScreenServices>().get();
    start();
}

void EditFilterController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::editFilterPage);
    refresh();
}

QVariantList EditFilterController::fields() const
{
    QVariantList list;
    for (const Field &field : m_fields)
        list << QVariantMap{{QStringLiteral("fieldId"), field.fieldId},
                            {QStringLiteral("label"), field.label},
                            {QStringLiteral("text"), field.value.value_or(QString())}};
    return list;
}

void EditFilterController::refresh()
{
    FiltersApiCalls calls(m_services->api);
    // The answer is handled later, so the page keeps its present fields until show runs.
    m_tasks.run(calls.getFilterData(m_filterId), [this](const Result<model::SingleFilter> &answer) { show(answer); });
}

void EditFilterController::show(const Result<model::SingleFilter> &answer)
{
    if (answer.isError()) {
        // The fields of an earlier load stay as they were.
        m_services->toasts.show(answer.error().message, Toasts::Kind::Error);
    } else {
        const model::SingleFilter &filter = answer.value();
        m_fields = {{nameId, QStringLiteral("Name"), given(filter.name)},
                    {descriptionId, m_services->translate(QStringLiteral("description"), QStringLiteral("Description")),
                     given(filter.description)},
                    {jqlId, QStringLiteral("JQL"), given(filter.jql)}};
    }
    // Loading ends on failure too, otherwise the page would wait forever after an error.
    m_loading = false;
    Q_EMIT changed();
}

void EditFilterController::setValue(const QString &fieldId, const QString &text)
{
    // No changed signal is sent here: it would make the page read the whole list of fields again
    // while the user types. An unknown id changes nothing.
    for (Field &field : m_fields) {
        if (field.fieldId == fieldId)
            field.value = given(text);
    }
}

void EditFilterController::save()
{
    // A second quick tap must not close the page under this one.
    if (m_closed)
        return;
    // Before a first successful load there are no fields, so each lookup gives nothing and save
    // stops at the required-values message.
    const auto valueOf = [this](const QString &fieldId) -> std::optional<QString> {
        for (const Field &field : m_fields) {
            if (field.fieldId == fieldId)
                return field.value;
        }
        return std::nullopt;
    };
    const QString name = valueOf(nameId).value_or(QString());
    const QString jql = valueOf(jqlId).value_or(QString());
    if (name.isEmpty() || jql.isEmpty()) {
        m_services->toasts.show(m_services->translate(QStringLiteral("nameAndJqlRequired"), QStringLiteral("Name and JQL are required")),
                                Toasts::Kind::Error);
        return;
    }
    const std::optional<QString> description = valueOf(descriptionId);
    // Set only once the checks have passed, so that a refused save can be tried again.
    m_closed = true;
    // An emptied description travels as an invalid QVariant, which the receiver can tell from a
    // text.
    m_services->navigator.pop(QVariantMap{{QStringLiteral("name"), name},
                                          {QStringLiteral("description"), description ? QVariant(*description) : QVariant()},
                                          {QStringLiteral("jql"), jql}});
}
