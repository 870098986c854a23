/*
 * Shows one day's worklogs as cards and opens the forms that add, edit or plan time for that day.
 * The list comes either from the worklogs handed in as a property or from a Tempo request, and
 * both end in m_worklogs, which cards() and tapCard() read by the same index. The day and the
 * worklogs have to be set before start(), which picks between the two sources. Each reload takes a
 * new generation number, so a late answer cannot replace a newer one.
 */
#include "screens/tempo_time_sheets_screen/submit/submit_day_worklogs_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "network/common/site_helpers.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/submit/submit_rules.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include <QJsonDocument>
#include <QLocale>
#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

using Worklogs = std::optional<QList<model::TempoWorkLog>>;

QCoro::Task<Worklogs> dayWorklogs(TempoServices &services, QDate day)
{
    // A throw from the request, the parsing or the detail lookup becomes nullopt, the same result
    // as a refused request, which the page shows as "unavailable".
    try {
        const std::optional<User> user = services.currentUser();
        const model::TempoShape shape{user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
        TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
        const QString date = day.toString(Qt::ISODate);
        const TempoAnswer answer = co_await tempo.getTempoTimeSheets(date, date);
        if (!answer || answer->statusCode != 200)
            co_return std::nullopt;
        // One day is wrapped in a list because addCloudDetails() works on a list of days and fills
        // in the worklogs in place.
        QList<TempoTimesheetData> days(1);
        days[0].calendarDate = day;
        const boost::json::value body = answer->bodyValue();
        // Cloud wraps the worklogs in an object under "results"; otherwise the body itself has to
        // be the array. Anything else counts as a failure, not as an empty day.
        const boost::json::value *list = shape.isCloud && body.is_object() ? body.get_object().if_contains("results") : &body;
        if (!list || !list->is_array())
            co_return std::nullopt;
        for (const boost::json::value &entry : list->get_array())
            days[0].issues.append(model::TempoWorkLog::fromJson(entry, shape));
        if (shape.isCloud)
            co_await TempoWeekLoad::addCloudDetails(services, days, shape);
        co_return days[0].issues;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// Takes the first of started, created and updated that parses, and returns an invalid time when
// none does; cards() then leaves the range blank.
QDateTime startOf(const model::TempoWorkLog &worklog)
{
    for (const auto &text : {worklog.started, worklog.dateCreated, worklog.dateUpdated}) {
        if (!text)
            continue;
        QDateTime at = QDateTime::fromString(*text, Qt::ISODateWithMs);
        if (!at.isValid())
            at = QDateTime::fromString(*text, Qt::ISODate);
        // Last resort for text whose time part cannot be read: the first ten characters as a date,
        // at the start of that day.
        if (!at.isValid())
            at = QDate::fromString(text->left(10), Qt::ISODate).startOfDay();
        // Cloud keeps the time of day apart.
        if (at.isValid() && worklog.startTime && text->size() <= 10)
            at.setTime(QTime::fromString(*worklog.startTime, Qt::ISODate));
        if (at.isValid())
            return at;
    }
    return {};
}

} // namespace

SubmitDayWorklogsController::SubmitDayWorklogsController(QObject *parent)
    : QObject(parent)
{
}

SubmitDayWorklogsController::SubmitDayWorklogsController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

SubmitDayWorklogsController::~SubmitDayWorklogsController() = default;

void SubmitDayWorklogsController::componentComplete()
{
    // Without a QML engine the services passed to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void SubmitDayWorklogsController::setWorklogsInput(const QVariant &worklogs)
{
    // Null or a value that is no list means nothing was given, so start() will ask Tempo. An empty
    // list is different: it is kept and shows as "empty" without a request.
    if (worklogs.isNull() || !worklogs.canConvert<QVariantList>()) {
        m_given.reset();
        return;
    }
    // QML sets properties before componentComplete(), so m_services can still be null here.
    const std::optional<User> user = m_services ? m_services->currentUser() : std::nullopt;
    const model::TempoShape shape{user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
    QList<model::TempoWorkLog> given;
    for (const QVariant &entry : worklogs.toList()) {
        const QByteArray json = QJsonDocument::fromVariant(entry).toJson(QJsonDocument::Compact);
        // The JSON form reads back in the Server shape, whatever the account.
        given.append(model::TempoWorkLog::fromJson(boost::json::parse(json.toStdString()), {false, shape.baseUrl}));
    }
    m_given = given;
}

void SubmitDayWorklogsController::start()
{
    // Given worklogs serve the first showing only; reload() does not look at m_given, so changes
    // made in a form show up afterwards.
    if (m_given) {
        m_worklogs = *m_given;
        Q_EMIT changed();
        return;
    }
    reload();
}

void SubmitDayWorklogsController::reload()
{
    const int generation = ++m_generation;
    m_loading = true;
    // An earlier failure has to be cleared here, because face() tests m_unavailable before
    // m_loading and would hide the loading state.
    m_unavailable = false;
    Q_EMIT changed();
    m_tasks.run(dayWorklogs(*m_services, m_day), [this, generation](Worklogs worklogs) {
        // A newer reload() owns the flags and the list by now, so this answer is dropped whole.
        if (generation != m_generation)
            return;
        m_loading = false;
        m_unavailable = !worklogs;
        m_worklogs = worklogs.value_or(QList<model::TempoWorkLog>{});
        Q_EMIT changed();
    });
}

QString SubmitDayWorklogsController::face() const
{
    // m_worklogs keeps its old entries during a reload, so the list is judged only after both
    // flags.
    if (m_unavailable)
        return QStringLiteral("unavailable");
    if (m_loading)
        return QStringLiteral("loading");
    return m_worklogs.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

QVariantList SubmitDayWorklogsController::cards() const
{
    const QLocale locale(QLocale::English);
    QVariantList cards;
    for (const model::TempoWorkLog &worklog : m_worklogs) {
        const QDateTime start = startOf(worklog);
        // With no time spent the end equals the start: 09:30 and 5400 seconds give 09:30 to 11:00,
        // 0 seconds give 09:30 to 09:30.
        const QDateTime end = start.addSecs(worklog.timeSpentSeconds.value_or(0));
        const QString icon = worklog.issue ? worklog.issue->iconUrl() : QString();
        cards.append(QVariantMap{
            {QStringLiteral("title"), worklog.issue ? worklog.issue->summary.value_or(QString()) : QString()},
            {QStringLiteral("description"), worklog.comment.value_or(QString())},
            {QStringLiteral("cardKey"), worklog.issue ? worklog.issue->key.value_or(QString()) : QString()},
            {QStringLiteral("iconUrl"), submit_rules::smallIconUrl(SiteHelpers::getImageUrl(icon))},
            {QStringLiteral("range"), start.isValid() ? locale.toString(start.time(), QLocale::ShortFormat) + QStringLiteral(" - ")
                                                            + locale.toString(end.time(), QLocale::ShortFormat)
                                                      : QString()},
            {QStringLiteral("time"), submit_rules::durationText(worklog.timeSpentSeconds.value_or(0), submit_rules::Zero::Empty)}});
    }
    return cards;
}

void SubmitDayWorklogsController::openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter)
{
    // The form's result is ignored: with reloadAfter the day loads again even if the form was left
    // without saving.
    m_tasks.run(m_services->navigator.pushForResult(name, arguments), [this, reloadAfter](const QVariant &) {
        if (reloadAfter)
            reload();
    });
}

void SubmitDayWorklogsController::installTempo()
{
    openForm(QStringLiteral("webView"), tempo_item_forms::installPageArguments(m_services->currentUser(), m_services->translate),
             true);
}

void SubmitDayWorklogsController::tapCard(int index)
{
    // The index comes from QML and may point past a list that has since become shorter; such a tap
    // does nothing.
    if (index >= 0 && index < m_worklogs.size())
        openForm(tempo_screens::logTime, tempo_item_forms::editWorklogArguments(m_worklogs.at(index)), true);
}

void SubmitDayWorklogsController::logTime()
{
    openForm(tempo_screens::logTime, {{QStringLiteral("date"), day()}}, true);
}

void SubmitDayWorklogsController::planTime()
{
    // Planning does not change the day's worklogs, so no reload follows.
    openForm(tempo_screens::planTime, {{QStringLiteral("day"), day()}}, false);
}
