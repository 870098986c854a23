#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TempoCardModel;

/// One day column of the board as it is drawn.
struct TempoBoardColumn
{
    QString day;
    QString date;
    /// "1h 30m of 8h".
    QString totals;
    double progress = 0;
    bool holiday = false;
    /// The drop area's colour: "holiday", "normal", "hovered" or "other".
    QString tint;

    bool operator==(const TempoBoardColumn &) const = default;
};

/// The board's day columns, each with its own card model. A column that stays is
/// changed in place, so a card being dragged keeps its delegate.
/// Roles: day, date, totals, progress, holiday, tint, cards.
class TempoBoardColumns : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the board")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { DayRole = Qt::UserRole + 1, DateRole, TotalsRole, ProgressRole, HolidayRole, TintRole, CardsRole };

    explicit TempoBoardColumns(QObject *parent = nullptr);

    /// The columns and, per column, its cards' model (kept while the column stays).
    void setColumns(const QList<TempoBoardColumn> &columns);
    TempoCardModel *cardsAt(int column) const;
    const QList<TempoBoardColumn> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TempoBoardColumn> m_columns;
    QList<TempoCardModel *> m_cards;
};
