#pragma once

#include "core_widgets/fields/widgets/field_row.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

class CreateTextFieldModel;

/// The text input view of a text, number or search-filter field: its value
/// rule, the clear control, the hint, the error line and, for a search date
/// field, the sheet of date expressions and the day picker.
class TextInputRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each text field")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(int maxLines READ maxLines CONSTANT)
    Q_PROPERTY(QString inputKind READ inputKind CONSTANT)
    Q_PROPERTY(bool disabled READ disabled NOTIFY changed)
    Q_PROPERTY(bool isSearchDate READ isSearchDate CONSTANT)
    Q_PROPERTY(bool dateOptionsOpen READ dateOptionsOpen NOTIFY changed)
    Q_PROPERTY(bool datePickerOpen READ datePickerOpen NOTIFY changed)
    Q_PROPERTY(QStringList dateOptions READ dateOptions CONSTANT)
    Q_PROPERTY(QDateTime today READ todayDay NOTIFY changed)
    Q_PROPERTY(QDateTime firstDate READ firstDay NOTIFY changed)
    Q_PROPERTY(QDateTime lastDate READ lastDay NOTIFY changed)
    Q_PROPERTY(bool hasLocationButtons READ hasLocationButtons CONSTANT)
    Q_PROPERTY(QString myLocationLabel READ myLocationLabel CONSTANT)
    Q_PROPERTY(QString mapLabel READ mapLabel CONSTANT)
    Q_PROPERTY(bool isEpicColor READ isEpicColor CONSTANT)
    /// Jira's epic colours in their numbers' order, the first being number 1.
    Q_PROPERTY(QVariantList epicColors READ epicColors CONSTANT)
    /// The number of the chosen epic colour, 0 for none (a value naming no key).
    Q_PROPERTY(int epicColorNumber READ epicColorNumber NOTIFY changed)

public:
    TextInputRow(std::shared_ptr<CreateTextFieldModel> model, int index, FieldViewServices &services,
                 QObject *parent = nullptr);
    ~TextInputRow() override;

    QString kind() const override { return QStringLiteral("text"); }
    QString text() const;
    QString hint() const;
    bool clearShown() const { return m_clearShown; }
    bool errorShown() const;
    QString errorText() const;
    int maxLines() const;
    /// "text", "number" (whole) or "decimal" (unsigned).
    QString inputKind() const;
    bool disabled() const;
    bool isSearchDate() const;
    bool dateOptionsOpen() const { return m_dateOptionsOpen; }
    bool datePickerOpen() const { return m_datePickerOpen; }
    QStringList dateOptions() const;
    QDate today() const;
    /// The day picker offers 1 January ten years back to 1 January ten years on.
    QDate firstDate() const { return QDate(today().year() - 10, 1, 1); }
    QDate lastDate() const { return QDate(today().year() + 10, 1, 1); }
    QDateTime todayDay() const { return dayForQml(today()); }
    QDateTime firstDay() const { return dayForQml(firstDate()); }
    QDateTime lastDay() const { return dayForQml(lastDate()); }
    bool hasLocationButtons() const;
    QString myLocationLabel() const;
    QString mapLabel() const;
    bool isEpicColor() const;
    static QVariantList epicColors();
    int epicColorNumber() const;

    /// The value a text stands for: the text itself, or for a number field
    /// the whole or decimal number it reads as, none when it is not one.
    static ServerValue valueFor(const CreateTextFieldModel &model, const QString &text);

    /// A change of the typed text.
    Q_INVOKABLE void edit(const QString &text);
    /// The clear control.
    Q_INVOKABLE void clear();
    /// The card's tap.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void openDateOptions();
    Q_INVOKABLE void closeDateOptions();
    /// One of the date option rows, in their order; the last opens the day picker.
    Q_INVOKABLE void chooseDateOption(int row);
    Q_INVOKABLE void pickDate(QDate day);
    Q_INVOKABLE void cancelDatePicker();
    Q_INVOKABLE void useMyLocation();
    Q_INVOKABLE void openMap();
    /// Chooses epic colour `number` (1 to 14), named as the value already names its colour.
    Q_INVOKABLE void pickEpicColor(int number);

private:
    void apply(const QString &text);
    void setClearShown(bool shown);

    std::shared_ptr<CreateTextFieldModel> m_text;
    bool m_clearShown = false;
    bool m_dateOptionsOpen = false;
    bool m_datePickerOpen = false;
};
