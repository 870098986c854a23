/*
 * Brings the date manager onto the user's time zone, from the preferences while the last check is
 * recent and from the server otherwise. checkTimezone() decides which; the server path checks that
 * the answer still belongs to the active account, then configures the date manager, the session
 * and the stored values in turn. Both need a signed-in user and otherwise return at once.
 */
#include "app/app_timezone.h"

#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "core/clock/clock.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

Q_LOGGING_CATEGORY(lcTimezone, "trelliq.timezone")

AppTimezone::AppTimezone(AppServices &services)
    : m_services(services)
    , m_users(services.api())
{
}

QCoro::Task<> AppTimezone::checkTimezone()
{
    if (!m_services.session.currentUser)
        co_return;
    // The server path is awaited inside this block, so its exceptions end here too, as a debug
    // message. Called directly, checkTimezoneAndUpdateValue() lets them through.
    try {
        if (co_await m_services.preferences().isTimezoneMoreThan1Day()) {
            co_await checkTimezoneAndUpdateValue();
        } else {
            const QString zone = co_await m_services.preferences().getTimezone();
            m_services.dateTimeManager().configure(zone, co_await m_services.preferences().getLocale());
        }
    } catch (const std::exception &error) {
        qCDebug(lcTimezone) << "time zone not refreshed:" << error.what();
    }
}

QCoro::Task<> AppTimezone::checkTimezoneAndUpdateValue()
{
    if (!m_services.session.currentUser)
        co_return;
    // Taken before the request so that a switch during the wait shows: started at 4 and resumed at
    // 5, the answer is dropped.
    const quint64 generation = m_services.session.accountGeneration;
    const auto answer = co_await m_users.getCurrentUserData(QStringLiteral("AppBloc"));
    // The zone of an account that is no longer active is not the current one's.
    if (generation != m_services.session.accountGeneration || !answer)
        co_return;
    const auto *response = std::get_if<ApiResponse>(&*answer);
    if (!response || response->statusCode != 200)
        co_return;
    const boost::json::value body = response->bodyValue();
    const auto *zone = body.is_object() ? body.get_object().if_contains("timeZone") : nullptr;
    // A body that is no object, or a missing or non-string "timeZone", gives an empty name, which
    // is still configured and stored.
    const QString zoneName = zone && zone->is_string() ? QString::fromStdString(std::string(zone->get_string())) : QString();
    m_services.dateTimeManager().configure(zoneName, co_await m_services.preferences().getLocale());
    m_services.session.currentTimeZone = zoneName;
    // Reached only after a usable answer. The early returns above leave the time of the last check
    // untouched, so a failed request does not count as a check.
    updateTimezone();
}

void AppTimezone::updateTimezone()
{
    [[maybe_unused]] auto zone = m_services.preferences().setTimezone(m_services.session.currentTimeZone.value_or(QString()));
    [[maybe_unused]] auto time = m_services.preferences().setLastTimezoneCheck(m_services.clock().nowMs());
}
