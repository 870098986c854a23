#pragma once

#include "screens/board_screen/common/board_cards_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QStringList>

/// The columns of the board or the sections of the backlog, side by side. Rows keep their
/// place (and their cards' model) across states, so lists are changed, never made again, while
/// a card is dragged; each list keeps its drop-target colours for its life.
class BoardListsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the board frame")
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        CountRole,
        LayoutRole,
        TargetsRole,
        CardsRole,
        MenuRole,
        DatesRole,
        BorderRole,
        FillRole,
        FailureRole,
    };

    struct Row
    {
        QString name;
        QString count;
        /// "normal", "ranking", "transitions", "addToSprint" or "placeholders".
        QString layout;
        /// The transition targets' names.
        QStringList targets;
        /// A sprint section's three-dots menu.
        bool showsMenu = false;
        /// A running sprint's dates.
        QString dates;
        /// The site's message when the list's issues could not be read; empty otherwise.
        QString failure;
        QList<BoardCardsModel::Row> cards;
    };

    using QAbstractListModel::QAbstractListModel;

    void show(const QList<Row> &rows);
    /// A dragged card over one of the list's targets (green) or gone from it (blue).
    void highlight(int row, bool entered);
    BoardCardsModel *cardsAt(int row) const;
    QColor borderAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Held
    {
        Row row;
        BoardCardsModel *cards = nullptr;
        bool entered = false;
    };

    QList<Held> m_rows;
};
