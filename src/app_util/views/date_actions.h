#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Navigator;
class QClipboard;
class Toasts;

/// What can be done with a date value: a sheet that offers a calendar event
/// for it or copies it. The sheet's view calls back through this object.
class DateActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sheet gets its actions from C++.")
public:
    /// The text of a key in the current language; the fallback when it has none.
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    static const QString &sheetName();
    static const QString &addEventScreenName();

    /// `zone`: the device's, in which a date is copied.
    DateActions(Navigator &navigator, Toasts &toasts, QClipboard &clipboard, Translate translate,
                QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    /// Shows the sheet for the date; completes when the user closes it.
    QCoro::Task<void> createEventFromDate(QDateTime date, QString title);

    /// Opens the add-event page over the sheet.
    Q_INVOKABLE void createEvent(const QDateTime &date, const QString &title);
    /// Puts the date as "MM-dd-yyyy" on the clipboard; once it holds the text, tells the user.
    Q_INVOKABLE void copy(const QDateTime &date);

    /// The date as copied: its day in the zone, the time of day dropped.
    static QString copyText(const QDateTime &date, const QTimeZone &zone);

private:
    Navigator &m_navigator;
    Toasts &m_toasts;
    QClipboard &m_clipboard;
    Translate m_translate;
    QTimeZone m_zone;
};
