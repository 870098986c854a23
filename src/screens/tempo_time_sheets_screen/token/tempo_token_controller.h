#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <optional>

struct TempoServices;

/// The token page of Tempo Cloud: the typed token, its check against Tempo, and
/// its storing on the account it was typed for. A token Tempo accepts closes both
/// token pages; a check that reached no server says so, any other answer says the
/// token is not valid; either way the text stays.
class TempoTokenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString token READ token NOTIFY changed)
    /// A token is typed: the save button is live.
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
public:
    static inline const QString authenticateScreen = QStringLiteral("tempoToken");
    static inline const QString generateScreen = QStringLiteral("tempoGenerateToken");

    explicit TempoTokenController(QObject *parent = nullptr);
    explicit TempoTokenController(TempoServices &services, QObject *parent = nullptr);
    ~TempoTokenController() override;

    void classBegin() override {}
    void componentComplete() override;

    QString token() const { return m_token.value_or(QString()); }
    bool canSave() const { return !token().isEmpty(); }
    bool checking() const { return m_checking; }

    Q_INVOKABLE void setToken(const QString &text);
    /// The field's clear button.
    Q_INVOKABLE void clearToken();
    Q_INVOKABLE void save();
    /// Tempo's API-integration page of the account's site, in the in-app web view.
    Q_INVOKABLE void openGenerateToken();
    /// Where that page is.
    QString integrationPageUrl() const;

Q_SIGNALS:
    void changed();

private:
    enum class Outcome { Accepted, Refused, NoConnection };

    /// Checks and stores the token. Reaches only the services.
    static QCoro::Task<Outcome> check(TempoServices &services, QString typed);

    TempoServices *m_services = nullptr;
    std::optional<QString> m_token;
    bool m_checking = false;
    OwnedTasks m_tasks;
};
