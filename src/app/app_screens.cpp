/*
 * Fills the navigator's table from screen names to QML views, with the properties some views start
 * with. A few screens are named here directly; the rest are added by the feature modules, which
 * all receive the same navigator. A last pass gathers the names that the home shell, the issue
 * actions, the project tabs and the tempo screens expect to open, and gives the placeholder view
 * to those still unknown. That pass depends on order: it has to come after every feature's
 * registration.
 */
#include "app/app_screens.h"

#include "app/app_session.h"
#include "app_util/views/common_sheets.h"
#include "core/navigation/navigator.h"
#include "screens/accounts/accounts_screens.h"
#include "screens/asset_management/asset_management_screens.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screens.h"
#include "screens/calendar/calendar_screens.h"
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_screens.h"
#include "screens/comments_screen/comments_screens.h"
#include "screens/components/components_screens.h"
#include "screens/edit_screen/edit_screens.h"
#include "screens/create_screen/create_screens.h"
#include "screens/customer_request_screen/customer_request_screens.h"
#include "screens/desktop_view/desktop_view_screens.h"
#include "screens/home_screen/home_screens.h"
#include "screens/inisght_details_screen/inisght_details_screens.h"
#include "screens/asset_management/asset_browse_screens.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_history_screen/issue_history_screens.h"
#include "screens/issue_link_screen/issue_link_screens.h"
#include "screens/issue_picker/issue_picker_screens.h"
#include "screens/issue_watchers_screen/issue_watchers_screens.h"
#include "screens/log_work_screen/log_work_screens.h"
#include "screens/log_work_history_screen/log_work_history_screens.h"
#include "screens/issues_list_screen/issue_card_actions.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/jira_product_discovery_screen/jpd_screens.h"
#include "screens/notification_screen/notification_screens.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "screens/advance_search_screen/advance_search_screens.h"
#include "screens/board_screen/board_screens.h"
#include "screens/dashboard_list_screen/dashboard_list_screens.h"
#include "screens/dashboard_screen/dashboard_screens.h"
#include "screens/filter_screen/filter_screens.h"
#include "screens/board_screen/backlog_boards/backlog_screens.h"
#include "screens/projects_list_screen/projects_list_screens.h"
#include "screens/board_list_screen/board_list_screens.h"
#include "screens/qr_scanner/qr_scanner_screens.h"
#include "screens/releases/releases_screens.h"
#include "screens/reports/reports_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/share_screen/share_screens.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "screens/login/login_screens.h"
#include "screens/settings_screen/settings_screens.h"
#include "screens/settings_screen/view/settings_view_screens.h"
#include "screens/shake_screen/shake_screens.h"
#include "screens/transition_screen/transition_screens.h"

#include <QUrl>

// One view stands in for many screens; the registrations below tell the copies apart by passing
// each its own `screenName`. The path is a Qt resource built into the program, so no file on disk
// is looked up.
QUrl placeholderScreenSource()
{
    return QUrl(QStringLiteral("qrc:/Trelliq/App/qml/PlaceholderScreen.qml"));
}

