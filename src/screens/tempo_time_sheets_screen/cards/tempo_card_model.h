#pragma once

#include "screens/tempo_time_sheets_screen/cards/tempo_card.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The cards of one day for the timesheet views: its worklogs, then its plans.
/// Roles: kind ("worklog" or "plan"), itemId, title, cardKey, listKey, description,
/// time, iconUrl, timeRange, issuePlan.
class TempoCardModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the timesheet views")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int worklogCount READ worklogCount NOTIFY countChanged)
    Q_PROPERTY(int planCount READ planCount NOTIFY countChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        ItemIdRole,
        TitleRole,
        KeyRole,
        ListKeyRole,
        DescriptionRole,
        TimeRole,
        IconUrlRole,
        TimeRangeRole,
        IssuePlanRole,
    };

    explicit TempoCardModel(QObject *parent = nullptr);

    /// Rows that stayed the same are kept; the rest are replaced.
    void setCards(const QList<TempoCard> &cards);
    const QList<TempoCard> &cards() const { return m_cards; }
    int worklogCount() const;
    int planCount() const { return int(m_cards.size()) - worklogCount(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TempoCard> m_cards;
};
