#pragma once

#include "screens/welcome_screen/welcome_size_class.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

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
    WelcomeController(SharedPreferenceWrapper &preferences, std::function<void()> readUser, QObject *parent = nullptr);

    static WelcomeController *create(QQmlEngine *engine, QJSEngine *);

    int sizeClass() const { return int(m_sizeClass); }
    int pageCount() const { return kPageCount; }
    Q_INVOKABLE void measure(double height, double width);
    /// The welcome title of the first page for the app's name.
    Q_INVOKABLE static QString welcomeTitle(const QString &appName);
    /// Skip and "Let's Start" both end here.
    Q_INVOKABLE void finish();
    /// The same as a coroutine, for callers that wait for the end.
    QCoro::Task<> letsStart();

Q_SIGNALS:
    void sizeClassChanged();

private:
    SharedPreferenceWrapper &m_preferences;
    std::function<void()> m_readUser;
    WelcomeSizeClass m_sizeClass = WelcomeSizeClass::None;
};
