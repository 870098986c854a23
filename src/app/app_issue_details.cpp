#include "app/app_issue_details.h"

#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "core/injections/get_it.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"

void registerIssueDetailsServices(GetIt &services)
{
    services.registerLazySingleton<IssueDetailsScreenServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        const AppSession &session = app.session;
        IssueDetailsServices details{
            app.api(),
            app.preferences(),
            app.clock(),
            [&session] { return session.currentUser; },
            [&app](RecentlyViewed row) { app.accounts().addRecentItemToDatabase(std::move(row)); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            session.brandConfig ? session.brandConfig->addonServletPath : QStringLiteral("/plugins/servlet/trelliq/"),
            BrandSettings::value("FORMS_GATEWAY_URL", "https://api.atlassian.com"),
        };
        auto formatDate = [&app, &session](const QString &date, bool dateTime, bool relative) {
            const bool use24HourTime = session.brandConfig && session.brandConfig->use24HourTime;
            return app.dateTimeManager().formatCommonDate(use24HourTime, dateTime, relative, date);
        };
        return std::make_shared<IssueDetailsScreenServices>(IssueDetailsScreenServices{
            std::move(details), app.navigator(), app.toasts(), [&session] { return session.brandKey(); }, std::move(formatDate)});
    });
}
