// The ways from the app into web pages and into the customer app.
#include "app_util/common_functions.h"

#include "app_util/web_helpers.h"
#include "config_manager/brand_settings.h"
#include "core/navigation/navigator.h"
#include "platform/url_opener.h"

#include <QUrl>
#include <QVariant>

// One screen name serves both the pushed documentation page and the sheet of showWebView, so the
// two must keep their argument keys alike.
const QString CommonFunctions::webViewScreen = QStringLiteral("webView");
const QString CommonFunctions::switchToVantryScreen = QStringLiteral("switchToVantry");

// Each entry is a complete script of its own. A lookup that finds no element makes its statement
// throw, so joining them into one script would let the first missing element stop the rest. The
// indexes count from zero: [1] takes the second element of class "header".
QStringList CommonFunctions::documentationScripts()
{
    return {
        QStringLiteral("document.getElementById('header').style.display = 'none';"),
        QStringLiteral("document.getElementById('page-metadata-banner').style.display = 'none';"),
        QStringLiteral("document.getElementById('breadcrumb-section').style.display = 'none';"),
        QStringLiteral("document.getElementById('main').style.marginLeft = 0;"),
        QStringLiteral("document.getElementsByClassName('ia-splitter-left')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('app-banner')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('header')[1].style.display = 'none';"),
    };
}

// Callers append paths that begin with a slash, so the base has to end without one, as the literal
// here does.
QString CommonFunctions::documentationBaseUrl()
{
    return BrandSettings::value("DOCUMENTATION_URL", "https://docs.trelliq.invalid");
}

// Pushes a screen and returns at once, unlike showWebView, which opens a sheet and waits for it.
// The documentation flag is fixed to true here, while showWebView leaves it to its caller.
void CommonFunctions::navigateToDocumentation(Navigator &navigator, const QString &title, const QString &url,
                                              const QStringList &elementsToHideList)
{
    navigator.push(webViewScreen, {{QStringLiteral("url"), url},
                                   {QStringLiteral("title"), title},
                                   {QStringLiteral("isDocumentation"), true},
                                   {QStringLiteral("elementsToHideList"), elementsToHideList}});
}

// The texts are taken by value since they have to survive the wait. The task ends when the sheet
// closes, and its closing value is dropped.
QCoro::Task<> CommonFunctions::showWebView(Navigator &navigator, QString url, QString title, QStringList elementToHide,
                                           bool isDocumentation)
{
    SheetOptions options;
    // The web page has its own bar with the title.
    options.showTitleBar = false;
    options.padding = 0;
    const QVariantMap arguments{{QStringLiteral("url"), url},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("isDocumentation"), isDocumentation},
                                {QStringLiteral("elementsToHideList"), elementToHide}};
    co_await navigator.showDialogOrBottomSheet(webViewScreen, arguments, options);
}

// The in-app screen is the fallback, pushed only when the opener reports that it could not open
// the link. Tolerant parsing lets QUrl repair small mistakes in the link, such as unescaped
// blanks.
void CommonFunctions::switchToVantryDialog(Navigator &navigator, UrlOpener &opener, const QString &link)
{
    if (!opener.open(QUrl(link, QUrl::TolerantMode)))
        navigator.push(switchToVantryScreen);
}

// The error text is first sorted into one of three kinds. The marketplace kind goes to the URL
// opener; the other two stay in the app's web view and differ only in the path added to the
// documentation base.
void CommonFunctions::handleErrorActions(Navigator &navigator, UrlOpener &opener, const Translate &translate,
                                         const QString &error)
{
    const QString title = translate(QStringLiteral("howToFix"), QStringLiteral("How to fix"));
    // There is no default case, so compilers that check switches over enums can point here when a
    // kind is added.
    switch (WebHelpers::errorActionFor(error)) {
    case WebHelpers::ErrorAction::MarketplaceListing:
        opener.open(QUrl(BrandSettings::value(
            "AI_ADDON_MARKETPLACE_URL", "https://marketplace.trelliq.invalid/ai-add-on?hosting=cloud&tab=overview")));
        return;
    case WebHelpers::ErrorAction::MissingApiKeyPage:
        navigateToDocumentation(navigator, title, documentationBaseUrl() + QStringLiteral("/x/KQS2BQ"));
        return;
    case WebHelpers::ErrorAction::DocumentationPage:
        navigateToDocumentation(navigator, title, documentationBaseUrl() + QStringLiteral("/x/GwO2BQ"));
        return;
    }
}
