#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The running brand's record as QML reads it; set before the root view loads.
class Brand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
public:
    using QObject::QObject;

    QString appName() const;
};
