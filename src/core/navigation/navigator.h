#pragma once

#include "core/navigation/screen_entry.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <map>

class QJSEngine;
class QQmlEngine;

/// The screen stack as data: the QML root shows the top entry, loading the
/// view registered for its name with the entry's arguments as properties.
/// The root entry is never popped; replace, popUntil and reset change the
/// stack in one step. Each change emits `changed`.
class Navigator : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
public:
    enum Role {
        ScreenNameRole = Qt::UserRole + 1,
        ScreenSourceRole,
        ScreenPropertiesRole,
    };

    // No default argument: Qt 6.4 registers a default-constructible
    // singleton by construction per engine and would never call create().
    explicit Navigator(QObject *parent);
    ~Navigator() override;

    /// The process-wide navigator, handed to QML without giving QML ownership.
    static Navigator *create(QQmlEngine *, QJSEngine *);

    /// Names the view of a screen; `defaults` are properties every entry of
    /// this name gets, under its own arguments.
    void registerScreen(const QString &name, const QUrl &source, const QVariantMap &defaults = {});
    bool hasScreen(const QString &name) const;

    Q_INVOKABLE void push(const QString &name, const QVariantMap &arguments = {});
    /// Pushes the screen and completes with what it is popped with; a screen
    /// removed by replace, popUntil or reset completes with an invalid value.
    QCoro::Task<QVariant> pushForResult(const QString &name, const QVariantMap &arguments = {});
    /// Removes the top screen unless it is the root; false when nothing was popped.
    Q_INVOKABLE bool pop(const QVariant &result = {});
    /// Puts a new screen in place of the top one (or as the root of an empty stack).
    Q_INVOKABLE void replace(const QString &name, const QVariantMap &arguments = {});
    /// Pops until the top screen has this name; keeps the root when none has.
    Q_INVOKABLE void popUntil(const QString &name);
    Q_INVOKABLE void popToRoot();
    /// Makes this screen the only one on the stack.
    Q_INVOKABLE void reset(const QString &name, const QVariantMap &arguments = {});

    int depth() const { return int(m_entries.size()); }
    QString currentName() const;
    const QList<ScreenEntry> &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();

private:
    struct Screen
    {
        QUrl source;
        QVariantMap defaults;
    };

    ScreenEntry makeEntry(const QString &name, const QVariantMap &arguments);
    void append(ScreenEntry entry);
    void removeFrom(int row);
    void finish(quint64 id, const QVariant &result);

    QHash<QString, Screen> m_screens;
    QList<ScreenEntry> m_entries;
    std::map<quint64, QPromise<QVariant>> m_waiting;
    quint64 m_nextId = 1;
};

/// The root navigator of the app, created on first use.
Navigator &navigatorKey();
