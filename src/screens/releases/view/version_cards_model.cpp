/*
 * Keeps the list of version cards and turns each new list into the smallest row signals it can
 * manage. setVersions first lets moveTowards remove and insert rows by id, then reports kept rows
 * whose content or busy mark changed; if the ids cannot be matched in order, it resets the whole
 * model. data builds the texts from the stored versions on request.
 */
#include "screens/releases/view/version_cards_model.h"

#include <QHash>
#include <QSet>

VersionCardsModel::VersionCardsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_translate([](const QString &, const QString &english) { return english; })
{
}

void VersionCardsModel::setTranslate(version_texts::Translate translate)
{
    // No dataChanged follows, so labels already read stay until the view asks again.
    m_translate = std::move(translate);
}

bool VersionCardsModel::busy(const model::VersionModel &version) const
{
    return m_busyId && *m_busyId == version.id;
}

// All checks come before the first row signal, so a false return leaves the rows untouched and the
// caller can reset. Held A, B, C with new A, C, D removes B, then inserts D at row 2; new C, A is
// refused because A and C changed order.
bool VersionCardsModel::moveTowards(const QList<model::VersionModel> &versions)
{
    QHash<QString, qsizetype> place;
    place.reserve(versions.size());
    for (qsizetype i = 0; i < versions.size(); ++i) {
        if (place.contains(versions.at(i).id))
            return false;
        place.insert(versions.at(i).id, i);
    }
    QSet<QString> held;
    held.reserve(m_versions.size());
    qsizetype last = -1;
    for (const model::VersionModel &version : std::as_const(m_versions)) {
        if (held.contains(version.id))
            return false;
        held.insert(version.id);
        const auto found = place.constFind(version.id);
        if (found == place.cend())
            continue;
        if (*found < last)
            return false;
        last = *found;
    }
    // Runs of rows the new list lacks go, from the end so that places stay right.
    for (qsizetype end = m_versions.size(); end > 0;) {
        if (place.contains(m_versions.at(end - 1).id)) {
            --end;
            continue;
        }
        qsizetype begin = end - 1;
        while (begin > 0 && !place.contains(m_versions.at(begin - 1).id))
            --begin;
        // The last row is inclusive in Qt's row signals, while end is one past it.
        beginRemoveRows({}, int(begin), int(end - 1));
        m_versions.remove(begin, end - begin);
        endRemoveRows();
        end = begin;
    }
    // What is left is the new list with gaps, in its order: each gap is filled by one insertion.
    for (qsizetype i = 0; i < versions.size();) {
        if (i < m_versions.size() && m_versions.at(i).id == versions.at(i).id) {
            ++i;
            continue;
        }
        // Collects new versions up to the next held row. That row's id is known to come later in
        // the new list, so the run ends there, or at the list's end when no held row is left.
        qsizetype end = i;
        while (end < versions.size() && (i >= m_versions.size() || versions.at(end).id != m_versions.at(i).id))
            ++end;
        beginInsertRows({}, int(i), int(end - 1));
        m_versions.insert(i, end - i, model::VersionModel());
        std::copy(versions.begin() + i, versions.begin() + end, m_versions.begin() + i);
        endInsertRows();
        i = end;
    }
    return true;
}

void VersionCardsModel::setVersions(const QList<model::VersionModel> &versions, const std::optional<QString> &busyId)
{
    const qsizetype before = m_versions.size();
    const std::optional<QString> wasBusy = m_busyId;
    // Set before any row signal, as a view may read BusyRole while rows are being inserted.
    m_busyId = busyId;
    if (!moveTowards(versions)) {
        beginResetModel();
        m_versions = versions;
        endResetModel();
    } else {
        const bool busyMoved = wasBusy != busyId;
        // After a successful moveTowards both lists have the same ids in the same places, so one
        // index serves both.
        for (qsizetype i = 0; i < versions.size(); ++i) {
            const QString &id = versions.at(i).id;
            // When the mark moves, both the card losing it and the one gaining it need redrawing,
            // though their versions may be equal.
            const bool busyChanged = busyMoved && ((wasBusy && *wasBusy == id) || (busyId && *busyId == id));
            if (!busyChanged && m_versions.at(i) == versions.at(i))
                continue;
            m_versions[i] = versions.at(i);
            const QModelIndex changed = index(int(i));
            Q_EMIT dataChanged(changed, changed);
        }
    }
    if (before != m_versions.size())
        Q_EMIT countChanged();
}

int VersionCardsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_versions.size());
}

QVariant VersionCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_versions.size())
        return {};
    const model::VersionModel &version = m_versions.at(index.row());
    switch (role) {
    case IdRole:
        return version.id;
    case NameRole:
        return version.name;
    case DescriptionRole:
        return version.description.value_or(QString()).trimmed();
    case StatusLabelRole:
        return version_texts::statusLabel(version, m_translate);
    case StatusColorKeyRole:
        return version_texts::statusColorKey(version);
    case DateLineRole:
        return version_texts::dateLine(version);
    case BusyRole:
        return busy(version);
    default:
        return {};
    }
}

QHash<int, QByteArray> VersionCardsModel::roleNames() const
{
    return {{IdRole, "versionId"},           {NameRole, "name"},
            {DescriptionRole, "description"}, {StatusLabelRole, "statusLabel"},
            {StatusColorKeyRole, "statusColorKey"}, {DateLineRole, "dateLine"},
            {BusyRole, "busy"}};
}
