#pragma once

#include "screens/login/greeting/greeting_choice.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AnalyticsManager;
class LoginAccounts;
class QJSEngine;
class QQmlEngine;
class SharedPreferenceWrapper;

/// The greeting after a login: which page the home shell shows first. A
/// choice is stored for the account, in its home-page row and its
/// preferences, and then the root view opens; when either write fails the
/// greeting stays, so that the user can choose again.
class GreetingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Translate = std::function<QString(const QString &key, const QString &english)>;

    GreetingController(LoginAccounts &accounts, SharedPreferenceWrapper &preferences, AnalyticsManager &analytics,
                       Translate translate, QObject *parent = nullptr);

    static GreetingController *create(QQmlEngine *, QJSEngine *engine);

    /// "Greetings, " and the name; the name may be empty.
    Q_INVOKABLE QString headline(const QString &displayName) const;
    Q_INVOKABLE QString question() const;
    Q_INVOKABLE QString skipText() const;
    /// The tiles for the active account: maps of "title", "icon" and "index".
    Q_INVOKABLE QVariantList choices() const;

    /// Logs that the greeting is shown.
    Q_INVOKABLE void pageShown();
    /// A tap on the tile of this index among choices(); -1 is Skip.
    Q_INVOKABLE void choose(int index);

    /// Stores the choice and opens the root view; false (and nothing opened)
    /// when a write failed.
    QCoro::Task<bool> saveAndGoToHomeScreen(HomePageSelection selection);

private:
    QList<GreetingChoice> offered() const;

    LoginAccounts &m_accounts;
    SharedPreferenceWrapper &m_preferences;
    AnalyticsManager &m_analytics;
    Translate m_translate;
};
