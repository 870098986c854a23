/*
 * Keeps the field list and the filter text and builds the visible rows from them afresh on each
 * read. Drawing and tapping go through the same filtering pass, so a row number means the same
 * field in both until the fields or the filter change. A tap only hands the field to the callback:
 * its mark here moves when setFields brings new fields.
 */
#include "screens/issues_list_screen/bottom_sheets/fields_sheet.h"

FieldsSheet::FieldsSheet(Translate translate, Toggle toggle, QObject *parent)
    : QObject(parent)
    , m_translate(std::move(translate))
    , m_toggle(std::move(toggle))
{
}

void FieldsSheet::setFields(const QList<model::InstanceField> &fields)
{
    m_fields = fields;
    Q_EMIT changed();
}

void FieldsSheet::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT changed();
}

QList<model::InstanceField> FieldsSheet::shown() const
{
    QList<model::InstanceField> shown;
    // Every string contains the empty one, so an empty filter shows all fields, the nameless ones
    // included.
    const QString needle = m_filter.toLower();
    for (const model::InstanceField &field : m_fields)
        if (field.name.value_or(QString()).toLower().contains(needle))
            shown.append(field);
    return shown;
}

QVariantList FieldsSheet::rows() const
{
    QVariantList rows;
    for (const model::InstanceField &field : shown()) {
        const QString name = field.name.value_or(QString());
        rows.append(QVariantMap{{QStringLiteral("name"), m_translate(name.toLower().trimmed(), name)},
                                {QStringLiteral("selected"), field.isSelected.value_or(false)}});
    }
    return rows;
}

void FieldsSheet::toggle(int row)
{
    const QList<model::InstanceField> fields = shown();
    if (row >= 0 && row < fields.size())
        m_toggle(fields.at(row));
}
