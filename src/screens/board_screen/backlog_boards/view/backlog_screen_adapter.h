#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "model/boards/board.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_state.h"

#include <QQmlParserStatus>

struct BacklogScreenServices;

/// The backlog screen of one scrum board over the app-wide BacklogBoardBloc: it stores the
/// backlog as the home page (unless it is a project's tab), loads the board, and shows its
/// sections, quick filters and second pane; the search, the chips, the create-sprint entry,
/// the menu (QR code, quick filters), back to the board's active view, and the sprint
/// sections' actions. The component's lists of another board are never shown: the screen
/// waits for its own. Only the shown screen alerts.
///
/// Kinds: "BacklogBoardLoading" (also before the component holds this board) and
/// "BacklogBoardLoaded" with data "sprints" (per list "id", "name", "state", "startDate",
/// "endDate", "total"), "quickFilters" (per filter "name" and "selected"), "isDragging",
/// "isLoading", "isLoadingSprints", "hasSecondPane", "secondPaneIssueKey"; "title" and
/// "tooltip" in both.
class BacklogScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int boardId MEMBER m_boardId NOTIFY inputsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY inputsChanged)
    Q_PROPERTY(bool isFromLink MEMBER m_isFromLink NOTIFY inputsChanged)
    Q_PROPERTY(bool isProjectTab MEMBER m_isProjectTab NOTIFY inputsChanged)
    /// Whether the screen is the one on show; an alert waits for nobody else. Shown again
    /// while the component holds another board, it loads its own.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY inputsChanged)
    /// The app runs right to left: the first pane starts narrower.
    Q_PROPERTY(bool rightToLeft MEMBER m_rightToLeft NOTIFY inputsChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY viewChanged)
    Q_PROPERTY(qreal paneProportion READ paneProportion NOTIFY viewChanged)
    /// The app bar: absent for a project's tab.
    Q_PROPERTY(bool showsAppBar READ showsAppBar NOTIFY inputsChanged)
    /// The title opens the home sheet (not for a pushed page).
    Q_PROPERTY(bool showsHomeSheetBadge READ showsHomeSheetBadge NOTIFY inputsChanged)
    /// The project tab's header: only with quick filters.
    Q_PROPERTY(bool showsProjectTabHeader READ showsProjectTabHeader NOTIFY changed)
    /// The window's shortest side, as QML sees it: the second pane needs over 600 points.
    Q_PROPERTY(qreal shortestSide MEMBER m_shortestSide NOTIFY inputsChanged)
    /// Both panes show: a card opened its issue beside the lists, on a window wide enough.
    Q_PROPERTY(bool showsSecondPane READ showsSecondPane NOTIFY changed)
    /// The second pane's screen, the details of the issue a card opened: { identity, source,
    /// properties }; empty while the pane does not show.
    Q_PROPERTY(QVariantMap secondPane READ secondPane NOTIFY changed)
public:
    explicit BacklogScreenAdapter(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    /// Takes the services, stores the home page and follows the component.
    void start(BacklogScreenServices &services);
    /// After the first frame: loads the board.
    Q_INVOKABLE void load();

    model::Board board() const;
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool searchOpen() const { return m_searchOpen; }
    qreal paneProportion() const { return m_paneProportion; }
    bool showsAppBar() const { return !m_isProjectTab; }
    bool showsHomeSheetBadge() const { return !m_isFromLink; }
    bool showsProjectTabHeader() const;
    /// Only on the screen on show: a backlog beneath a pushed page loads no details.
    bool showsSecondPane() const { return m_shown && showsBothPanes(m_shortestSide); }
    QVariantMap secondPane() const;

    /// The board area's height for the window as QML sees it.
    Q_INVOKABLE qreal boardHeight(qreal screenHeight, qreal topInset, qreal bottomInset, qreal shortestSide) const;
    /// Whether both panes show on a screen of this shortest side.
    Q_INVOKABLE bool showsBothPanes(qreal shortestSide) const;
    Q_INVOKABLE void setPaneProportion(qreal proportion);
    /// The screen was built again: its page event.
    Q_INVOKABLE void built();

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void searchOpened();
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The clear icon, and the field closed: every card again.
    Q_INVOKABLE void searchCleared();
    Q_INVOKABLE void searchClosed();
    Q_INVOKABLE void selectFilter(int index);
    Q_INVOKABLE void createSprint();
    /// The three-dots button, tapped at `tap` (window coordinates): the menu, then its choice.
    Q_INVOKABLE void openMenu(QPointF tap);
    /// The back arrow or gesture: a pushed page closes, home content turns to the active view.
    Q_INVOKABLE void back();
    Q_INVOKABLE void openHomeSheet();
    /// The "more" icon of a sprint section (by its place in "sprints").
    Q_INVOKABLE void openSprintActions(int index);

Q_SIGNALS:
    void inputsChanged();
    void viewChanged();

private:
    StateView viewOf(const BacklogBoardState &state);
    /// A new state of this board with an error message: the alert, while the screen shows.
    void alertOnMessage();

    BacklogScreenServices *m_services = nullptr;
    int m_boardId = 0;
    QString m_name;
    bool m_isFromLink = false;
    bool m_isProjectTab = false;
    bool m_shown = true;
    /// The screen asked for its board once: its first frame has passed.
    bool m_loadAsked = false;
    bool m_searchOpen = false;
    qreal m_paneProportion = 0.6;
    QList<model::Sprint> m_sprints;
    QList<model::BoardQuickFilter> m_quickFilters;
    bool m_rightToLeft = false;
    qreal m_shortestSide = 0;
};
