#pragma once

#include "platform/runtime_permissions.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <QCoroTask>

#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <optional>

class Navigator;
class QObject;
class QUrl;
struct IssueAction;
struct IssueActionFlags;
struct IssueActionViewer;
struct QuickTransitionServices;
struct TransitionTarget;
namespace model {
class Issue;
}
class SharedPreferenceWrapper;
class UrlOpener;
class AIService;
class LumeqService;
struct LumeqServiceDeleter;
struct User;

/// App-wide operations: the running brand's store identifiers, the locale
/// code of the chosen language, translation with a fallback, the start-up
/// permissions, the device and comment helpers, the short settings sheet, and
/// the ways into the in-app web page and the customer app.
class CommonFunctions
{
public:
    /// The navigator name of the short settings sheet; the settings feature
    /// registers its view under it.
    static const QString simpleSettingsSheet;

    /// The navigator names of the in-app web page and of the customer app's offer.
    static const QString webViewScreen;
    static const QString switchToVantryScreen;

    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    /// The store identifiers of the brand: "android" (the package name) and
    /// "ios" (the App Store identifier). Brand keys are compared exactly; any
    /// other brand gets the main brand's pair.
    static QMap<QString, QString> getBrandId(const QString &brandKey);

    /// The locale code ("en_US", "de_DE", ...) for a stored language code;
    /// codes without one of their own, Arabic among them, give "en_US".
    static QString localeCodeOf(const QString &languageCode);
    /// The locale code of the stored language (else the brand's default, else English).
    static QCoro::Task<QString> getLanguageSelected(SharedPreferenceWrapper &preferences);

    /// The key's text, or `fallback` when the key has none or when `context`
    /// is none or no longer shown.
    static QString getTranslation(const QObject *context, const Translate &translate, const QString &fallback,
                                  const QString &key);

    /// Shows the short settings sheet as a bottom sheet with a drag handle
    /// and no title, on every window size; completes when it closes.
    static QCoro::Task<> showSimpleSettingsBottomsheet(Navigator &navigator);

    /// Asks for storage, then for notifications when their status is denied;
    /// completes when the requests are answered.
    static QCoro::Task<> requestMainPermissions(RuntimePermissions &permissions);

    /// Completes with false: no desktop is one.
    static QCoro::Task<bool> isHuaweiDevice();

    /// The comment as written: no signature is added.
    static QString getCommentWithSignature(const QString &comment);

    /// The seven statements that strip a documentation page's chrome: the
    /// header, the page-metadata banner, the breadcrumbs, the main part's left
    /// margin, the left splitter, the app banner and the second header.
    static QStringList documentationScripts();
    /// The maker's documentation site, a setting of the build.
    static QString documentationBaseUrl();

    /// Pushes the web page screen with a documentation page.
    static void navigateToDocumentation(Navigator &navigator, const QString &title, const QString &url,
                                        const QStringList &elementsToHideList = documentationScripts());
    /// Shows the web page screen in a modal sheet; an empty title shows no bar.
    /// Completes when the sheet closes.
    static QCoro::Task<> showWebView(Navigator &navigator, QString url, QString title,
                                     QStringList elementToHide = documentationScripts(), bool isDocumentation = true);

    /// Opens `link` in the customer app, or, when nothing can open it, pushes
    /// the screen that offers the app.
    static void switchToVantryDialog(Navigator &navigator, UrlOpener &opener, const QString &link);

    /// The account id at the end of a user's URL-decoded self link; empty for none.
    static QString accountIdOfSelf(const std::optional<QString> &self);

    /// The navigator name of the action sheet (issue actions and the list menus).
    static const QString issueActionsSheet;
    /// The navigator name of the board menu's popup on a wide window.
    static const QString boardMenuPopup;

    /// The entries of an issue's action sheet, in order, for where it was opened from.
    static QList<IssueAction> issueActions(const model::Issue &issue, const IssueActionFlags &flags,
                                           const IssueActionViewer &viewer, const Translate &translate);
    /// The entries whose title holds the trimmed text, both in lower case; all of them for none.
    static QList<IssueAction> filterActions(const QList<IssueAction> &actions, const QString &query);
    /// The board's three-dots entries: its QR code and its quick filters.
    static QList<IssueAction> boardMenuActions(const Translate &translate);
    /// A JQL list's three-dots entries: copy, share, QR code.
    static QList<IssueAction> issueListMenuActions(const Translate &translate);

    /// Shows the issue's action sheet with its search field; completes with
    /// {"result": action key}, or empty when it was dismissed.
    static QCoro::Task<QVariantMap> issueBottomSheetActions(Navigator &navigator, const model::Issue &issue,
                                                            IssueActionFlags flags, IssueActionViewer viewer,
                                                            Translate translate);
    /// The board's menu: a sheet on a phone; on a wide window a popup whose corner
    /// sits at `tap` (the window point that opened it); completes with
    /// {"result": key}, or empty when it was dismissed.
    static QCoro::Task<QVariantMap> boardThreeDotsHeader(Navigator &navigator, Translate translate, QPointF tap);
    /// A JQL list's menu, always a sheet.
    static QCoro::Task<QVariantMap> issueListThreeDotsHeader(Navigator &navigator, Translate translate);

    /// Moves the issue through its workflow from a picker of its transitions:
    /// completes with the new status in Jira's status shape and "result" (the
    /// answer's status code or the transition screen's result), or none when
    /// the picker closed without one. Only a 2xx "result" moved the issue.
    static QCoro::Task<std::optional<QVariantMap>> issueTransition(QuickTransitionServices &services,
                                                                   TransitionTarget target);

    /// The navigator name of the AI chat sheet about one issue.
    static const QString chatAIScreenName;
    /// Shows the AI chat about one issue in a sheet; `issue` holds "issueKey",
    /// "isServiceDesk", "description" and "issueData". The chat logs its
    /// opening from the details screen. Completes when the sheet closes.
    static QCoro::Task<QVariant> chatAIScreen(Navigator &navigator, QVariantMap issue);
    /// The sheet's arguments for an issue; `issueData` is the text of the
    /// fields record's JSON form (chatIssueData).
    static QVariantMap chatAIArguments(const QString &issueKey, bool isServiceDesk,
                                       const std::optional<QString> &description, const QString &issueData);
    /// A JSON value in plain map notation: {key: value, ...}, lists in square
    /// brackets, texts without quotes, null as "null".
    static QString chatIssueData(const boost::json::value &value);
    /// A connecting socket service for the account: "JIRA_URL" and its
    /// credentials go only to the AI service's wss:// endpoint.
    static std::unique_ptr<LumeqService, LumeqServiceDeleter> getWebSocket(const AIService &ai, const User &user);
    /// The AI socket's endpoint for a backend host setting; none when empty or not a host.
    static std::optional<QUrl> aiSocketEndpoint(const QString &host);
    /// The AI add-on's error view: "picture", "title", "message", "actionLabel".
    static QVariantMap getEmptyState(const Translate &translate, const QString &message);

    /// The "How to fix" action of an AI add-on failure: the add-on's
    /// marketplace listing for a refused request, else the documentation page
    /// for a missing API key or the general one.
    static void handleErrorActions(Navigator &navigator, UrlOpener &opener, const Translate &translate,
                                   const QString &error);

private:
    /// An empty hint shows no search field; `maxWidth` caps a sheet's width on a wide window.
    static QCoro::Task<QVariantMap> showActionSheet(Navigator &navigator, QList<IssueAction> actions, QString searchHint,
                                                    bool dialogOnTablet, std::optional<qreal> maxWidth = std::nullopt);
};
