#pragma once

#include "model/issue.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

/// The cards of one column or section. A new list of the same issues changes the rows in
/// place, so the card a finger holds keeps its view (and its grab) while the lists turn into
/// drop targets.
class BoardCardsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the board frame")
public:
    enum Role { CardRole = Qt::UserRole + 1, KeyRole, DraggedRole, SlotRole };

    struct Row
    {
        model::IssuePtr issue;
        /// What the card shows (see boardCardView).
        QVariantMap card;
        /// The dragged card in the ranking list: drawn faint, with no slot below.
        bool dragged = false;
        /// A drop slot below the card.
        bool slot = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void show(QList<Row> rows);
    model::IssuePtr issueAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};
