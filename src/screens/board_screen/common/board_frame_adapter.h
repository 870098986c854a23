#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "model/boards/board.h"
#include "model/boards/board_column.h"
#include "model/boards/sprint.h"
#include "screens/board_screen/common/board_lists_model.h"

#include <QHash>
#include <QPointF>
#include <QQmlParserStatus>

struct BoardViewServices;

/// The board frame: the board's columns or the backlog's sections as lists of cards, from the
/// app-wide board or backlog component, and what a card's press, hold, drag and drop, tap and
/// secondary tap do. One pointer at a time: a press becomes a drag after a 500 ms hold on the
/// app's clock unless it moved first (a swipe scrolls instead).
class BoardFrameAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The backlog's sections instead of the board's columns; read when the frame is built.
    Q_PROPERTY(bool backlogMode MEMBER m_backlogMode NOTIFY inputsChanged)
    /// The board shown: { id, name, type }.
    Q_PROPERTY(QVariantMap board MEMBER m_boardInput NOTIFY inputsChanged)
    Q_PROPERTY(BoardListsModel *lists READ lists CONSTANT)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    /// A card is held (from the hold to the lift): the lists around it keep still.
    Q_PROPERTY(bool held READ held NOTIFY holdChanged)
    /// A held card: its list and row, -1 when none.
    Q_PROPERTY(int heldList READ heldList NOTIFY holdChanged)
    Q_PROPERTY(int heldCard READ heldCard NOTIFY holdChanged)
public:
    static constexpr qint64 kHoldMs = 500;
    static constexpr qint64 kScrollTurnMs = 50;

    explicit BoardFrameAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit BoardFrameAdapter(BoardViewServices &services, QObject *parent = nullptr);
    ~BoardFrameAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    BoardListsModel *lists() const { return m_lists; }
    bool isDragging() const { return m_isDragging; }
    bool held() const { return m_held; }
    int heldList() const { return m_held ? m_pressList : -1; }
    int heldCard() const { return m_held ? m_pressCard : -1; }
    model::Board board() const;

    /// The primary button or a finger went down on a card.
    Q_INVOKABLE void press(int list, int card, qreal x, qreal y);
    /// The pointer moved while down: before the hold a move past the drag distance is a swipe.
    Q_INVOKABLE void move(qreal x, qreal y);
    /// The pointer went up (or another item took it) before or without a drop; true when the
    /// press was a tap: let go before the hold, without a move past the drag distance.
    Q_INVOKABLE bool release();
    /// A dragged card let go where no target took it: the drag is cancelled, once.
    Q_INVOKABLE void cancelDrag();
    Q_INVOKABLE void dropOnTarget(int list, int target);
    Q_INVOKABLE void dropOnSlot(int list, int card);
    Q_INVOKABLE void enterTarget(int list);
    Q_INVOKABLE void leaveTarget(int list);

    Q_INVOKABLE void tapCard(int list, int card);
    Q_INVOKABLE void tapEpic(int list, int card);
    /// A sub-task card tapped beside its own card.
    Q_INVOKABLE void tapSubTask(int list, int card);
    /// The three-dots button or a secondary tap.
    Q_INVOKABLE void openActions(int list, int card);
    Q_INVOKABLE void openSprintActions(int list);
    /// Retry on a sprint section whose issues could not be read: the backlog is read again.
    Q_INVOKABLE void retryBacklog();

    /// The text of `key` in the app's language.
    Q_INVOKABLE QString text(const QString &key, const QString &english) const;
    /// The frame's offset from its start edge after a pointer move while dragging.
    Q_INVOKABLE qreal sidewaysOffset(qreal x, qreal left, qreal width, qreal offset, bool rightToLeft) const;
    /// How far the list holding the card scrolls for a pointer move: at most one step each
    /// 50 ms, 0 otherwise.
    Q_INVOKABLE int verticalStep(int list, qreal y, qreal top, qreal height);

Q_SIGNALS:
    void inputsChanged();
    void holdChanged();
    /// The hold became a drag of this card.
    void dragStarted(int list, int card);

private:
    void refresh();
    void showColumns();
    void showSections();
    void hold();
    void endGesture();
    void sendStart(const model::IssuePtr &issue);
    void openDetails(const model::IssuePtr &shown, const model::IssuePtr &refreshed, bool toBacklog);
    model::IssuePtr issueAt(int list, int card) const;
    QList<BoardCardsModel::Row> cardRows(const QList<model::IssuePtr> &issues, bool ranking) const;
    const model::IssuePtr &draggedIssue() const;

    BoardViewServices *m_services = nullptr;
    BoardListsModel *m_lists = nullptr;
    bool m_backlogMode = false;
    QVariantMap m_boardInput;
    bool m_isDragging = false;
    QList<model::BoardColumn> m_columns;
    QList<model::Sprint> m_sections;

    // The gesture of the one pointer.
    ScheduledCall m_hold;
    int m_pressList = -1;
    int m_pressCard = -1;
    QPointF m_pressAt;
    bool m_held = false;
    /// A drag started and neither dropped nor cancelled yet.
    bool m_dragOpen = false;
    /// When each list may scroll again.
    QHash<int, qint64> m_scrollTurnEnds;
};
