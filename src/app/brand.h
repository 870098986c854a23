#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
struct AppSession;

/// The running brand's record as QML reads it; set before the root view loads.
class Brand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
public:
    explicit Brand(const AppSession &session, QObject *parent = nullptr);

    /// The one of the engine's service scope.
    static Brand *create(QQmlEngine *engine, QJSEngine *);

    QString appName() const;

private:
    const AppSession &m_session;
};
