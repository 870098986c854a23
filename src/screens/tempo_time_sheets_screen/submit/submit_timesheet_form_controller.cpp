/*
 * Prepares and sends the approval request for one period. The reviewers and the period must be set
 * before start(), which settles the period, may preselect a reviewer, and then fetches names one
 * after another until loading ends. The chosen reviewer is held as an index into m_reviewers, and
 * the picker's rows keep that same order. submit() builds the body from the current choice and
 * comment, sends it, and reports the outcome as a toast.
 */
#include "screens/tempo_time_sheets_screen/submit/submit_timesheet_form_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/tempo_time_sheets_screen/submit/submit_rules.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QJsonDocument>
#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

// A name only from a 200 that carries one: a failed lookup keeps the name there is.
QCoro::Task<std::optional<QString>> nameOf(TempoServices &services, QString accountId)
{
    UsersApiCalls users(services.api);
    const auto answer = co_await users.getCloudUser(accountId);
    // The answer is a variant inside an optional; anything but an ApiResponse counts as a failed
    // lookup.
    const auto *response = answer ? std::get_if<ApiResponse>(&*answer) : nullptr;
    if (!response || response->statusCode != 200)
        co_return std::nullopt;
    const boost::json::value body = response->bodyValue();
    const auto *name = body.is_object() ? body.get_object().if_contains("displayName") : nullptr;
    if (!name || !name->is_string())
        co_return std::nullopt;
    co_return QString::fromUtf8(name->get_string().c_str());
}

// The body and dates are taken by value, so the coroutine owns copies that outlive the caller's
// locals across the await.
QCoro::Task<TempoAnswer> send(TempoServices &services, boost::json::object body, QString from, QString to)
{
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    try {
        co_return co_await tempo.submitTempoTimesheet(boost::json::value(std::move(body)), from, to);
    } catch (const std::exception &) {
        // An exception reads as no answer, which submit() ends without a toast.
        co_return std::nullopt;
    }
}

// An unset text becomes JSON null, so its key still appears in the body; an empty text is sent as
// "".
boost::json::value textOrNull(const std::optional<QString> &text)
{
    return text ? boost::json::value(text->toStdString()) : boost::json::value();
}

} // namespace

SubmitTimesheetFormController::SubmitTimesheetFormController(QObject *parent)
    : QObject(parent)
{
}

SubmitTimesheetFormController::SubmitTimesheetFormController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

SubmitTimesheetFormController::~SubmitTimesheetFormController() = default;

void SubmitTimesheetFormController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void SubmitTimesheetFormController::setReviewersInput(const QVariantList &reviewers)
{
    m_reviewers.clear();
    for (const QVariant &entry : reviewers) {
        // Entries arrive as QML values and pass through JSON text so that the model's own
        // fromJson() can read them.
        const QByteArray json = QJsonDocument::fromVariant(entry).toJson(QJsonDocument::Compact);
        m_reviewers.append(model::TimesheetReviewer::fromJson(boost::json::parse(json.toStdString())));
    }
}

void SubmitTimesheetFormController::start()
{
    // Overwrites the given dates with the approval period, so the form shows and sends the same
    // one. With "MONTH", 2024-01-29 to 2024-02-04 becomes the whole of January.
    const submit_rules::Period period = submit_rules::approvalPeriodOf(
        QDate::fromString(m_periodStart, Qt::ISODate), QDate::fromString(m_periodEnd, Qt::ISODate), m_approvalPeriod);
    m_periodStart = period.start.toString(Qt::ISODate);
    m_periodEnd = period.end.toString(Qt::ISODate);
    const std::optional<User> user = m_services->currentUser();
    // Preselection is for Server accounts only; if several reviewers carry the flag, the last one
    // wins.
    if (user && !user->isCloud) {
        for (int index = 0; index < m_reviewers.size(); ++index)
            if (m_reviewers.at(index).selectedSupervisor.value_or(false))
                m_selected = index;
    }
    Q_EMIT changed();
    // m_loading starts out true and is cleared at the end of this chain, even when there is no
    // reviewer to look up.
    lookUpName(0);
}

