#pragma once

#include "core/bloc/bloc.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "screens/issues_list_screen/bottom_sheets/fields_sheet.h"
#include "screens/issues_list_screen/bottom_sheets/queues_sheet.h"
#include "screens/issues_list_screen/bottom_sheets/sorters_sheet.h"
#include "screens/issues_list_screen/issues/issues_event.h"
#include "screens/issues_list_screen/issues/issues_state.h"
#include "screens/issues_list_screen/view/issue_cards_model.h"
#include "screens/issues_list_screen/view/list_position.h"

#include <QQmlParserStatus>

class IssueListAndDetailsAdapter;
class CreateTextFieldModel;
class IssuesBloc;
class TextInputRow;
struct FieldViewServices;
struct IssueListScreenServices;

Q_MOC_INCLUDE("core_widgets/fields/widgets/text_input_row.h")

/// The issue list screen's logic over an IssuesBloc: the screen's own one,
/// made with it and closed with it, or the app-wide one of the home shell's
/// lists. It sends the first load, the refresh, the settled search text and
/// the next page near the end, keeps the cards model and the position
/// counter, shows the state's one-shot messages and opens a tapped issue.
class IssueListScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The inputs are read when the screen is built.
    Q_PROPERTY(QString jql MEMBER m_jql NOTIFY inputsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputsChanged)
    Q_PROPERTY(bool isAdvancedSearch MEMBER m_isAdvancedSearch NOTIFY inputsChanged)
    Q_PROPERTY(bool isEmbedded MEMBER m_isEmbedded NOTIFY inputsChanged)
    Q_PROPERTY(QString projectId MEMBER m_projectId NOTIFY inputsChanged)
    /// The project's type when the opener has read the project already; empty: the list reads it.
    Q_PROPERTY(QString projectTypeKey MEMBER m_projectTypeKey NOTIFY inputsChanged)
    /// The list works on the app-wide component instead of one of its own.
    Q_PROPERTY(bool appWideList MEMBER m_appWideList NOTIFY inputsChanged)
    /// Files shared into the app: the issue opened from the list takes them.
    Q_PROPERTY(QStringList sharedFiles MEMBER m_sharedFiles NOTIFY inputsChanged)
    /// The list pane of the list-and-details screen: the list is that screen's, and a tapped
    /// card only selects its issue, which the details pane beside it shows.
    Q_PROPERTY(IssueListAndDetailsAdapter *panes MEMBER m_panes NOTIFY inputsChanged)
    Q_PROPERTY(IssueCardsModel *cards READ cards CONSTANT)
    /// The sort sheet's working copy while it is open.
    Q_PROPERTY(SortersSheet *sorters READ sorters CONSTANT)
    /// The shown-fields sheet, following the list.
    Q_PROPERTY(FieldsSheet *fields READ fields CONSTANT)
    /// The queue sheet's working copy while it is open.
    Q_PROPERTY(QueuesSheet *queues READ queues CONSTANT)
    Q_PROPERTY(bool showCounter READ showCounter NOTIFY counterChanged)
    Q_PROPERTY(bool showScrollToTop READ showScrollToTop NOTIFY counterChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
    /// The list scrolled on past its top: a host with a collapsing header hides it.
    Q_PROPERTY(bool headerHidden READ headerHidden NOTIFY headerHiddenChanged)
    /// The save-filter sheet's name field, made when first asked for; none without the field views.
    Q_PROPERTY(TextInputRow *filterName READ filterName CONSTANT)
public:
    static constexpr qint64 kSearchDebounceMs = 500;
    /// The JQL of a list opened without one.
    static QString defaultJql();
    /// The QR code screen; it takes "link" and "name".
    static const QString qrScreen;

    explicit IssueListScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit IssueListScreenAdapter(IssueListScreenServices &services, QObject *parent = nullptr);
    ~IssueListScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Builds or finds the component and sends the first load.
    void start();

    IssueCardsModel *cards() const { return m_cards; }
    /// The component the list shows, none before the start.
    IssuesBloc *bloc() const { return m_bloc; }
    /// The issue of a card row; none for a row out of the list.
    model::IssuePtr issueAt(int row) const;
    SortersSheet *sorters() const { return m_sorters; }
    FieldsSheet *fields() const { return m_fields; }
    QueuesSheet *queues() const { return m_queues; }
    bool showCounter() const { return m_counter.shown; }
    bool showScrollToTop() const { return m_counter.scrollToTop; }
    QString counterText() const;
    bool headerHidden() const { return m_headerHidden; }

    /// Logs that the screen is shown.
    Q_INVOKABLE void pageShown();
    /// Every change of the search field; the text settles after the debounce.
    Q_INVOKABLE void searchChanged(const QString &text);
    /// Pull to refresh.
    Q_INVOKABLE void refresh();
    /// A scroll update of the list: its content position and largest position.
    Q_INVOKABLE void scrolled(qreal position, qreal largest);
    /// The list's rows or its height changed: its largest position now. Rows that no longer
    /// reach the view's end ask for the next page; the header stays as it is.
    Q_INVOKABLE void resized(qreal largest);
    /// The largest index of the items whose leading edge is inside the view.
    Q_INVOKABLE void lastVisibleChanged(int index);
    /// A tap on a card: selects the issue and, outside the list-and-details screen, opens its details.
    Q_INVOKABLE void openIssue(int row);
    /// The sort sheet opens on the list's fields (none unless a list is shown).
    Q_INVOKABLE void openSorters();
    /// Done in the sort sheet: the chosen fields sort the list, none clears
    /// its sort. A sheet closed any other way leaves the sort as it is.
    Q_INVOKABLE void confirmSorters();
    /// The queue sheet opens on the list's queue categories.
    Q_INVOKABLE void openQueues();
    /// The card layout chosen in the view-mode sheet: "roomy", "cozy" or "compact".
    Q_INVOKABLE void changeView(const QString &mode);
    /// The save-filter sheet's name: false, with a toast asking for one, when
    /// it is empty (the sheet stays open); else the filter is created.
    Q_INVOKABLE bool saveFilter(const QString &name);
    /// The save-filter sheet's Save: the name typed into its field.
    Q_INVOKABLE bool saveTypedFilter();
    TextInputRow *filterName();
    /// A tap on the title (or its chevron): the home sheet opens.
    Q_INVOKABLE void openHomeSheet();
    /// An entry of the list menu. Copying, sharing and the QR code happen
    /// here; the answer names the sheet the view opens next ("appearance",
    /// "fields"), empty for none.
    Q_INVOKABLE QString chooseMenuEntry(const QString &entry);

Q_SIGNALS:
    void inputsChanged();
    void counterChanged();
    void headerHiddenChanged();
    /// A reload (a sort, a search) brought another list: the view shows it from its start.
    void listRestarted();

private:
    void react(const IssuesState &state);
    StateView viewOf(const IssuesState &state) const;
    /// The cards and the shown-fields sheet of the current state.
    void showList();
    void updateCounter();
    GetIssues firstLoad(bool isRefresh) const;
    /// A queue picked in the queue sheet: the list loads its whole query.
    void chooseQueue(const model::Queue &queue);
    std::optional<QString> jqlInput() const;
    QString shownJql() const;
    QString translate(const QString &key, const QString &english) const;

    IssueListScreenServices *m_services = nullptr;
    BlocPtr<IssuesBloc> m_own;
    IssuesBloc *m_bloc = nullptr;
    IssueCardsModel *m_cards = nullptr;
    SortersSheet *m_sorters = nullptr;
    FieldsSheet *m_fields = nullptr;
    QueuesSheet *m_queues = nullptr;
    ScheduledCall m_search;
    list_position::ScrollUpdate m_scroll;
    int m_lastVisible = 0;
    bool m_headerHidden = false;
    /// The total of the last state that had one; the overlay follows it.
    std::optional<qint64> m_total;
    list_position::Counter m_counter;
    /// The issues a reload under way shows: the list it ends with starts afresh unless it is this one.
    std::optional<QList<model::IssuePtr>> m_reloading;

    QString m_jql;
    QString m_title;
    bool m_isAdvancedSearch = false;
    bool m_isEmbedded = false;
    QString m_projectId;
    QString m_projectTypeKey;
    bool m_appWideList = false;
    QStringList m_sharedFiles;
    IssueListAndDetailsAdapter *m_panes = nullptr;

    std::unique_ptr<FieldViewServices> m_nameViews;
    std::shared_ptr<CreateTextFieldModel> m_nameModel;
    TextInputRow *m_filterName = nullptr;
};
