#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

/// The texts every detail field's frame draws the same way: the card header, date texts in
/// the user's zone and language, and the address of a row's round picture.
class CommonUi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// A date text for display: the date, with `dateTime` also its time, and with `relative`
    /// a moment less than two days ago as how long ago it was.
    using DateFormatter = std::function<QString(const QString &date, bool dateTime, bool relative)>;

    explicit CommonUi(DateFormatter formatDate, QObject *parent = nullptr);

    static CommonUi *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE QString formatDate(bool relative, const QString &date, bool isDateTime = false) const;
    /// A field's title on a card: its name and ": ".
    Q_INVOKABLE static QString cardHeader(const QString &name);
    /// The address a row's round picture loads: the displayable form of `url` in the largest
    /// size, or with `updateUrl` false the address as given.
    Q_INVOKABLE static QString rowImageUrl(const QString &url, bool updateUrl = true);

private:
    DateFormatter m_formatDate;
};
