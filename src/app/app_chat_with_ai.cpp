#include "app/app_chat_with_ai.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"
#include "network/web_socket_manager/ai_service.h"
#include "platform/url_opener.h"
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"
#include "theme_manager/theme_manager.h"

#include <boost/json.hpp>

namespace {

// What the chat's services are made over, kept for the process.
struct ChatWithAiParts
{
    ChatWithAiParts(AppServices &app)
        : servlet(app.api())
        , comments(app.api(), [] { return QString(); })
        , issues(app.api())
        , ai(app.clock(), CommonFunctions::aiSocketEndpoint(BrandSettings::aiBackendHost()))
    {
    }

    AiIssueDetailsChatApiCalls servlet;
    CommentsApiCalls comments;
    IssuesApiCalls issues;
    AIService ai;
};

QString chatText(AppServices &app, const char *key, const char *english)
{
    return app.texts().text(QString::fromLatin1(key), QString::fromLatin1(english));
}

// The writes keep the parts they go through.
ChatIssueWrites chatWrites(AppServices &app, const std::shared_ptr<ChatWithAiParts> &parts)
{
    ChatIssueWrites writes;
    writes.addComment = [&app, parts](QString issueKey, QString body, bool internal) -> QCoro::Task<bool> {
        const std::optional<bool> flag = internal;
        const QString caller = QStringLiteral("ChatWithAiBloc");
        const auto added = co_await parts->comments.addAComment(flag, issueKey, body, caller);
        if (!added)
            app.toasts().show(chatText(app, "somethingWentWrong", "Something went wrong"), Toasts::Kind::Error);
        co_return added.has_value();
    };
    writes.updateDescription = [&app, parts](QString issueKey, QString description) -> QCoro::Task<bool> {
        boost::json::object fields;
        const QByteArray text = description.toUtf8();
        fields["description"] = boost::json::string(std::string_view(text.constData(), std::size_t(text.size())));
        boost::json::object body{{"fields", std::move(fields)}};
        std::optional<int> saved;
        try {
            const QString caller = QStringLiteral("ChatWithAiBloc");
            saved = co_await parts->issues.updateIssue(issueKey, std::move(body), caller);
        } catch (const std::exception &error) {
            app.toasts().show(QString::fromUtf8(error.what()), Toasts::Kind::Error);
            co_return false;
        }
        co_return saved.has_value();
    };
    writes.commentAdded = [&app] {
        Toasts::Options options;
        options.length = Toasts::Length::Long;
        options.textColor = Qt::white;
        options.backgroundColor = app.themeManager().getColor(ColorKey::SecondaryText);
        app.toasts().show(chatText(app, "commentAddedSuccessfully", "Comment added successfully"), options);
    };
    return writes;
}

} // namespace

void registerChatWithAiServices(GetIt &services, ComponentScope &components)
{
    AppServices &app = *services.get<AppServices>();
    auto parts = std::make_shared<ChatWithAiParts>(app);
    const auto chat = [&app, parts] {
        return ChatWithAiServices{[&app] { return app.session.currentUser; }, parts->servlet, app.preferences(),
                                  app.analytics(), chatWrites(app, parts)};
    };
    services.registerLazySingleton<ChatWithAiScreenServices>([&services, &app, parts, chat] {
        return std::make_shared<ChatWithAiScreenServices>(ChatWithAiScreenServices{
            chat(),
            [&app, parts]() -> LumeqServicePtr {
                if (!app.session.currentUser)
                    return {};
                return CommonFunctions::getWebSocket(parts->ai, *app.session.currentUser);
            },
            app.navigator(), app.toasts(), app.dialogs(), *services.get<UrlOpener>(),
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            BrandSettings::aiHelpPageUrl()});
    });
    components.add<ChatWithAiBloc>([chat] { return makeBloc<ChatWithAiBloc>(chat(), QString()); });
}