void SubmitTimesheetFormController::lookUpName(int index)
{
    // Only reviewers with an account id can be looked up; one at a time, in order.
    while (index < m_reviewers.size() && m_reviewers.at(index).accountId.value_or(QString()).isEmpty())
        ++index;
    // Past the last reviewer the chain is done. With account ids on reviewers 0 and 2 of three,
    // the calls run for 0, then 2, and index 3 ends here.
    if (index >= m_reviewers.size()) {
        m_loading = false;
        Q_EMIT changed();
        return;
    }
    // The loop above stopped on a reviewer with a non-empty account id, so the dereference has a
    // value.
    m_tasks.run(nameOf(*m_services, *m_reviewers.at(index).accountId), [this, index](std::optional<QString> name) {
        if (name) {
            m_reviewers[index].displayName = *name;
            Q_EMIT changed();
        }
        // The next lookup starts whether or not this one found a name, so one failure does not
        // stop the rest.
        lookUpName(index + 1);
    });
}

QStringList SubmitTimesheetFormController::reviewerNames() const
{
    QStringList names;
    // Each reviewer gets a row, even an empty one, because pickReviewer() takes the row number as
    // the index into m_reviewers.
    for (const model::TimesheetReviewer &reviewer : m_reviewers)
        names << reviewer.displayName.value_or(reviewer.username.value_or(QString()));
    return names;
}

QString SubmitTimesheetFormController::selectedName() const
{
    // Unlike the picker's rows, this has no fallback to the user name.
    return m_selected ? m_reviewers.at(*m_selected).displayName.value_or(QString()) : QString();
}

void SubmitTimesheetFormController::setDescription(const QString &text)
{
    m_description = text;
    Q_EMIT changed();
}

void SubmitTimesheetFormController::clearDescription()
{
    // Clearing sends null as the comment, whereas setDescription() with an empty text sends "".
    m_description.reset();
    Q_EMIT changed();
}

void SubmitTimesheetFormController::pickReviewer(int index)
{
    // A row outside the list leaves the current choice as it was.
    if (index < 0 || index >= m_reviewers.size())
        return;
    m_selected = index;
    Q_EMIT changed();
}

void SubmitTimesheetFormController::clearReviewer()
{
    m_selected.reset();
    Q_EMIT changed();
}

boost::json::object SubmitTimesheetFormController::bodyOf(bool cloud, const QString &userKey, const QString &periodStart,
                                                          const std::optional<QString> &comment,
                                                          const model::TimesheetReviewer &reviewer)
{
    // The Cloud body holds no period and no user; the dates go to submitTempoTimesheet() as
    // separate arguments. The Server body names the user and the period's first day.
    if (cloud)
        return {{"comment", textOrNull(comment)}, {"reviewerAccountId", textOrNull(reviewer.accountId)}};
    return {{"user", {{"key", userKey.toStdString()}}},
            {"period", {{"dateFrom", periodStart.toStdString()}}},
            {"action",
             {{"name", "submit"}, {"comment", textOrNull(comment)}, {"reviewer", {{"key", textOrNull(reviewer.userKey)}}}}}};
}

void SubmitTimesheetFormController::submit()
{
    // Blocks a second request while the first is still running.
    if (m_submitting)
        return;
    const auto text = [this](const char *key, const char *english) {
        return m_services->translate(QString::fromLatin1(key), QString::fromUtf8(english));
    };
    if (!m_selected) {
        Toasts::Options options;
        options.length = Toasts::Length::Long;
        m_services->toasts.show(text("selectAReviewer", "Please select a reviewer."), options);
        return;
    }
    const std::optional<User> user = m_services->currentUser();
    const boost::json::object body = bodyOf(user && user->isCloud, user ? user->key.value_or(QString()) : QString(),
                                            m_periodStart, m_description, m_reviewers.at(*m_selected));
    // Set before the task starts and cleared first thing in its continuation, ahead of the early
    // return for a missing status.
    m_submitting = true;
    Q_EMIT changed();
    m_tasks.run(send(*m_services, body, m_periodStart, m_periodEnd), [this, text](const TempoAnswer &answer) {
        m_submitting = false;
        Q_EMIT changed();
        const std::optional<int> status = answer ? answer->statusCode : std::nullopt;
        // No answer, no status, or a 401 ends without a toast here; the form only becomes usable
        // again.
        if (!status || *status == 401)
            return;
        m_services->toasts.show(*status == 200 ? text("timesheetSubmittedSuccessfully", "Timesheet submitted successfully")
                                               : text("timesheetFailedToBeSubmitted", "Timesheet failed to be submitted"));
    });
}
