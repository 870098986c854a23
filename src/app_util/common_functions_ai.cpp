// The ways into the AI chat about an issue.
#include "app_util/common_functions.h"

#include "app_util/web_helpers.h"
#include "core/navigation/navigator.h"
#include "local_data/records/user.h"
#include "model/json_reader.h"
#include "network/web_socket_manager/ai_service.h"

#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <boost/json.hpp>

const QString CommonFunctions::chatAIScreenName = QStringLiteral("chatWithAi");

// The map is the function's own copy, so the added entry does not reach the caller's. An
// "openedFrom" already in it is overwritten. The navigator's task is returned as it is, so the
// caller gets the raw closing value, not one reduced as for the action sheets.
QCoro::Task<QVariant> CommonFunctions::chatAIScreen(Navigator &navigator, QVariantMap issue)
{
    issue.insert(QStringLiteral("openedFrom"), QStringLiteral("Details Screen"));
    SheetOptions options;
    options.isScrollable = true;
    options.showTitleBar = false;
    options.padding = 0;
    return navigator.showDialogOrBottomSheet(chatAIScreenName, issue, options);
}

// An absent description keeps its key but holds an invalid variant, which lets a reader tell it
// from a description that is present and empty.
QVariantMap CommonFunctions::chatAIArguments(const QString &issueKey, bool isServiceDesk,
                                             const std::optional<QString> &description, const QString &issueData)
{
    return {{QStringLiteral("issueKey"), issueKey},
            {QStringLiteral("isServiceDesk"), isServiceDesk},
            {QStringLiteral("description"), description ? QVariant(*description) : QVariant()},
            {QStringLiteral("issueData"), issueData}};
}

// The caller owns the service, and it is released through its own deleter type, not a plain
// delete. User details that are absent go into the headers as empty strings.
std::unique_ptr<LumeqService, LumeqServiceDeleter> CommonFunctions::getWebSocket(const AIService &ai, const User &user)
{
    const HeaderMap headers = WebHelpers::aiSocketHeaders(user.baseUrl.value_or(QString()),
                                                          user.authenticationType.value_or(QString()),
                                                          user.authentication.value_or(QString()));
    return ai.create(headers);
}

// A host of nothing but blanks gives no endpoint; otherwise the blanks around it are dropped
// before the address is built.
std::optional<QUrl> CommonFunctions::aiSocketEndpoint(const QString &host)
{
    if (host.trimmed().isEmpty())
        return std::nullopt;
    return WebHelpers::aiSocketUrl(host.trimmed(), QStringLiteral("/getGptResponse"));
}

// The given message goes under "error", while "message" holds the fixed explanation. The action
// label uses the same translation key as the page title in handleErrorActions.
QVariantMap CommonFunctions::getEmptyState(const Translate &translate, const QString &message)
{
    return {{QStringLiteral("picture"), QStringLiteral("qrc:/Trelliq/ChatWithAi/assets/lumeq.png")},
            {QStringLiteral("title"), translate(QStringLiteral("lumeqError"), QStringLiteral("Lumeq Error"))},
            {QStringLiteral("message"),
             translate(QStringLiteral("lumeqErrorDescription"),
                       QStringLiteral("It seems like either the API key is missing or Lumeq is not enabled."))},
            {QStringLiteral("error"), message},
            {QStringLiteral("actionLabel"), translate(QStringLiteral("howToFix"), QStringLiteral("How to fix"))}};
}

// Walks the value recursively and writes a compact text, not JSON: member names get no quotes. An
// object whose member k holds an array with the texts a and b becomes "{k: [a, b]}". Empty
// containers give "{}" and "[]", and the depth of the recursion follows the nesting of the value.
QString CommonFunctions::chatIssueData(const boost::json::value &value)
{
    if (value.is_object()) {
        QStringList members;
        for (const auto &member : value.get_object())
            members << model::JsonReader::toQString(member.key()) + QStringLiteral(": ") + chatIssueData(member.value());
        return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList items;
        for (const boost::json::value &item : value.get_array())
            items << chatIssueData(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // Everything that is neither object nor array ends the recursion here, null included.
    return model::JsonReader::textForm(value);
}
