#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/board_list_screen/bloc/board_list_state.h"

#include <QQmlParserStatus>

struct BoardsScreenServices;

/// The board list over the app-wide BoardListBloc: the recent and all boards
/// as one list of lines, the search, the board-type sheet and the taps that
/// open a board as the Home page.
///
/// Kinds: "BoardListInitial" (placeholders); "BoardListEmpty" (no boards to
/// show, recent ones or not); "BoardListLoaded" (data "rows": per line "kind"
/// ("heading" or "board"), "section" ("recent" or "all"), "row" (the board's
/// place in its section, -1 for a heading) and "title"). Both loaded kinds
/// carry "types": per board type "name" and "checked".
class BoardsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static inline const QString filterSheetName = QStringLiteral("filterBoardsBottomSheet");
    /// How far past its top the list is pulled before it loads again.
    static constexpr qreal kPullDistance = 60;

    explicit BoardsScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    BoardsScreenAdapter(BoardsScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    /// The screen opened: an empty search, a fresh load, the board list as the account's home page.
    void start();

    /// Every change of the search field's text.
    Q_INVOKABLE void search(const QString &text);
    /// Pull to refresh.
    Q_INVOKABLE void reload();
    /// A drag of the list or the empty view ended `overshoot` past its top (negative): further
    /// than kPullDistance, the lists load again.
    Q_INVOKABLE void pulled(qreal overshoot);
    Q_INVOKABLE void openFilterSheet();
    /// A check box of the type sheet, by the type's place in "types".
    Q_INVOKABLE void setTypeChecked(int type, bool checked);
    /// A tap on a board line, by its section and its place there.
    Q_INVOKABLE void open(const QString &section, int row);
    Q_INVOKABLE void openHomeSheet();
    /// Each build of the screen.
    Q_INVOKABLE void logShown();

Q_SIGNALS:
    /// The search field is to be emptied without searching again.
    void searchCleared();

private:
    StateView viewOf(const BoardListState &state);

    BoardsScreenServices *m_services = nullptr;
    /// The lists last shown, which the taps and the sheet refer to.
    BoardListLoaded m_shown;
    bool m_clearingField = false;
};
