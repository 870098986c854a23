/*
 * Registers four lazy singletons with the container: the services of the issue details, insight
 * details, Jira form and add-event screens. Nothing is built at registration; each factory runs on
 * the first request and fetches AppServices from the container at that point. Values that can
 * change while the app runs, such as the signed-in user and the translated texts, go in as
 * closures that look them up on each call. The insight services are made from the details
 * services, so a first request for the former builds the latter too.
 */
#include "app/app_issue_details.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_accounts.h"
#include "app/app_field_views.h"
#include "app/app_services.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "core/injections/get_it.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "platform/file_opener.h"
#include "screens/inisght_details_screen/insight_details_services.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/view/add_event/add_event_services.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"
#include "screens/issue_details_screen/view/issue_fields/date_field_views.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The details' services with what the remote-link comment's editor talks to.
struct DetailsParts
{
    // Member order matters: searches has to be complete before forForm makes commentField over it.
    // On destruction services goes first, then commentField, then searches, so nothing outlives
    // what it refers to.
    DetailsParts(AppServices &app, const AppFieldViews &fieldViews)
        : searches(app.api(), QStringLiteral("RemoteLinkScreen"))
        , commentField(fieldViews.forForm(searches, nullptr, [](FieldSheet, bool) {}))
    {
    }

    ApiSearchCalls searches;
    FieldViewServices commentField;
    std::unique_ptr<IssueDetailsScreenServices> services;
};

} // namespace

void registerIssueDetailsServices(GetIt &services)
{
    // The factories and their closures hold plain references to the container and to AppServices,
    // so both must outlive the singletons registered here.
    services.registerLazySingleton<IssueDetailsScreenServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        // Kept by reference, so the user and brand key closures follow a change of account. The
        // servlet path is different: it is read once, when this factory runs, and a missing brand
        // config at that moment selects the default path.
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
        // The hour format is also settled once, as a plain bool: no brand config gives false, the
        // same as a config with use24HourTime off.
        auto formatDate = date_field_views::formatterOf(app.dateTimeManager(),
                                                        session.brandConfig && session.brandConfig->use24HourTime);
        auto parts = std::make_shared<DetailsParts>(app, AppFieldViews::in(services));
        // A bare reference into parts, because the closure that uses it is stored inside
        // parts->services. Capturing the shared pointer there would make parts own itself, and it
        // would never be freed.
        FieldViewServices &commentField = parts->commentField;
        parts->services = std::make_unique<IssueDetailsScreenServices>(IssueDetailsScreenServices{
            std::move(details), app.navigator(), app.toasts(), [&session] { return session.brandKey(); }, std::move(formatDate),
            assetOriginsFromSettings(), [&app] { app.analytics().logEvent(AnalyticsEventKey::attachmentFab); },
            // The editor takes the window's current form: in the field beside a wide window, a page on a phone.
            [&commentField, &app]() -> FieldViewServices & {
                // Every caller gets the same object, so the flag is set again on each call: after
                // a window shrinks from wide to narrow, the next editor opened sees false.
                commentField.wideLayout = app.navigator().isDesktopOrTablet();
                return commentField;
            }});
        // The returned pointer points at the services but shares ownership of parts, which keeps
        // searches and commentField alive as long as the container holds the singleton.
        return std::shared_ptr<IssueDetailsScreenServices>(parts, parts->services.get());
    });
    services.registerLazySingleton<InsightDetailsServices>([&services] {
        return std::make_shared<InsightDetailsServices>(
            InsightDetailsServices{*services.get<IssueDetailsScreenServices>(), services.get<AppServices>()->analytics()});
    });
    // The gateway setting and its default are the same as in the details services above; change
    // the two together. The cache path may be empty, which is what Qt returns when it can't
    // determine the location.
    services.registerLazySingleton<JiraFormServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        const AppSession &session = app.session;
        return std::make_shared<JiraFormServices>(JiraFormServices{
            app.api(), app.navigator(), app.toasts(), app.dialogs(), *services.get<FileOpener>(), app.clock(),
            BrandSettings::value("FORMS_GATEWAY_URL", "https://api.atlassian.com"),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation), [&session] { return session.currentUser; },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    // QDir::filePath only joins the names: it neither checks for nor creates the events folder.
    services.registerLazySingleton<AddEventServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<AddEventServices>(AddEventServices{
            app.toasts(), *services.get<FileOpener>(), app.preferences(), app.clock(),
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            [&app] { app.analytics().logEvent(AnalyticsEventKey::addEventPage); },
            QDir(MobileDirectoriesType::documentsPath()).filePath(QStringLiteral("events"))});
    });
}
