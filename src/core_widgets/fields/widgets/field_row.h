#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

struct FieldViewServices;

/// The common row of every field view: the label with its required mark,
/// the description tip, the remove control and the model's three row parts,
/// read from the model each time the row is drawn.
class FieldRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each field")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString fieldId READ fieldId CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool required READ required NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool removable READ removable NOTIFY changed)
    Q_PROPERTY(bool trailingShown READ trailingShown NOTIFY changed)
    Q_PROPERTY(QVariantMap leading READ leading NOTIFY changed)
    Q_PROPERTY(QVariantMap middle READ middle NOTIFY changed)
    Q_PROPERTY(QVariantMap trailing READ trailing NOTIFY changed)
    /// A desktop or tablet layout: the field's sheets open as dialogs.
    Q_PROPERTY(bool wideLayout READ wideLayout CONSTANT)
    /// A cascade's label takes at most half the window's width.
    Q_PROPERTY(bool cascade READ cascade CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)

public:
    FieldRow(FieldModelPtr model, int index, FieldViewServices &services, QObject *parent = nullptr);
    ~FieldRow() override;

    /// The view kind the form draws for the model: "select", "text", "date", ... or "row".
    virtual QString kind() const { return QStringLiteral("row"); }
    QString fieldId() const { return m_model->fieldId; }
    /// The label on one line: a carriage return shows as a blank.
    QString label() const { return m_model->getLabelText().replace(QLatin1Char('\r'), QLatin1Char(' ')); }
    bool required() const { return m_model->getIsRequired(); }
    QString description() const { return m_model->description.value_or(QString()); }
    bool removable() const { return bool(m_model->removeAnotherFieldFunction); }
    /// The trailing part is shown only while the field is not disabled.
    bool trailingShown() const { return !m_model->isDisabled.value_or(false); }
    QVariantMap leading() const { return m_leading.map(); }
    QVariantMap middle() const { return m_middle.map(); }
    QVariantMap trailing() const { return m_trailing.map(); }

    const FieldModelPtr &model() const { return m_model; }
    bool wideLayout() const;
    bool cascade() const;
    bool rightToLeft() const;

    /// Removes the field from its form (the added fields of the search forms).
    Q_INVOKABLE void remove();
    /// Reads the model again and redraws.
    Q_INVOKABLE void refresh();

    /// A row part as the QML row reads it: "kind", "text", "url", "hint"; empty for none.
    static QVariantMap partMap(const std::optional<RowPart> &part);
    /// A day as QML's date holds it: its start in UTC, the moment the QML
    /// engine gives a day of its own (a day picker's cells) as well.
    static QDateTime dayForQml(QDate day) { return day.isValid() ? QDateTime(day, QTime(0, 0), Qt::UTC) : QDateTime(); }

Q_SIGNALS:
    void changed();
    /// The field told its form of a change.
    void reported();

protected:
    /// Tells the form that the field changed.
    void report();

    FieldModelPtr m_model;
    int m_index;
    FieldViewServices &m_services;

private:
    /// A part as the model gave it at the last refresh. Its map is made when it is first read: the
    /// rows of a long form are made at once, and most are drawn only when scrolled to, if ever.
    class Part
    {
    public:
        void set(std::optional<RowPart> part)
        {
            m_part = std::move(part);
            m_map.reset();
        }
        const QVariantMap &map() const
        {
            if (!m_map)
                m_map = partMap(m_part);
            return *m_map;
        }

    private:
        std::optional<RowPart> m_part;
        mutable std::optional<QVariantMap> m_map;
    };

    Part m_leading;
    Part m_middle;
    Part m_trailing;
};
