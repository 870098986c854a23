#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/login/greeting/greeting_choice.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct GreetingServices;

/// The greeting after a login: which page the home shell shows first. Made by
/// the greeting screen and gone with it. A choice is stored for the account,
/// in its home-page row and its preferences, and then the root view opens;
/// when either write fails the greeting stays, so that the user can choose
/// again. A choice whose writes land after the screen has gone opens nothing.
class GreetingController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Choices whose writes have not landed yet.
    Q_PROPERTY(int saving READ saving NOTIFY savingChanged)
public:
    /// The screen's controller: its services come from the engine's scope.
    explicit GreetingController(QObject *parent = nullptr);
    explicit GreetingController(const GreetingServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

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

    /// Stores the choice and then opens the root view; nothing opens when a
    /// write failed.
    void saveAndGoToHomeScreen(HomePageSelection selection);
    int saving() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void savingChanged();

private:
    QList<GreetingChoice> offered() const;
    QString translate(const QString &key, const QString &english) const;

    const GreetingServices *m_services = nullptr;
    OwnedTasks m_tasks;
};
