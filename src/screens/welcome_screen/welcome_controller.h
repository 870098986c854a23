#pragma once

#include "screens/welcome_screen/welcome_size_class.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AnalyticsManager;
class QJSEngine;
class QQmlEngine;
class SharedPreferenceWrapper;

/// The welcome pages' logic: the size class and the end of the onboarding,
/// which clears the first-run flag and then has the app read its state again.
class WelcomeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int sizeClass READ sizeClass NOTIFY sizeClassChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
public:
    static constexpr int kPageCount = 5;

    /// `readUser` asks the app state to read the stored login state again.
    WelcomeController(SharedPreferenceWrapper &preferences, AnalyticsManager &analytics, std::function<void()> readUser,
                      QObject *parent = nullptr);

    static WelcomeController *create(QQmlEngine *, QJSEngine *engine);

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
    /// The same as a coroutine, for callers that wait for the end.
    QCoro::Task<> letsStart();

Q_SIGNALS:
    void sizeClassChanged();

private:
    void finish();

    SharedPreferenceWrapper &m_preferences;
    AnalyticsManager &m_analytics;
    std::function<void()> m_readUser;
    WelcomeSizeClass m_sizeClass = WelcomeSizeClass::None;
};
