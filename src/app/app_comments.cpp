#include "app/app_comments.h"

#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/date_time_manager/relative_time_phrase.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "app_util/attachment_download.h"
#include "app_util/support_mail.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "network/app_service/api_service.h"
#include "network/common/auth_headers.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "screens/comments_screen/composer_tool_services.h"
#include "screens/comments_screen/bloc/assignee_bloc.h"
#include "screens/comments_screen/bloc/canned_bloc.h"
#include "screens/comments_screen/bloc/comments_bloc.h"
#include "screens/comments_screen/bloc/visibility_bloc.h"

void registerAppComments(ComponentScope &scope, GetIt &services)
{
    AppServices &app = *services.get<AppServices>();
    scope.add<CommentsBloc>([&app] {
        return makeBloc<CommentsBloc>(CommentsServices{
            app.api(), app.toasts(), app.analytics(), [&app] { return app.session.currentUser; },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    scope.add<VisibilityBloc>([&app] { return makeBloc<VisibilityBloc>(app.api()); });
    scope.add<CannedBloc>([&app] {
        return makeBloc<CannedBloc>(app.api(), [&app] {
            return app.session.currentUser ? app.session.currentUser->baseUrl.value_or(QString()) : QString();
        });
    });
    scope.add<AssigneeBloc>([&app] { return makeBloc<AssigneeBloc>(app.api(), app.clock()); });
}

void registerCommentsScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<CommentsScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<CommentsScreenServices>(CommentsScreenServices{
            [&components]() -> CommentsBloc & { return components.get<CommentsBloc>(); },
            [&components]() -> VisibilityBloc & { return components.get<VisibilityBloc>(); },
            [&components]() -> AssigneeBloc & { return components.get<AssigneeBloc>(); }, app.navigator(), app.dialogs(),
            app.toasts(), app.analytics(), *services.get<AttachmentDownload>(),
            [&app] { return app.api().currentBaseUrl(); },
            [&app] { return AuthHeaders::createAuthHeader(app.api().currentAccount()); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            [&app](const QDateTime &moment) {
                return relativeTimePhrase(app.clock().nowMs() - moment.toMSecsSinceEpoch(),
                                          app.dateTimeManager().relativeDateLocale());
            },
            [&app] { return app.session.currentUser && app.session.currentUser->isCloud; }});
    });
    services.registerLazySingleton<ComposerToolServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ComposerToolServices>(ComposerToolServices{
            [&components]() -> CannedBloc & { return components.get<CannedBloc>(); }, *services.get<AttachmentSheetOpener>(),
            app.navigator(), app.clock(), [&services] { return services.get<SupportMail>()->getAppInfoForComment(); },
            [&app] { return app.session.currentUser && app.session.currentUser->isCloud; },
            [&app] { return app.api().currentBaseUrl(); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
}
