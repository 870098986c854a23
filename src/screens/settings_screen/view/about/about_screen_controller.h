#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct SettingsViewServices;

/// The about page: the installed version (empty until the page has shown its
/// first frame), the documentation links and the footer. Logs the page's
/// analytics event each time it is built.
class AboutScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Set when the page stands in the settings tab's detail pane.
    Q_PROPERTY(bool isTablet MEMBER m_isTablet NOTIFY isTabletChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    /// The links as {key, english} maps, in display order.
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    /// "© <year> <maker>", the year of the app's clock.
    Q_PROPERTY(QString footer READ footer CONSTANT)
public:
    explicit AboutScreenController(QObject *parent = nullptr);

    /// Finds the pages' services of the engine's scope, before any binding reads the controller.
    void classBegin() override;
    void componentComplete() override;

    QString version() const { return m_version; }
    QVariantList links() const;
    QString footer() const;

    /// Reads the version name, without the build number.
    Q_INVOKABLE void readVersion();
    /// Opens the link's page in the in-app web view under the link's text:
    /// the text's page, or with `row` the page of the rest of the row.
    Q_INVOKABLE void open(int index, bool row);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void isTabletChanged();
    void versionChanged();

private:
    QString brandKey() const;

    /// Leaves the page: empties the detail pane, or closes the page.
    void leave();

    SettingsViewServices *m_services = nullptr;
    bool m_isTablet = false;
    QString m_version;
};
