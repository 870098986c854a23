#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct ProfileServices;

/// The profile page: the account's texts once, when the page is made, and
/// the update action, which sends the name and e-mail address (with the
/// password) or the signature alone. The account's row takes the new name
/// and address only once the site has taken them; one update runs at a time.
class EditProfileController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Set when the page stands in the settings tab's detail pane.
    Q_PROPERTY(bool isTablet MEMBER m_isTablet NOTIFY changed)
    Q_PROPERTY(bool isCloud READ isCloud NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString emailAddress READ emailAddress NOTIFY changed)
    Q_PROPERTY(QString signature READ signature NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    /// An update runs; the action waits for it.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit EditProfileController(QObject *parent = nullptr);
    EditProfileController(ProfileServices &services, bool isTablet, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;

    bool isCloud() const { return m_isCloud; }
    QString displayName() const { return m_displayName; }
    QString emailAddress() const { return m_emailAddress; }
    QString signature() const { return m_signature; }
    QString avatarUrl() const { return m_avatarUrl; }
    bool busy() const { return m_busy; }
    int runningCount() const { return m_tasks.runningCount(); }

    Q_INVOKABLE void update(const QString &displayName, const QString &emailAddress, const QString &signature,
                            const QString &password);
    Q_INVOKABLE void changePassword();
    /// The back arrow: the home shell comes back on its Settings page, in
    /// place of the page or of the tablet's pane.
    Q_INVOKABLE void back();
    /// The system's back: on a tablet it empties the pane; elsewhere as the back arrow.
    Q_INVOKABLE void systemBack();

Q_SIGNALS:
    void changed();

private:
    void read();

    ProfileServices *m_services = nullptr;
    bool m_isTablet = false;
    bool m_isCloud = false;
    QString m_displayName;
    QString m_emailAddress;
    QString m_signature;
    QString m_avatarUrl;
    bool m_busy = false;
    OwnedTasks m_tasks;
};
