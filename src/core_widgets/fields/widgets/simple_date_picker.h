#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Clock;

/// A plain date chooser without a field model: it shows the selected day in
/// the caller's format and hands each newly picked day to the caller before
/// showing it. Days run from 1 January 2020 to 1 January 2030.
class SimpleDatePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The day shown at first, as QML's date holds it at local midnight; an invalid one shows none.
    Q_PROPERTY(QDateTime initialDate READ initialDay WRITE setInitialDay NOTIFY changed)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY changed)
    Q_PROPERTY(bool pickerOpen READ pickerOpen NOTIFY changed)
    Q_PROPERTY(QDateTime pickerStart READ pickerStartDay NOTIFY changed)
    Q_PROPERTY(QDateTime firstDate READ firstDay CONSTANT)
    Q_PROPERTY(QDateTime lastDate READ lastDay CONSTANT)

public:
    explicit SimpleDatePicker(QObject *parent = nullptr);
    explicit SimpleDatePicker(Clock &clock, QObject *parent = nullptr);

    QDate initialDate() const { return m_initial; }
    void setInitialDate(QDate day);
    QDateTime initialDay() const { return m_initial.isValid() ? QDateTime(m_initial, QTime(0, 0)) : QDateTime(); }
    void setInitialDay(const QDateTime &day) { setInitialDate(day.isValid() ? day.toLocalTime().date() : QDate()); }
    QString dateFormat() const { return m_format; }
    void setDateFormat(const QString &format);
    QDate selectedDate() const { return m_selected; }
    bool hasSelection() const { return m_selected.isValid(); }
    /// The selected day in the caller's format; empty when none.
    QString selectedText() const;
    bool pickerOpen() const { return m_open; }
    /// The day the picker opens on: the selected one, else today.
    QDate pickerStartDate();
    static QDate firstPickable() { return QDate(2020, 1, 1); }
    static QDate lastPickable() { return QDate(2030, 1, 1); }

    Q_INVOKABLE void tap();
    /// Takes a day of the open picker inside the range.
    Q_INVOKABLE void pick(QDate day);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    /// A newly picked day, at local midnight; sent before the view shows it.
    void datePicked(const QDateTime &day);
    void changed();

private:
    Clock &clock();
    QDateTime pickerStartDay();
    QDateTime firstDay() const;
    QDateTime lastDay() const;

    Clock *m_clock = nullptr;
    QDate m_initial;
    QDate m_selected;
    QString m_format = QStringLiteral("dd MMM yyyy");
    bool m_open = false;
};
