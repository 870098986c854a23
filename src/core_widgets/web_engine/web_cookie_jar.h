#pragma once

#include <QNetworkCookieJar>

class QWebEngineCookieStore;

/// A readable copy of a web profile's cookies: the profile reports each
/// cookie it sets or drops, and this answers which of them an address gets.
class WebCookieJar final : public QNetworkCookieJar
{
public:
    explicit WebCookieJar(QWebEngineCookieStore &store, QObject *parent = nullptr);
};
