/*
 * Builds the JavaScript texts that strip a Jira page down to its content; nothing is run here, the
 * caller gets strings to send. The clean-up in pageScripts and the one in layout share one
 * selector list, and most texts pass through guarded, which wraps them in a function of their own
 * so that their variables stay out of the page's global scope.
 */
#include "screens/dashboard_screen/dashboard_page_scripts.h"

namespace dashboard_page_scripts {

namespace {

// Every script swallows its own failures: a page without an element is no error.
QString guarded(const QString &body)
{
    return QStringLiteral("(function() { try {\n") + body + QStringLiteral("\n} catch (e) {} })();");
}

// The flag on window keeps a second run in the same page from adding a second observer. While the
// document is still loading there may be no body to observe, so watch then waits for
// DOMContentLoaded. Attribute changes count too, because an element already in the page can become
// an alert later. Removing an alert reports no added nodes, so the observer does not set itself
// off again.
const QString alertWatch = QStringLiteral(R"JS((function() {
    if (window.__trelliqAlertWatch)
        return;
    window.__trelliqAlertWatch = true;
    function removeAlerts() {
        document.querySelectorAll('.atlaskit-portal-container div[role="alert"]').forEach(function(alert) {
            alert.remove();
            console.log('trelliq: removed an alert box');
        });
    }
    function watch() {
        console.log('trelliq: watching for alert boxes');
        removeAlerts();
        new MutationObserver(function(changes) {
            if (changes.some(function(change) { return change.addedNodes.length > 0 || change.type === 'attributes'; }))
                removeAlerts();
        }).observe(document.body, {childList: true, subtree: true, attributes: true});
    }
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', watch);
    else
        watch();
})();)JS");

// The text opens a JavaScript quote and leaves it open, so that a caller can append more
// selectors. Whoever uses it must add the closing quote and bracket, as pageScripts and layout do.
const QString frameSelectors = QStringLiteral(
    "'[role=\"banner\"], [data-testid=\"desktop-view-banner\"], .mobile-banner, .desktop-banner, .view-banner, "
    ".aui-page-header-inner, #aui-flag-container, #header, #navigation-app, #ak-jira-navigation");

} // namespace

// The third script also removes elements whose inline style holds "position: fixed" and whose top
// edge is at 0 in the window; one 40 pixels down stays. Its last statement reads offsetHeight to
// make the browser lay the page out at once.
QStringList pageScripts()
{
    return {
        QStringLiteral("document.getElementById('app-banner').style.display = 'none';"),
        guarded(QStringLiteral("window.alert = function() {};")),
        guarded(QStringLiteral("document.querySelectorAll(") + frameSelectors +
                QStringLiteral(", .dashboard-tabs, .sc-cqCuEk, .bJnnWo, .css-1q0uvyz')"
                               ".forEach(function(element) { element.remove(); });\n"
                               "document.body.style.margin = '0'; document.body.style.padding = '0';\n"
                               "var main = document.querySelector('main, #main-content, .main-content, #dashboard-content');\n"
                               "if (main) { main.style.margin = '0'; main.style.padding = '0'; }\n"
                               "document.querySelectorAll('[style*=\"position: fixed\"]').forEach(function(element) {\n"
                               "    if (element.getBoundingClientRect().top === 0) element.remove();\n"
                               "});\n"
                               "document.body.offsetHeight;")),
        alertWatch,
    };
}

QString clickDesktopSwitch()
{
    return guarded(QStringLiteral("var link = document.getElementById('switch-to-desktop-footer'); if (link) link.click();"));
}

// The mobile form adds a viewport tag only when the page has none, so an existing one is kept. The
// desktop form removes the first such tag, whether the page or an earlier mobile call put it
// there.
QString layout(bool mobile)
{
    const QString viewport = mobile
        ? QStringLiteral("if (!document.querySelector('meta[name=\"viewport\"]')) {\n"
                         "    var meta = document.createElement('meta'); meta.name = 'viewport';\n"
                         "    meta.content = 'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';\n"
                         "    document.head.appendChild(meta);\n"
                         "}\n")
        : QStringLiteral("var meta = document.querySelector('meta[name=\"viewport\"]'); if (meta) meta.remove();\n");
    // The next sibling and the height are read before the removal, as both are lost afterwards.
    // The sibling's top margin then shrinks by that height: a banner 56 pixels high above an
    // element with margin 10 gives -46px. A margin that is not a number counts as 0.
    return guarded(QStringLiteral("document.querySelectorAll(") + frameSelectors +
                   QStringLiteral("').forEach(function(element) {\n"
                                  "    var next = element.nextElementSibling; var height = element.offsetHeight;\n"
                                  "    element.remove();\n"
                                  "    if (next) {\n"
                                  "        var margin = parseFloat(getComputedStyle(next).marginTop);\n"
                                  "        next.style.marginTop = ((isNaN(margin) ? 0 : margin) - height) + 'px';\n"
                                  "    }\n"
                                  "});\n"
                                  "document.body.style.margin = '0'; document.body.style.padding = '0';\n"
                                  "var main = document.querySelector('main, #main-content, #dashboard-content, .main-content');\n"
                                  "if (main) { main.style.margin = '0'; main.style.padding = '0'; }\n") +
                   viewport + QStringLiteral("document.body.offsetHeight;"));
}

} // namespace dashboard_page_scripts
