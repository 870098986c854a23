#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The rules of the full-page web screen: when the page scripts run, the
/// loader, the documentation side menu, and the Tempo token page's detour to
/// the Atlassian login. The view reports the page's events and carries out
/// the loads and scripts this asks for.
class WebViewScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QStringList elementsToHideList READ elementsToHideList WRITE setElementsToHideList NOTIFY changed)
    /// The first load carries the account's header when it is to the account's own site.
    Q_PROPERTY(bool withAuthHeader READ withAuthHeader WRITE setWithAuthHeader NOTIFY changed)
    Q_PROPERTY(bool isDocumentation READ isDocumentation WRITE setIsDocumentation NOTIFY changed)
    /// The Atlassian account login page ("/login", query key "continue").
    Q_PROPERTY(QUrl atlassianLoginUrl READ atlassianLoginUrl WRITE setAtlassianLoginUrl NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSideMenuShown READ isSideMenuShown NOTIFY changed)
    Q_PROPERTY(bool showsSideMenuButton READ showsSideMenuButton NOTIFY changed)
    Q_PROPERTY(QString userAgent READ userAgent CONSTANT)

public:
    static constexpr auto kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                       "Chrome/58.0.3029.110 Safari/537.3";
    static constexpr auto kTempoTokenPage =
        "/plugins/servlet/ac/io.tempo.jira/tempo-app#!/configuration/api-integration";

    explicit WebViewScreenController(QObject *parent = nullptr);

    /// "name=value; " for each cookie, in order.
    static QString cookiesToString(const QList<QNetworkCookie> &cookies);
    /// The login page continuing to the address, the address percent-encoded.
    static QUrl loginContinuingTo(const QUrl &loginUrl, const QString &url);

    /// The page view exists.
    Q_INVOKABLE void viewCreated();
    Q_INVOKABLE void loadStarted();
    /// Whole percentages.
    Q_INVOKABLE void progressChanged(int percent);
    /// A load stopped at `stoppedUrl`; `cookieText` joins the cookies the
    /// store holds for `url` (read only for the Tempo token page).
    Q_INVOKABLE void loadStopped(const QUrl &stoppedUrl, const QString &cookieText);
    Q_INVOKABLE void sideMenuPressed();
    /// Pull to refresh: the current address again, without headers.
    Q_INVOKABLE void refresh(const QUrl &currentUrl);
    /// The screen closed: later events load and run nothing.
    Q_INVOKABLE void detach();

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QStringList elementsToHideList() const { return m_scripts; }
    void setElementsToHideList(const QStringList &scripts);
    bool withAuthHeader() const { return m_withAuthHeader; }
    void setWithAuthHeader(bool with);
    bool isDocumentation() const { return m_documentation; }
    void setIsDocumentation(bool documentation);
    QUrl atlassianLoginUrl() const { return m_loginUrl; }
    void setAtlassianLoginUrl(const QUrl &url);
    bool isLoading() const { return m_loading; }
    bool isSideMenuShown() const { return m_sideMenuShown; }
    bool showsSideMenuButton() const { return m_documentation && !m_loading; }
    QString cookieText() const { return m_cookieText; }
    QString userAgent() const { return QLatin1String(kUserAgent); }

Q_SIGNALS:
    void changed();
    /// Run each script in the page, in order, each after the one before.
    void runScripts(const QStringList &scripts);
    /// Load the address; `withHeaders`: the first load, which may carry the
    /// account's header on its own site.
    void load(const QUrl &url, bool withHeaders);

private:
    void setLoading(bool loading);
    void hideElements();

    QString m_url;
    QStringList m_scripts;
    QUrl m_loginUrl;
    QString m_cookieText;
    bool m_documentation = false;
    bool m_withAuthHeader = false;
    bool m_loading = true;
    bool m_sideMenuShown = false;
    bool m_hasView = false;
};