// The session is read during this call only. The app name handed to the splash and welcome views
// is the one known at that moment, so `AppServices::checkApp`, which stores the brand record in
// the session, has to come first if the name is to appear.
void registerAppScreens(Navigator &navigator, const AppSession &session)
{
    // The brand record may be absent, so it is tested before its name is read; the view then gets
    // an empty `appName` instead of the call dereferencing null.
    navigator.registerScreen(QStringLiteral("splash"), QUrl(QStringLiteral("qrc:/Trelliq/SplashScreen/SplashScreen.qml")),
                             {{QStringLiteral("appName"), session.brandConfig ? session.brandConfig->appName : QString()}});

    // This view is registered with no starting properties, as it needs neither the brand nor its
    // own name.
    navigator.registerScreen(QStringLiteral("empty"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));

    const QUrl placeholder = placeholderScreenSource();
    // The welcome view gets the brand name under the same rule as the splash view: empty without a
    // brand record.
    navigator.registerScreen(QStringLiteral("welcome"), QUrl(QStringLiteral("qrc:/Trelliq/WelcomeScreen/qml/WelcomeScreen.qml")),
                             {{QStringLiteral("appName"), session.brandConfig ? session.brandConfig->appName : QString()}});
    // Both sign-in names lead to the placeholder from the start. They are registered directly
    // rather than through the `awaited` list, so they exist whether or not another module lists
    // them.
    for (const QString &name : {QStringLiteral("ssoRelogin"), QStringLiteral("ssoLogin")})
        navigator.registerScreen(name, placeholder, {{QStringLiteral("screenName"), name}});
    // From here to the end of the block each feature adds its own names. A new feature's call
    // belongs in this block: placed after the loop at the end, its names could already have been
    // given the placeholder.
    registerLoginScreens(navigator);
    registerAccountsScreens(navigator);
    registerIssueDetailsScreens(navigator);
    registerCommentsScreens(navigator);
    issue_list_screens::registerScreens(navigator);
    registerSettingsScreens(navigator);
    registerSettingsViewScreens(navigator);
    shake_screens::registerScreens(navigator);
    WebEngineServices::registerScreens(navigator);
    desktop_view_screens::registerScreens(navigator);
    registerHomeScreens(navigator);
    registerNotificationScreens(navigator);
    qr_scanner_screens::registerScreens(navigator);
    share_screens::registerScreens(navigator);
    CommonSheets::registerScreens(navigator);
    issue_history_screens::registerScreens(navigator);
    issue_watchers_screens::registerScreens(navigator);
    log_work_screens::registerScreens(navigator);
    log_work_history_screens::registerScreens(navigator);
    transition_screens::registerScreens(navigator);
    edit_screens::registerScreens(navigator);
    registerChatWithAiScreens(navigator);
    issue_link_screens::registerScreens(navigator);
    issue_picker_screens::registerScreens(navigator);
    create_screens::registerScreens(navigator);
    customer_request_screens::registerScreens(navigator);
    projects_list_screens::registerScreens(navigator);
    board_list_screens::registerScreens(navigator);
    filter_screens::registerScreens(navigator);
    dashboard_list_screens::registerScreens(navigator);
    dashboard_screens::registerScreens(navigator);
    backlog_screens::registerScreens(navigator);
    advance_search_screens::registerScreens(navigator);
    // The project module takes part twice: it registers its screens here, and further down
    // `tabBodyScreens` lists the names its tabs open, which other modules may have registered.
    project_screens::registerScreens(navigator);
    board_screens::registerScreens(navigator);
    cloud_issue_list_screens::registerScreens(navigator);
    calendar_screens::registerScreens(navigator);
    releases_screens::registerScreens(navigator);
    components_screens::registerScreens(navigator);
    reports_screens::registerScreens(navigator);
    // The tempo module also works in two steps: its own screens here, then through `awaited` the
    // names it expects to find.
    tempo_screens::registerScreens(navigator);
    inisght_details_screens::registerScreens(navigator);
    asset_management_screens::registerScreens(navigator);
    jpd_screens::registerScreens(navigator);
    asset_browse_screens::registerScreens(navigator);
    // The shell and the issue actions open these by name; each holds a placeholder until its feature registers it.
    QStringList awaited = HomeShellScreens::opened();
    // The lists are simply joined, so a name may occur more than once.
    awaited << issue_action_screens::awaited() << project_screens::tabBodyScreens();
    awaited << tempo_screens::awaited();
    // Testing each name just before registering it keeps a feature's real view from being
    // replaced. It also deals with duplicates: if two lists hold the same missing name, the first
    // pass registers the placeholder and the second finds the name taken and skips it.
    for (const QString &name : awaited)
        if (!navigator.hasScreen(name))
            navigator.registerScreen(name, placeholder, {{QStringLiteral("screenName"), name}});
}
