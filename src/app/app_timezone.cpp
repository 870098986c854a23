#include "app/app_timezone.h"

#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "core/clock/clock.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "network/extensions/rest_url.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

Q_LOGGING_CATEGORY(lcTimezone, "trelliq.timezone")

AppTimezone::AppTimezone(AppServices &services)
    : m_services(services)
{
}

QCoro::Task<> AppTimezone::checkTimezone()
{
    if (!m_services.session.currentUser)
        co_return;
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
    const std::optional<User> &user = m_services.session.currentUser;
    if (!user)
        co_return;
    CallOptions<ApiResponse> options;
    options.className = QStringLiteral("AppBloc");
    // The failed answer goes to the caller too: only its status decides.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return failure.response.value_or(ApiResponse{}); };
    const auto answer = co_await ApiService::get<ApiResponse>(
        RestUrl(user->baseUrl.value_or(QString())).path(u"/rest/api/2/myself"),
        [](const ApiResponse &response) { return response; }, std::move(options));
    if (!answer || answer->statusCode != 200)
        co_return;
    const boost::json::value body = answer->bodyValue();
    const auto *zone = body.is_object() ? body.get_object().if_contains("timeZone") : nullptr;
    const QString zoneName = zone && zone->is_string() ? QString::fromStdString(std::string(zone->get_string())) : QString();
    m_services.dateTimeManager().configure(zoneName, co_await m_services.preferences().getLocale());
    m_services.session.currentTimeZone = zoneName;
    updateTimezone();
}

void AppTimezone::updateTimezone()
{
    [[maybe_unused]] auto zone = m_services.preferences().setTimezone(m_services.session.currentTimeZone.value_or(QString()));
    [[maybe_unused]] auto time = m_services.preferences().setLastTimezoneCheck(m_services.clock().nowMs());
}
