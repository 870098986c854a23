#pragma once

#include "core_widgets/fields/widgets/field_row.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

class DateTimeFieldModel;

/// The view of a date or date-and-time field: the day picker, then for a
/// date and time the time picker, the display text and the server text of
/// the choice, and the clear control.
class DateTimeRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each date field")
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(bool datePickerOpen READ datePickerOpen NOTIFY changed)
    Q_PROPERTY(bool timePickerOpen READ timePickerOpen NOTIFY changed)
    Q_PROPERTY(QDateTime initialDate READ initialDay NOTIFY changed)
    Q_PROPERTY(QDateTime firstDate READ firstDay CONSTANT)
    Q_PROPERTY(QDateTime lastDate READ lastDay CONSTANT)
    Q_PROPERTY(int lastHour READ lastHour NOTIFY changed)
    Q_PROPERTY(int lastMinute READ lastMinute NOTIFY changed)

public:
    DateTimeRow(std::shared_ptr<DateTimeFieldModel> model, int index, FieldViewServices &services,
                QObject *parent = nullptr);

    QString kind() const override { return QStringLiteral("date"); }
    bool clearShown() const;
    bool datePickerOpen() const { return m_datePickerOpen; }
    bool timePickerOpen() const { return m_timePickerOpen; }
    /// The chosen day, else today in the user's zone.
    QDate initialDate() const;
    QDate firstDate() const { return QDate(2000, 1, 1); }
    QDate lastDate() const { return QDate(3000, 1, 1); }
    QDateTime initialDay() const { return dayForQml(initialDate()); }
    QDateTime firstDay() const { return dayForQml(firstDate()); }
    QDateTime lastDay() const { return dayForQml(lastDate()); }
    int lastHour() const { return m_lastTime.hour(); }
    int lastMinute() const { return m_lastTime.minute(); }

    Q_INVOKABLE void tap();
    Q_INVOKABLE void pickDate(QDate day);
    Q_INVOKABLE void cancelDatePicker();
    Q_INVOKABLE void pickTime(int hour, int minute);
    /// Keeps the picked day, at midnight.
    Q_INVOKABLE void cancelTimePicker();
    Q_INVOKABLE void clear();

private:
    void choose(const QDate &day, QTime time);

    std::shared_ptr<DateTimeFieldModel> m_date;
    std::optional<QDateTime> m_chosen;
    QDate m_pickedDay;
    QTime m_lastTime = QTime(0, 0);
    bool m_datePickerOpen = false;
    bool m_timePickerOpen = false;
};
