#pragma once

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class JpdFieldContext;

/// One opening of an interval field's dialog: the mode (0 day, 1 month, 2 quarter), the day
/// calendar's page, each picker's year and cell, the range picked so far (kept across modes)
/// and the save. "now" is the component's clock's day, moved into the calendar's days. A save
/// the site refuses keeps the dialog open; a taken one closes it.
class JpdIntervalDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(JpdFieldContext *context READ context WRITE setContext NOTIFY changed)
    Q_PROPERTY(QString ideaKey MEMBER m_ideaKey NOTIFY changed)
    Q_PROPERTY(JpdFieldRef field MEMBER m_field NOTIFY changed)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The three headings' texts.
    Q_PROPERTY(QStringList headings READ headings NOTIFY changed)
    /// The day calendar: its title ("Mar 2024"), whether it can page back and on, and its 42 days
    /// from the Sunday on or before the 1st: { day, date, inMonth, enabled, selected }.
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY changed)
    Q_PROPERTY(bool canPageBack READ canPageBack NOTIFY changed)
    Q_PROPERTY(bool canPageOn READ canPageOn NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    /// The month or quarter picker's year and cells: { text, selected }.
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    /// The picked range as "yyyy-MM-dd" texts; empty before anything is picked.
    Q_PROPERTY(QStringList selectedDates READ selectedDates NOTIFY changed)
public:
    explicit JpdIntervalDialog(QObject *parent = nullptr);

    JpdFieldContext *context() const { return m_context; }
    void setContext(JpdFieldContext *context);
    int mode() const { return m_mode; }
    void setMode(int mode);
    bool busy() const { return m_busy; }
    QStringList headings() const;
    QString pageTitle() const;
    bool canPageBack() const;
    bool canPageOn() const;
    QVariantList days() const;
    int pickerYear() const { return m_pickerYear; }
    QVariantList cells() const;
    QStringList selectedDates() const;

    Q_INVOKABLE void pageBack();
    Q_INVOKABLE void pageOn();
    Q_INVOKABLE void selectDay(const QString &date);
    /// The month or quarter picker's chevrons: the year moves, a picked range with it.
    Q_INVOKABLE void previousYear() { moveYear(-1); }
    Q_INVOKABLE void nextYear() { moveYear(1); }
    /// A month (mode 1) or quarter (mode 2) cell.
    Q_INVOKABLE void pickCell(int index);
    /// Saves the picked range; nothing picked or a save under way sends nothing.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel() { Q_EMIT closed(false); }

Q_SIGNALS:
    void changed();
    /// The dialog is done: `saved` when the site took the range.
    void closed(bool saved);

private:
    QDate today() const;
    void moveYear(int step);
    QList<QDate> cellRange(int index, int year) const;

    QPointer<JpdFieldContext> m_context;
    QString m_ideaKey;
    JpdFieldRef m_field;
    int m_mode = 0;
    bool m_busy = false;
    QList<QDate> m_selected;
    QDate m_selectedDay;
    QDate m_focusedDay;
    int m_pickerYear = 0;
    int m_pickerIndex = -1;
};
