#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core/bloc/owned_tasks.h"
#include "screens/welcome_screen/welcome_size_class.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct WelcomeServices;

/// The welcome pages' logic: the size class and the end of the onboarding,
/// which clears the first-run flag and then has the app read its state again.
/// Made by the welcome screen and gone with it: an end whose write lands
/// after the screen has gone reads nothing again.
class WelcomeController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int sizeClass READ sizeClass NOTIFY sizeClassChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
public:
    static constexpr int kPageCount = 5;

    /// The screen's controller: its services come from the engine's scope.
    explicit WelcomeController(QObject *parent = nullptr);
    explicit WelcomeController(const WelcomeServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    int sizeClass() const { return int(m_sizeClass); }
    int pageCount() const { return kPageCount; }
    Q_INVOKABLE void measure(double height, double width);
    /// The welcome title of the first page for the app's name.
    Q_INVOKABLE static QString welcomeTitle(const QString &appName);
    /// The illustration of the page of this index (0 to 4): "background"
    /// and "foreground", and on the second page "band", drawn along the
    /// bottom edge.
    Q_INVOKABLE static QVariantMap pictures(int index);
    /// Logs that the page of this index (0 to 4) is the one shown.
    Q_INVOKABLE void pageShown(int index);
    /// The skip control and the "Let's Start" button: each logs its event
    /// and ends the onboarding.
    Q_INVOKABLE void skip();
    Q_INVOKABLE void letsStartPressed();

Q_SIGNALS:
    void sizeClassChanged();

private:
    /// Logs the way out and ends the onboarding.
    void finish(AnalyticsEventKey event);

    const WelcomeServices *m_services = nullptr;
    OwnedTasks m_tasks;
    WelcomeSizeClass m_sizeClass = WelcomeSizeClass::None;
};
