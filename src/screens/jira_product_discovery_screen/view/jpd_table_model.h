#pragma once

#include "screens/jira_product_discovery_screen/view/jpd_screen_rows.h"

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>

/// The wide table of the discovery screen: one column per field of the view, rows of lane
/// headings and cards. Cells are made when the table asks for them, each one the card's field
/// of its column's key (an empty cell where the idea has none).
class JpdTableModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table comes from the discovery screen.")
public:
    enum Role { KindRole = Qt::UserRole + 1, FieldViewRole, LaneRole, HeadingRole };

    using LaneHeading = std::function<QVariantMap(int lane)>;

    explicit JpdTableModel(QObject *parent = nullptr);

    void reset(QList<jpd_screen_rows::TableRow> rows, QList<GroupByContainer> lanes, QList<JiraProductDiscoveryCard> cards,
               QStringList columnKeys, LaneHeading heading);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The cell's kind: "heading" (a lane's heading in the first column), "lane" (the rest of a
    /// heading row), "field" or "empty".
    QString kindAt(int row, int column) const;
    /// The field drawn in a card's cell; an empty view elsewhere.
    JPDFieldView fieldViewAt(int row, int column) const;

private:
    const JiraProductDiscoveryCard *cardOf(const jpd_screen_rows::TableRow &row) const;

    QList<jpd_screen_rows::TableRow> m_rows;
    QList<GroupByContainer> m_lanes;
    QList<JiraProductDiscoveryCard> m_cards;
    QStringList m_columnKeys;
    LaneHeading m_heading;
};
