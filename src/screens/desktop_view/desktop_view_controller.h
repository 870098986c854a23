#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct DesktopViewServices;

/// The rules of the desktop view of a Jira page: what it records as it
/// opens, the scripts that hide Jira's own frame, what system back does and
/// the entries of its menu.
class DesktopViewController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QStringList scripts READ hideScripts CONSTANT)

public:
    /// The view finds its services in its engine's scope.
    explicit DesktopViewController(QObject *parent = nullptr);
    explicit DesktopViewController(DesktopViewServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    /// The screen is open: records the page as the account's home-page
    /// item and asks the site for its desktop pages.
    void componentComplete() override;

    /// The scripts that hide Jira's header, footer and navigation; each
    /// runs on its own, so a missing element stops none of the others.
    static QStringList hideScripts();

    /// Whether system back closes the screen (else the page goes back one
    /// step): the page must be ready, able to go back and away from the start.
    Q_INVOKABLE bool backCloses(bool ready, bool canGoBack, const QUrl &current) const;
    /// The menu's entries: maps of "key" (also its text key), "fallback" (its
    /// English text) and "colorKey" (the theme colour it is drawn in).
    Q_INVOKABLE QVariantList menuEntries(bool canGoBack, bool canGoForward) const;
    /// Hands the page's address to the share sheet as a link; before the page
    /// has told its address, the address it was opened with.
    Q_INVOKABLE void share(const QUrl &address) const;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString url() const { return m_url; }
    void setUrl(const QString &url);

Q_SIGNALS:
    void changed();

private:
    void opened();

    DesktopViewServices *m_services = nullptr;
    QString m_title;
    QString m_url;
    OwnedTasks m_tasks;
};
