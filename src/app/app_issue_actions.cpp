/*
 * Registers what the quick actions on issues and the watchers, customer request and history
 * screens work with: blocs in the component scope, service bundles as lazy singletons in the
 * GetIt. Where a bundle refers to helper objects made just for it, both sit in one parts struct,
 * and the registered pointer keeps that whole struct alive. Texts, user and brand settings are
 * read through callbacks, so the long-lived bundles follow a change of language or account.
 */
#include "app/app_issue_actions.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/transition_picker.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/transitions/transitions_api_calls.h"
#include "platform/crash_reporter.h"
#include "platform/share_service.h"
#include "screens/customer_request_screen/customer_request_services.h"
#include "screens/issue_history_screen/issue_history_services.h"
#include "screens/issue_watchers_screen/issue_watchers_services.h"
#include "screens/issue_watchers_screen/watchers_bloc.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_bloc.h"
#include "screens/issues_list_screen/issue_card_actions.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The quick transition's calls and services, kept beside the action services that hand them out.
struct IssueActionParts
{
    // `transitions` is built from `calls`, which works because `calls` is declared first: members
    // are initialised in the order of their declaration, not of this list. Environment and base
    // URL are asked at the time of use.
    explicit IssueActionParts(AppServices &app)
        : calls(app.api())
        , transitions{calls,
                      app.navigator(),
                      app.toasts(),
                      [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
                      [&app] { return app.api().currentEnvironment() == EnvironmentType::cloud; },
                      [&app] { return app.api().currentBaseUrl(); }}
    {
    }

    TransitionsApiCalls calls;
    QuickTransitionServices transitions;
    // Declared last and so destroyed first, while the calls and transitions it hands out still
    // exist.
    std::unique_ptr<IssueActionServices> services;
};

// The history screen's services with the crash reporter they hand out.
struct HistoryParts
{
    // Stands before `services` so that it is destroyed after the bundle that was given it.
    LoggingCrashReporter crashes;
    std::unique_ptr<IssueHistoryServices> services;
};

} // namespace

void registerAppIssueActions(ComponentScope &scope, GetIt &services)
{
    // Fetched at once, unlike in the lazy factories below, so AppServices has to be registered
    // before this call.
    AppServices &app = *services.get<AppServices>();
    scope.add<AssigneesBloc>([&app] { return makeBloc<AssigneesBloc>(app.api()); });
    scope.add<WatchersBloc>([&app] { return makeBloc<WatchersBloc>(app.api()); });
}

void registerIssueActionServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<IssueActionServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<IssueActionParts>(app);
        // Refers to the member inside the heap object, whose address stays fixed. Capturing
        // `parts` in the callback instead would make the object own itself and keep it from being
        // freed.
        QuickTransitionServices &transitions = parts->transitions;
        // ShareService is resolved while the bundle is built, so it must be registered before the
        // actions are first requested. The blocs and the attachment sheet are looked up only when
        // their callbacks run.
        parts->services = std::make_unique<IssueActionServices>(IssueActionServices{
            app.api(), app.navigator(), app.toasts(), app.dialogs(), *services.get<ShareService>(), app.clock(),
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            [&app] { return app.session.currentUser; },
            [&app] { return app.session.brandConfig && app.session.brandConfig->showTempo; },
            [&components]() -> AssigneesBloc & { return components.get<AssigneesBloc>(); },
            [](const QString &text) {
                // Without a clipboard the copy is skipped and the user gets no message from here.
                if (QClipboard *clipboard = QGuiApplication::clipboard())
                    clipboard->setText(text);
            },
            [&transitions]() -> QuickTransitionServices & { return transitions; },
            [&services](QString issueKey, QStringList files) {
                // Key and files are moved on to the sheet opener, whose task is returned so that
                // the caller can await the upload.
                return services.get<AttachmentSheetOpener>()->uploadToIssue(std::move(issueKey), std::move(files));
            }});
        // Points at the bundle but counts as an owner of `parts`; a pointer to the bundle alone
        // would leave the quick transition's services without an owner.
        return std::shared_ptr<IssueActionServices>(parts, parts->services.get());
    });
    services.registerLazySingleton<IssueWatchersServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        // No parts struct is needed here, as the bundle refers only to objects that the app and
        // the component scope keep.
        return std::make_shared<IssueWatchersServices>(IssueWatchersServices{
            [&components]() -> WatchersBloc & { return components.get<WatchersBloc>(); }, app.clock(), app.toasts(),
            app.navigator(), [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    services.registerLazySingleton<CustomerRequestServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<CustomerRequestServices>(CustomerRequestServices{
            app.api(), app.navigator(), [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    services.registerLazySingleton<IssueHistoryServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        // The parts come first because the bundle is given the crash reporter inside them.
        auto parts = std::make_shared<HistoryParts>();
        parts->services = std::make_unique<IssueHistoryServices>(IssueHistoryServices{
            app.api(), app.clock(), parts->crashes, app.analytics(),
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
        // Shares ownership of `parts` as the issue actions do, here to keep the crash reporter
        // alive with the history services.
        return std::shared_ptr<IssueHistoryServices>(parts, parts->services.get());
    });
}
