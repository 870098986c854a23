/*
 * Shows one week's logged time against the required time, day by day, and leads on to the day page
 * or the submit form. load() is the one place that fetches a week; start(), the week steps and
 * refresh() all go through it, and its result fills m_week, m_days and m_configuration, from which
 * the texts and totals are computed on each read. A generation number drops answers that a newer
 * load has overtaken. Submitting first fetches the reviewers for the shown week and opens the form
 * only if there are some.
 */
#include "screens/tempo_time_sheets_screen/submit/submit_timesheet_view_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "model/tempo_responses/timesheet_reviewer.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/submit/submit_rules.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QLocale>
#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

using Loaded = std::optional<TempoWeekLoad::Loaded>;
using Reviewers = std::optional<QList<model::TimesheetReviewer>>;

// The reviewers Tempo names for the period; none when it did not answer with them.
QCoro::Task<Reviewers> reviewersFor(TempoServices &services, QString from, QString to)
{
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    const TempoAnswer answer = co_await tempo.getTempoTimesheetReviewersForUser(from, to);
    // Nullopt and an empty list mean different things to submit(): the first ends quietly, the
    // second shows the dialog about having no reviewers.
    if (!answer || answer->statusCode != 200)
        co_return std::nullopt;
    const std::optional<User> user = services.currentUser();
    const boost::json::value body = answer->bodyValue();
    const auto *object = body.if_object();
    // The list's key depends on the account type. A 200 whose body lacks that array gives an empty
    // list, not a failure.
    const auto *entries = object ? object->if_contains(user && user->isCloud ? "results" : "simple-user") : nullptr;
    QList<model::TimesheetReviewer> reviewers;
    if (entries && entries->is_array())
        for (const boost::json::value &entry : entries->get_array())
            reviewers.append(model::TimesheetReviewer::fromJson(entry));
    co_return reviewers;
}

QVariantMap reviewerMap(const model::TimesheetReviewer &reviewer)
{
    // Unset fields get no key at all, so the form can tell a missing account id or name from an
    // empty one when it reads the map back.
    QVariantMap map;
    const auto put = [&map](const char *key, const std::optional<QString> &value) {
        if (value)
            map.insert(QString::fromLatin1(key), *value);
    };
    put("username", reviewer.username);
    put("userKey", reviewer.userKey);
    put("displayName", reviewer.displayName);
    put("accountId", reviewer.accountId);
    if (reviewer.selectedSupervisor)
        map.insert(QStringLiteral("selectedSupervisor"), *reviewer.selectedSupervisor);
    return map;
}

// Anything but a text under "approvalPeriod" gives an empty string, which approvalPeriodOf()
// treats as approval by week.
QString approvalPeriodIn(const std::optional<boost::json::value> &configuration)
{
    const auto *object = configuration ? configuration->if_object() : nullptr;
    const auto *period = object ? object->if_contains("approvalPeriod") : nullptr;
    return period && period->is_string() ? QString::fromUtf8(period->get_string().c_str()) : QString();
}

} // namespace

SubmitTimesheetViewController::SubmitTimesheetViewController(QObject *parent)
    : QObject(parent)
{
}

SubmitTimesheetViewController::SubmitTimesheetViewController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

SubmitTimesheetViewController::~SubmitTimesheetViewController() = default;

void SubmitTimesheetViewController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void SubmitTimesheetViewController::start()
{
    // Logged here and not in load(), so stepping through weeks or refreshing does not count again.
    m_services->logEvent(AnalyticsEventKey::tempoSubmitTimesheet);
    load(std::nullopt);
}

