#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "model/boards/board.h"

#include <QQmlParserStatus>
#include <QVariantList>

struct BoardViewServices;
struct BoardScreenLoaded;

/// The active board screen over the app-wide board component: its title and chips, the search,
/// the menu, the way back and to the backlog, the second pane, and the reactions to the
/// component's states (the warning alert, the transition form). Only the screen on the page
/// shown reacts, and a screen shown again for another board than the component holds loads
/// its own.
class BoardViewScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int boardId MEMBER m_boardId NOTIFY inputsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY inputsChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY inputsChanged)
    Q_PROPERTY(bool isFromLink MEMBER m_isFromLink NOTIFY inputsChanged)
    /// Shown as a project's tab: no app bar, the chips and search in a header of the tab's own.
    Q_PROPERTY(bool isProjectTab MEMBER m_isProjectTab NOTIFY inputsChanged)
    Q_PROPERTY(bool showsAppBar READ showsAppBar NOTIFY inputsChanged)
    /// The project tab's header (chips, search field, menu): only on a board with chips.
    Q_PROPERTY(bool showsProjectTabHeader READ showsProjectTabHeader NOTIFY changed)
    /// The board handed to the frame: { id, name, type }.
    Q_PROPERTY(QVariantMap board READ boardView NOTIFY inputsChanged)
    /// The board name on one line: blanks are no-break blanks.
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY searchChanged)
    /// A scrum board's way to its backlog, hidden while the search is open.
    Q_PROPERTY(bool showsBacklogIcon READ showsBacklogIcon NOTIFY searchChanged)
    /// The chips: the sprint chip first (on a board with sprints), then one per quick filter:
    /// each { kind: "sprint" or "filter", text, selected }.
    /// Told only when a chip changes: most states (a drag, the busy ring) leave them.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    /// The second pane is open and the window is wide enough for it.
    Q_PROPERTY(bool showsSecondPane READ showsSecondPane NOTIFY changed)
    /// The second pane's screen: { identity, source, properties }.
    Q_PROPERTY(QVariantMap secondPane READ secondPane NOTIFY changed)
    /// What the board area leaves below it on a phone (the home bar): 0 for a pushed page and
    /// on a wide window, else 60.
    Q_PROPERTY(int bottomInset READ bottomInset NOTIFY changed)
    /// The board's own address, for its QR code; empty until read.
    Q_PROPERTY(QString selfUrl READ selfUrl NOTIFY selfUrlChanged)
public:
    explicit BoardViewScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit BoardViewScreenAdapter(BoardViewServices &services, QObject *parent = nullptr);
    ~BoardViewScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Loads the board and reads its own record.
    void start();

    model::Board board() const;
    QVariantMap boardView() const;
    QString title() const;
    bool searchOpen() const { return m_searchOpen; }
    bool showsBacklogIcon() const;
    bool showsAppBar() const { return !m_isProjectTab; }
    bool showsProjectTabHeader() const;
    QVariantList chips() const { return m_chips; }
    bool isLoading() const;
    bool isDragging() const;
    bool showsSecondPane() const;
    QVariantMap secondPane() const;
    int bottomInset() const;
    QString selfUrl() const { return m_selfUrl; }
    /// Whether the page holding this screen is the one shown.
    bool isShown() const;

    /// Pulled down: the board again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void back();
    Q_INVOKABLE void openBacklog();
    Q_INVOKABLE void openHomeSheet();
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void search(const QString &text);
    /// The clear icon, and closing the field: every card again.
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void closeSearch();
    /// A tap on chip `index` of `chips`.
    Q_INVOKABLE void tapChip(int index);
    /// The three-dots button, tapped at `tap` (window coordinates): the menu, then its choice.
    Q_INVOKABLE void openMenu(QPointF tap);
    Q_INVOKABLE void openFilterSheet();
    /// The page event, for each build of the screen.
    Q_INVOKABLE void built();

Q_SIGNALS:
    void inputsChanged();
    void searchChanged();
    void selfUrlChanged();
    void chipsChanged();

private:
    void react();
    /// The chips of the component's state, told when they differ from the shown ones.
    void updateChips();
    QVariantList chipsOf(const BoardScreenLoaded &state) const;
    void followNavigator();
    void chooseFromMenu(const QString &result);
    void openTransition(const BoardScreenLoaded &state);
    const BoardScreenLoaded *loaded() const;

    BoardViewServices *m_services = nullptr;
    int m_boardId = -1;
    QString m_name;
    QString m_type;
    bool m_isFromLink = false;
    bool m_isProjectTab = false;
    bool m_searchOpen = false;
    QString m_selfUrl;
    QVariantList m_chips;
    /// The navigator's row of the page this screen is on.
    int m_pageIndex = -1;
    /// Each second pane gets a new identity, so that its view is made anew.
    quint64 m_paneIdentity = 0;
};
