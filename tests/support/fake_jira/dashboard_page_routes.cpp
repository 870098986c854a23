/*
 * Answers two web addresses with small HTML dashboard pages, built by one shared function so that
 * both carry the same element ids. The request's cookies choose the mobile or desktop form, and
 * its address gives the dashboard's id. Both routes are open to anonymous visitors, so the second
 * looks up the caller itself and redirects a visitor without a name before it builds a page.
 */
#include "support/fake_jira/dashboard_page_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <QUrlQuery>

namespace fake_jira {

namespace {

bool mobileForm(const RecordedRequest &request)
{
    // A Cookie header parts its pairs with "; ", so each piece is trimmed and then compared whole.
    // The value "true", a missing cookie and an empty header all give the desktop form.
    for (const QByteArray &cookie : request.header("Cookie").split(';')) {
        if (cookie.trimmed() == "jira.mobile.desktop.switch=false")
            return true;
    }
    return false;
}

QByteArray dashboardPage(const QString &id, bool mobile, const QString &foreignLink)
{
    const QString form = mobile ? QStringLiteral("mobile") : QStringLiteral("desktop");
    // The id comes from the request and the foreign link from the installing test. Both are
    // escaped, since a plain quote in the link would end the href attribute it stands in.
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><title>Dashboard %1 - %2</title></head><body class=\"%2\">"
        "<div id=\"app-banner\">Get the app</div>"
        "<header id=\"header\" role=\"banner\">Jira</header>"
        "<div class=\"mobile-banner\">Try the mobile site</div>"
        "<div class=\"atlaskit-portal-container\"><div role=\"alert\" id=\"alertBox\">Something changed</div></div>"
        "<div id=\"fixedBar\" style=\"position: fixed; top: 0px; left: 0px; height: 10px\">bar</div>"
        "<main id=\"dashboard-content\"><h1 id=\"dashboardName\">Dashboard %1</h1>"
        "<p><a id=\"issueLink\" href=\"/browse/TRL-1\">TRL-1</a></p>"
        "<p><a id=\"jqlLink\" href=\"/issues/?jql=project%20%3D%20TRL\">Open issues</a></p>"
        "<p><a id=\"projectLink\" href=\"/browse/TRL\">TRL</a></p>"
        "<p><a id=\"foreignLink\" href=\"%3\">Elsewhere</a></p>")
                       .arg(id.toHtmlEscaped(), form, foreignLink.toHtmlEscaped());
    if (mobile)
        html += QStringLiteral("<a id=\"switch-to-desktop-footer\" href=\"#desktop\">Desktop version</a>");
    html += QStringLiteral("</main></body></html>");
    return html.toUtf8();
}

} // namespace

void DashboardPageRoutes::install(FakeJira &jira, const QString &foreignLink)
{
    // The handler runs after install has returned and keeps a plain pointer, so the site must
    // still exist whenever the route answers.
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/jira/dashboards/{id}"),
               [foreignLink](const RecordedRequest &request, const RouteParams &params) {
                   return FakeResponse::html(dashboardPage(params.value(QStringLiteral("id")), mobileForm(request), foreignLink));
               },
               FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/secure/Dashboard.jspa"),
               [site, foreignLink](const RecordedRequest &request, const RouteParams &) {
                   if (site->callerName(request).isEmpty()) {
                       QUrlQuery destination;
                       destination.addQueryItem(QStringLiteral("os_destination"), request.path);
                       return FakeResponse::html("", 302).withHeader(
                           "Location", "/login.jsp?" + destination.toString(QUrl::FullyEncoded).toUtf8());
                   }
                   // Without an id, or with an empty one, the page is the system dashboard, which
                   // has no mobile form and no links.
                   const QString id = request.queryValue(QStringLiteral("selectPageId"));
                   FakeResponse page = FakeResponse::html(
                       id.isEmpty() ? QByteArray("<!DOCTYPE html><html><head><title>System Dashboard - Jira</title></head>"
                                                 "<body id=\"jira\"><h1>System Dashboard</h1></body></html>")
                                    : dashboardPage(id, mobileForm(request), foreignLink));
                   // Signed in by the header, the page goes on with the session's cookie.
                   if (!request.header("Authorization").isEmpty())
                       page.withHeader("Set-Cookie", "JSESSIONID=" + site->login().sessionId.toUtf8() + "; Path=/; HttpOnly");
                   return page;
               },
               FakeJira::Access::Anonymous);
}

} // namespace fake_jira