void SubmitTimesheetViewController::load(std::optional<QDate> day)
{
    // Taken before the request starts; the continuation compares it to see whether another load
    // has begun meanwhile.
    const int generation = ++m_generation;
    m_status = Status::Loading;
    // Emptying the days drops the rows and makes openDay() ignore taps while loading. m_week
    // stays, so the range texts still show the last loaded week.
    m_days.clear();
    Q_EMIT changed();
    // The configuration from the last successful load goes along with the request; it is unset the
    // first time.
    TempoWeekLoad::Request request{m_configuration, day};
    request.plansAndDetails = false;
    request.strictConfiguration = true;
    m_tasks.run(TempoWeekLoad::tryLoad(*m_services, std::move(request)), [this, generation](Loaded loaded) {
        if (generation != m_generation)
            return;
        if (!loaded) {
            // A failure leaves m_week and m_configuration as they were, so refresh() and the week
            // steps go on from the last week that loaded.
            m_status = Status::Error;
            Q_EMIT changed();
            return;
        }
        m_configuration = loaded->configuration;
        m_week = loaded->week;
        m_days = std::move(loaded->days);
        m_status = Status::Loaded;
        Q_EMIT changed();
    });
}

QString SubmitTimesheetViewController::status() const
{
    return TempoWeekLoad::statusText(m_status);
}

QString SubmitTimesheetViewController::range() const
{
    if (!m_week)
        return {};
    const QLocale locale(QLocale::English);
    return locale.toString(m_week->start, QStringLiteral("dd MMM yy")) + QStringLiteral(" - ")
        + locale.toString(m_week->end, QStringLiteral("dd MMM yy"));
}

QString SubmitTimesheetViewController::shortRange() const
{
    if (!m_week)
        return {};
    const QLocale locale(QLocale::English);
    return locale.toString(m_week->start, QStringLiteral("MMM d")) + QStringLiteral(" - ")
        + locale.toString(m_week->end, QStringLiteral("MMM d"));
}

qint64 SubmitTimesheetViewController::logged() const
{
    return TempoWeekLoad::loggedSeconds(m_days);
}

qint64 SubmitTimesheetViewController::required() const
{
    return TempoWeek::requiredSeconds(m_days);
}

double SubmitTimesheetViewController::share() const
{
    // Capped at 1.0 and 0.0 when nothing is required, which also avoids a division by zero.
    return required() > 0 ? qMin(1.0, double(logged()) / double(required())) : 0.0;
}

QString SubmitTimesheetViewController::percentText() const
{
    // Not capped, unlike share(), and cut to a whole number: 45 of 40 hours is 112.5 and reads
    // "112 %".
    const double percent = required() > 0 ? double(logged()) / double(required()) * 100 : 0;
    return QString::number(qint64(percent)) + QStringLiteral(" %");
}

QString SubmitTimesheetViewController::loggedText() const
{
    return submit_rules::durationText(logged(), submit_rules::Zero::Hours);
}

QString SubmitTimesheetViewController::requiredText() const
{
    // Whole hours only: 27000 seconds reads "7h".
    return QString::number(required() / 3600) + QLatin1Char('h');
}

QString SubmitTimesheetViewController::loggedLine() const
{
    return loggedText() + QStringLiteral(" of ") + QString::number(required() / 3600) + QStringLiteral("h logged");
}

QVariantList SubmitTimesheetViewController::days() const
{
    // Read once, so all rows are marked against the same date.
    const QDate today = TempoWeekLoad::today(m_services);
    const QLocale locale(QLocale::English);
    QVariantList rows;
    for (const TempoTimesheetData &day : m_days) {
        using submit_rules::durationText;
        // For 5400 of 28800 seconds the totals read "1h 30m of 8h", and the mark is "ahead" or
        // "missing" depending on the date.
        rows.append(QVariantMap{
            {QStringLiteral("date"), locale.toString(day.calendarDate, QStringLiteral("dddd MMM d"))},
            {QStringLiteral("totals"), durationText(day.timeSpent, submit_rules::Zero::Hours) + QStringLiteral(" of ")
                                           + durationText(day.requiredSeconds, submit_rules::Zero::Hours)},
            {QStringLiteral("mark"), submit_rules::dayMark(day.timeSpent, day.requiredSeconds, day.calendarDate, today)}});
    }
    return rows;
}

void SubmitTimesheetViewController::previousWeek()
{
    // Steps need a loaded week to count from and are ignored during a load, so quick taps do not
    // pile up.
    if (m_status != Status::Loading && m_week)
        load(TempoWeek::stepped(*m_week, -1).start);
}

void SubmitTimesheetViewController::nextWeek()
{
    if (m_status != Status::Loading && m_week)
        load(TempoWeek::stepped(*m_week, 1).start);
}

