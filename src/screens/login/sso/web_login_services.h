#pragma once

#include <QString>

class ApiService;
class CertificatesManager;
class Clock;
class Dialogs;
class LoginAccounts;
class LoginGate;
class Navigator;
class UrlOpener;

/// What each single-sign-on screen needs of the app, registered once in the
/// service scope.
struct WebLoginServices
{
    LoginAccounts &accounts;
    LoginGate &gate;
    CertificatesManager &certificates;
    ApiService &api;
    Clock &clock;
    Navigator &navigator;
    Dialogs &dialogs;
    /// Jira's remember-me cookie value; empty unless the deployment sets one.
    QString rememberMeCookieValue;
    /// Opens the customer app for a service-desk customer.
    UrlOpener &urls;
};
