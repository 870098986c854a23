/*
 * Connects to the store's signals before asking it to load all cookies, so the cookies reported in
 * answer reach this jar like later additions and removals.
 */
#include "core_widgets/web_engine/web_cookie_jar.h"

#include <QWebEngineCookieStore>

WebCookieJar::WebCookieJar(QWebEngineCookieStore &store, QObject *parent)
    : QNetworkCookieJar(parent)
{
    connect(&store, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie &cookie) { insertCookie(cookie); });
    connect(&store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie &cookie) { deleteCookie(cookie); });
    store.loadAllCookies();
}