void SubmitTimesheetViewController::refresh()
{
    // Reloads the week by its first day; before any week has loaded, the day stays unset as in
    // start().
    load(m_week ? std::optional<QDate>(m_week->start) : std::nullopt);
}

void SubmitTimesheetViewController::installTempo()
{
    // Whatever the install page returns, the week is loaded again.
    m_tasks.run(m_services->navigator.pushForResult(
                    QStringLiteral("webView"),
                    tempo_item_forms::installPageArguments(m_services->currentUser(), m_services->translate)),
                [this](const QVariant &) { refresh(); });
}

void SubmitTimesheetViewController::submit()
{
    // A submit needs a fully loaded week, and a second tap while the reviewers are being fetched
    // does nothing.
    if (m_fetchingReviewers || m_status != Status::Loaded || !m_week)
        return;
    m_fetchingReviewers = true;
    Q_EMIT changed();
    // The form gets the period the reviewers were asked for, whatever the overview shows by then.
    const QString from = TempoWeek::requestDate(m_week->start);
    const QString to = TempoWeek::requestDate(m_week->end);
    // Read now and captured with the dates, since a load finishing during the fetch can replace
    // m_configuration.
    const QString approvalPeriod = approvalPeriodIn(m_configuration);
    m_tasks.run(reviewersFor(*m_services, from, to), [this, from, to, approvalPeriod](const Reviewers &reviewers) {
        // Cleared before the outcome is looked at, so a failed fetch or an empty list leaves
        // submit() ready for another try.
        m_fetchingReviewers = false;
        Q_EMIT changed();
        if (!reviewers)
            return;
        if (reviewers->isEmpty()) {
            const auto text = [this](const char *key, const char *english) {
                return m_services->translate(QString::fromLatin1(key), QString::fromUtf8(english));
            };
            m_tasks.run(m_services->dialogs.alertDialog(
                            text("oops", "Oops!"),
                            text("youHaveNoReviewers",
                                 "You have no one that can approve your timesheet. Either you have not been added to a "
                                 "team, or you are the only person with approve timesheets permission in the teams you "
                                 "are in."),
                            DialogButtons{QString(), QStringLiteral("ok")}),
                        [](Dialogs::Answer) {});
            // Without a reviewer the form is not opened, as it could not be sent.
            return;
        }
        QVariantList list;
        // Navigation arguments travel as plain maps; setReviewersInput() turns them back into
        // reviewers.
        for (const model::TimesheetReviewer &reviewer : *reviewers)
            list.append(reviewerMap(reviewer));
        m_services->navigator.push(tempo_screens::submitForm, {{QStringLiteral("reviewers"), list},
                                                {QStringLiteral("periodStart"), from},
                                                {QStringLiteral("periodEnd"), to},
                                                {QStringLiteral("approvalPeriod"), approvalPeriod}});
    });
}

void SubmitTimesheetViewController::openDay(int index)
{
    // The rows follow m_days, which is empty during a load, so a late tap can carry an index that
    // no longer exists.
    if (index < 0 || index >= m_days.size())
        return;
    const TempoTimesheetData &day = m_days.at(index);
    QVariantMap arguments{{QStringLiteral("day"), TempoWeek::requestDate(day.calendarDate)}};
    // With no user known, no worklogs are passed, and the day page then loads them itself as it
    // does on Cloud.
    const std::optional<User> user = m_services->currentUser();
    // Server hands the day's worklogs over; Cloud's page loads them with their issues.
    if (user && !user->isCloud) {
        QVariantList worklogs;
        for (const model::TempoWorkLog &worklog : day.issues)
            worklogs.append(tempo_item_forms::worklogMap(worklog));
        arguments.insert(QStringLiteral("worklogs"), worklogs);
    }
    m_services->navigator.push(tempo_screens::submitDay, arguments);
}

void SubmitTimesheetViewController::back()
{
    // When there is no page to return to, the menu becomes the home screen, so leaving still works
    // if this page was opened first.
    if (!m_services->navigator.pop())
        m_services->setHomeScreen(HomePages::fresh(tempo_screens::menu));
}
