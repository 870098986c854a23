/*
 * Edits a private copy of the sort fields and gives out the numbered choice on confirm. The copy
 * is ordered once, in reset; after that m_fields keeps its order, and rebuild only recomputes
 * which indexes are shown. Each edit goes from row to index to field and then through rebuild,
 * which also sends the change signal.
 */
#include "screens/issues_list_screen/bottom_sheets/sorters_sheet.h"

#include <algorithm>

SortersSheet::SortersSheet(Translate translate, QObject *parent)
    : QObject(parent)
    , m_translate(std::move(translate))
{
}

QList<model::InstanceField> SortersSheet::chosenFirst(QList<model::InstanceField> fields)
{
    std::stable_partition(fields.begin(), fields.end(),
                          [](const model::InstanceField &field) { return field.chosen.value_or(false); });
    return fields;
}

void SortersSheet::reset(const QList<model::InstanceField> &fields)
{
    m_fields = chosenFirst(fields);
    m_filter.clear();
    rebuild();
}

void SortersSheet::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuild();
}

void SortersSheet::rebuild()
{
    // Chosen fields are listed first without moving anything in m_fields. With A chosen out of A,
    // B, C, choosing C shows A, C, B; choosing B next shows A, B, C, and confirm numbers them 1,
    // 2, 3 in that order, not in the order of the taps.
    QList<qsizetype> chosen;
    QList<qsizetype> others;
    const QString needle = m_filter.toLower();
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const model::InstanceField &field = m_fields.at(i);
        if (!field.name.value_or(QString()).toLower().contains(needle))
            continue;
        (field.chosen.value_or(false) ? chosen : others).append(i);
    }
    m_shown = chosen + others;
    Q_EMIT changed();
}

QVariantList SortersSheet::rows() const
{
    QVariantList rows;
    for (const qsizetype i : m_shown) {
        const model::InstanceField &field = m_fields.at(i);
        const QString name = field.name.value_or(QString());
        rows.append(QVariantMap{{QStringLiteral("name"), m_translate(name.toLower().trimmed(), name)},
                                {QStringLiteral("chosen"), field.chosen.value_or(false)},
                                {QStringLiteral("asc"), field.asc.value_or(true)}});
    }
    return rows;
}

void SortersSheet::toggle(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    model::InstanceField &field = m_fields[m_shown.at(row)];
    const bool chosen = !field.chosen.value_or(false);
    // The empty first argument leaves the direction as it is.
    field = chosen ? field.copyWith(true, true) : field.copyWith(std::nullopt, false);
    rebuild();
}

void SortersSheet::flip(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    model::InstanceField &field = m_fields[m_shown.at(row)];
    if (!field.chosen.value_or(false))
        return;
    // A missing direction counts as ascending, as in rows, so the first flip turns it to
    // descending.
    field = field.copyWith(!field.asc.value_or(true));
    rebuild();
}

QList<model::InstanceField> SortersSheet::confirm()
{
    QList<model::InstanceField> chosen;
    for (model::InstanceField &field : m_fields) {
        if (!field.chosen.value_or(false))
            continue;
        // The number is also written back to the working copy. The size is read before the append,
        // so the first field gets 0 + 1 = 1.
        field = field.copyWith(std::nullopt, std::nullopt, std::nullopt, chosen.size() + 1);
        chosen.append(field);
    }
    return chosen;
}
