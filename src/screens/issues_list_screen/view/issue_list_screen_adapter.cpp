/*
 * Drives the issue list screen from the state of an IssuesBloc, which may be the screen's own, the
 * app-wide one or the one of the panes. User actions go to the bloc as events. The states that
 * come back pass through viewOf for the view's plain values and through react for the card rows,
 * counter, toasts and restart signal. The services must be set before start(), and start() must
 * pick the bloc before actions that add events to it can run. The scroll rules come from
 * list_position, to which this class passes the last scroll update and the last visible index.
 */
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/fields/widgets/text_input_row.h"
#include "platform/share_service.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issues_list_screen/bottom_sheets/fields_sheet.h"
#include "screens/issues_list_screen/bottom_sheets/sorters_sheet.h"
#include "screens/issues_list_screen/issues/issues_bloc.h"
#include "screens/issues_list_screen/view/issue_card.h"
#include "screens/issues_list_screen/view/issue_cards_model.h"
#include "screens/issues_list_screen/view/issue_list_and_details_adapter.h"
#include "screens/issues_list_screen/view/issue_list_screen_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>


namespace {

// IssuesListLoading converts to IssuesLoaded but is an alternative of its own, and get_if matches
// only the exact alternative, so both are tried. A null result means the state holds no list, and
// callers check for that.
const IssuesLoaded *listOf(const IssuesState &state)
{
    if (const auto *loaded = std::get_if<IssuesLoaded>(&state))
        return loaded;
    return std::get_if<IssuesListLoading>(&state);
}

// The names are looked up by the variant's index, so their order must follow the order of the
// alternatives in IssuesState. A new alternative needs its name at the same place.
QString listStateKind(const IssuesState &state)
{
    static const char *const names[] = {"IssuesInitial", "IssuesLoaded", "IssuesListLoading", "IssuesError"};
    return QString::fromLatin1(names[state.index()]);
}

QString viewTypeName(stored::IssueListViewEnum type)
{
    switch (type) {
    case stored::IssueListViewEnum::cozy:
        return QStringLiteral("cozy");
    case stored::IssueListViewEnum::compact:
        return QStringLiteral("compact");
    case stored::IssueListViewEnum::roomy:
        break;
    }
    return QStringLiteral("roomy");
}

// Compares the records, not the pointers, so a freshly loaded copy of an issue still matches. Null
// equals nothing, not even null: with no selected issue, no card is marked.
bool sameIssue(const model::IssuePtr &a, const model::IssuePtr &b)
{
    return a && b && *a == *b;
}

/// The issue a details page closed with: its JSON as a map; none for anything else.
// The details page closes with the issue record it loaded, or nothing.
model::IssuePtr returnedIssue(const QVariant &result)
{
    // A QVariant holding another type gives a null pointer here, so a page closed without an issue
    // ends as none. A record without a key also counts as none.
    model::IssuePtr issue = result.value<model::IssuePtr>();
    return issue && issue->key ? issue : model::IssuePtr{};
}

} // namespace

const QString IssueListScreenAdapter::qrScreen = QStringLiteral("qrCode");

QString IssueListScreenAdapter::defaultJql()
{
    return QStringLiteral("assignee = currentUser()");
}

// The sheets are made before the services and the bloc are known. Their callbacks capture this and
// look up m_services and m_bloc when called, so the field and queue callbacks may run only after
// start().
IssueListScreenAdapter::IssueListScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_cards(new IssueCardsModel(this))
    , m_sorters(new SortersSheet([this](const QString &key, const QString &english) { return translate(key, english); },
                                 this))
    , m_fields(new FieldsSheet([this](const QString &key, const QString &english) { return translate(key, english); },
                               [this](const model::InstanceField &field) { m_bloc->add(ToggleDisplayFields{field}); },
                               this))
    , m_queues(new QueuesSheet([this](const QString &key, const QString &english) { return translate(key, english); },
                               [this](const model::Queue &queue) { chooseQueue(queue); }, this))
{
}

QString IssueListScreenAdapter::translate(const QString &key, const QString &english) const
{
    return m_services ? m_services->translate(key, english) : english;
}

IssueListScreenAdapter::IssueListScreenAdapter(IssueListScreenServices &services, QObject *parent)
    : IssueListScreenAdapter(parent)
{
    m_services = &services;
}

// Defined here because the header only forward-declares types its owning pointers hold, such as
// FieldViewServices, and deleting them needs the complete type.
IssueListScreenAdapter::~IssueListScreenAdapter() = default;

void IssueListScreenAdapter::componentComplete()
{
    // An object made outside QML has no engine and keeps the services given to its constructor.
    // One of the two must have set m_services, since start() uses it unchecked.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueListScreenServices>().get();
    start();
}

void IssueListScreenAdapter::start()
{
    // The panes win over appWideList when both are set. Only the last branch fills m_own; in the
    // other two m_bloc is borrowed.
    if (m_panes) {
        m_bloc = &m_panes->issues();
    } else if (m_appWideList) {
        m_bloc = &m_services->appWideList();
    } else {
        m_own = makeBloc<IssuesBloc>(m_services->list);
        m_bloc = m_own.get();
    }
    follow(*m_bloc, [this](const IssuesState &state) { return viewOf(state); });
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    // Whether the selected card is marked depends on the window's width, so a new size rebuilds
    // the rows without any change of state.
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &IssueListScreenAdapter::showList);
    // A borrowed bloc may already hold a list, and no state change would announce it, so the rows
    // are filled once here.
    showList();
    // A list belongs to an account: with nobody signed in it stays as it is.
    if (m_services->list.currentUser && m_services->list.currentUser())
        m_bloc->add(firstLoad(false));
}

std::optional<QString> IssueListScreenAdapter::jqlInput() const
{
    return m_jql.isEmpty() ? std::nullopt : std::optional<QString>(m_jql);
}

// With no inputs set, the first load asks for "assignee = currentUser()" under the title
// "assignedToMe", while a refresh sends no JQL and an empty title. The advanced-search flag is
// passed on by the first load only.
GetIssues IssueListScreenAdapter::firstLoad(bool isRefresh) const
{
    GetIssues load;
    // A refresh asks again for the inputs as given, absent ones included.
    if (isRefresh) {
        load.jql = jqlInput();
        load.title = m_title;
    } else {
        load.jql = m_jql.isEmpty() ? defaultJql() : m_jql;
        load.title = m_title.isEmpty() ? QStringLiteral("assignedToMe") : m_title;
        load.isAdvancedSearch = m_isAdvancedSearch;
    }
    load.isRefresh = isRefresh;
    load.isEmbedded = m_isEmbedded;
    if (!m_projectId.isEmpty())
        load.projectId = m_projectId;
    if (!m_projectTypeKey.isEmpty())
        load.projectTypeKey = m_projectTypeKey;
    return load;
}

StateView IssueListScreenAdapter::viewOf(const IssuesState &state) const
{
    const IssuesLoaded *list = listOf(state);
    bool sorted = false;
    QString queue;
    if (list) {
        // One chosen field is enough to show the list as sorted; an absent flag counts as not
        // chosen.
        for (const model::InstanceField &field : list->instanceFields)
            sorted = sorted || field.chosen.value_or(false);
        for (const model::QueueCategory &category : list->queueCategories) {
            for (const model::Queue &candidate : category.queues) {
                // The first selected queue with a name gives the label, and the empty check keeps
                // later ones from replacing it. The name serves as both key and fallback text.
                if (queue.isEmpty() && candidate.isSelected.value_or(false))
                    queue = m_services->translate(candidate.name.value_or(QString()), candidate.name.value_or(QString()));
            }
        }
    }
    const auto *error = std::get_if<IssuesError>(&state);
    // Without a title the bar shows none: "assignedToMe" names only the first load.
    return StateView{listStateKind(state),
                     {{QStringLiteral("title"), m_services->translate(m_title, m_title)},
                      {QStringLiteral("reloading"), std::holds_alternative<IssuesListLoading>(state)},
                      {QStringLiteral("empty"), list && list->issues.isEmpty()},
                      {QStringLiteral("viewType"), viewTypeName(list ? list->viewType : stored::IssueListViewEnum::roomy)},
                      {QStringLiteral("sorted"), sorted},
                      {QStringLiteral("creatingFilter"), list && list->isCreatingFilter},
                      {QStringLiteral("showQueueChip"), list && !list->queueCategories.isEmpty()},
                      {QStringLiteral("queue"), queue},
                      {QStringLiteral("errorMessage"), error ? error->message.value_or(QString()) : QString()}}};
}

void IssueListScreenAdapter::react(const IssuesState &state)
{
    // The rows are replaced before listRestarted goes out, so the view jumps to the start of the
    // new list and not of the old one.
    showList();
    const IssuesLoaded *list = listOf(state);
    // Taking the remembered issues also clears them, so a reload is compared only with the state
    // right after it. If [A, B] was loading and [B, A] arrives, the signal goes out; if [A, B]
    // comes back, the scroll position stays. An error in between drops the comparison.
    const std::optional<QList<model::IssuePtr>> reloaded = std::exchange(m_reloading, std::nullopt);
    if (std::holds_alternative<IssuesListLoading>(state))
        m_reloading = list->issues;
    else if (list && reloaded && list->issues != *reloaded)
        Q_EMIT listRestarted();
    if (!list)
        return;
    // A state without a total leaves the last one in place, so the counter does not vanish in the
    // meantime.
    if (list->total) {
        m_total = list->total;
        updateCounter();
    }
    if (list->message)
        m_services->toasts.show(m_services->translate(*list->message, *list->message));
}

void IssueListScreenAdapter::showList()
{
    const IssuesLoaded *list = m_bloc ? listOf(m_bloc->state()) : nullptr;
    // A reload keeps the rows; any other state empties them.
    m_fields->setFields(list ? list->instanceFields : QList<model::InstanceField>{});
    if (!list) {
        m_cards->setRows({}, false);
        return;
    }
    // The selection shows on tablets only.
    const bool wide = m_services->navigator.isDesktopOrTablet();
    QList<QVariantMap> rows;
    rows.reserve(list->issues.size());
    for (const model::IssuePtr &issue : list->issues) {
        QVariantMap card = issue_card::row(*issue, wide && sameIssue(issue, list->selectedIssue),
                                           sameIssue(issue, list->updatingIssue));
        // The "fields" entry is added only when there is something to draw, so a card without
        // chosen fields lacks the key altogether.
        if (m_services->cardFields) {
            if (QVariantList fields = m_services->cardFields(list->viewType, issue, list->instanceFields); !fields.isEmpty())
                card.insert(QStringLiteral("fields"), fields);
        }
        rows.append(std::move(card));
    }
    m_cards->setRows(rows, list->hasMore);
}

void IssueListScreenAdapter::updateCounter()
{
    // Both a new total and a new last visible row lead here. The signal goes out only when the
    // computed counter differs, which spares the bindings an update on scrolls that change
    // nothing.
    const list_position::Counter counter = list_position::counterFor(m_lastVisible, m_total);
    if (counter == m_counter)
        return;
    m_counter = counter;
    Q_EMIT counterChanged();
}

QString IssueListScreenAdapter::counterText() const
{
    // With position 5 and total 42 the English text reads "5 of 42"; a hidden counter gives an
    // empty string.
    if (!m_counter.shown)
        return {};
    return QStringLiteral("%1 %2 %3").arg(m_counter.position).arg(m_services->translate(QStringLiteral("of"), QStringLiteral("of"))).arg(m_counter.total);
}

void IssueListScreenAdapter::pageShown()
{
    m_services->analytics.logEvent(AnalyticsEventKey::issueListPage);
}

void IssueListScreenAdapter::openHomeSheet()
{
    if (m_services && m_services->showHomeSheet)
        m_services->showHomeSheet();
}

void IssueListScreenAdapter::searchChanged(const QString &text)
{
    // The lambda holds the text of its own keystroke. Once it runs, "  bug " searches for "bug",
    // while blanks alone clear the search.
    m_search = m_services->clock.schedule(kSearchDebounceMs, this, [this, text] {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            m_bloc->add(ClearSearch{});
        else
            m_bloc->add(SearchForIssues{trimmed});
    });
}

void IssueListScreenAdapter::refresh()
{
    m_bloc->add(firstLoad(true));
}

void IssueListScreenAdapter::scrolled(qreal position, qreal largest)
{
    // The old position becomes the previous one, which is how the rules below tell the direction.
    // This must happen before either of them is asked.
    m_scroll = {m_scroll.position, position, largest};
    if (const bool hidden = list_position::headerHidden(m_scroll, m_headerHidden); hidden != m_headerHidden) {
        m_headerHidden = hidden;
        Q_EMIT headerHiddenChanged();
    }
    const IssuesLoaded *list = listOf(m_bloc->state());
    if (list && list_position::asksNextPage(m_scroll, list->hasMore))
        m_bloc->add(GetMoreIssues{});
}

void IssueListScreenAdapter::resized(qreal largest)
{
    m_scroll.largest = largest;
    // The view lays out its first rows before the component is there.
    const IssuesLoaded *list = m_bloc ? listOf(m_bloc->state()) : nullptr;
    // Passing the position as its own predecessor means no movement, so the near-end rule cannot
    // apply. At position 300 a largest of 300 asks for a page and a largest of 1000 does not; a
    // largest of 0 asks too, as the rows do not fill the view.
    if (list && list_position::asksNextPage({m_scroll.position, m_scroll.position, largest}, list->hasMore))
        m_bloc->add(GetMoreIssues{});
}

void IssueListScreenAdapter::lastVisibleChanged(int index)
{
    m_lastVisible = index;
    updateCounter();
}

model::IssuePtr IssueListScreenAdapter::issueAt(int row) const
{
    const IssuesLoaded *list = m_bloc ? listOf(m_bloc->state()) : nullptr;
    return list && row >= 0 && row < list->issues.size() ? list->issues.at(row) : nullptr;
}

void IssueListScreenAdapter::openIssue(int row)
{
    const IssuesLoaded *list = listOf(m_bloc->state());
    if (!list || row < 0 || row >= list->issues.size())
        return;
    // The pointer is copied before any event is added, because list points into the bloc's state,
    // which handling an event may replace. The copy also serves the callback after the details
    // page closes.
    const model::IssuePtr issue = list->issues.at(row);
    m_bloc->add(SelectIssue{issue});
    if (m_panes) {
        m_panes->picked(issue);
        return;
    }
    QVariantMap arguments{{QStringLiteral("issue"), QVariant::fromValue(issue)},
                          {QStringLiteral("issueKey"), issue->key.value_or(QString())}};
    if (!m_sharedFiles.isEmpty())
        arguments.insert(QStringLiteral("sharedFiles"), m_sharedFiles);
    run(m_services->navigator.pushForResult(issueDetailsScreen, arguments),
        [this, issue](const QVariant &result) {
            // Deleted from its details: the list deletes it.
            if (result.toMap().value(QStringLiteral("deleteIssue")).toBool())
                m_bloc->add(DeleteIssue{issue});
            else if (model::IssuePtr returned = returnedIssue(result))
                m_bloc->add(UpdateIssueDetails{std::move(returned)});
        });
}

void IssueListScreenAdapter::openSorters()
{
    const IssuesLoaded *list = listOf(m_bloc->state());
    m_sorters->reset(list ? list->instanceFields : QList<model::InstanceField>{});
}

void IssueListScreenAdapter::openQueues()
{
    const IssuesLoaded *list = listOf(m_bloc->state());
    m_queues->reset(list ? list->queueCategories : QList<model::QueueCategory>{});
}

void IssueListScreenAdapter::chooseQueue(const model::Queue &queue)
{
    // Unlike the first load, this passes the title as given, even when empty, and puts no default
    // JQL in place of a missing one. The project inputs go along so that the list stays within its
    // project.
    GetIssues load;
    load.jql = queue.completeJql;
    load.queue = queue;
    load.title = m_title;
    load.isEmbedded = m_isEmbedded;
    if (!m_projectId.isEmpty())
        load.projectId = m_projectId;
    if (!m_projectTypeKey.isEmpty())
        load.projectTypeKey = m_projectTypeKey;
    m_bloc->add(std::move(load));
}

void IssueListScreenAdapter::confirmSorters()
{
    QList<model::InstanceField> chosen = m_sorters->confirm();
    if (chosen.isEmpty())
        m_bloc->add(ClearSort{});
    else
        m_bloc->add(SortIssuesMulti{std::move(chosen)});
}

QString IssueListScreenAdapter::shownJql() const
{
    // Reads the query of the list on show, which can differ from the jql input once a queue is
    // chosen. Without a list it is empty.
    const IssuesLoaded *list = listOf(m_bloc->state());
    return list ? list->jql.value_or(QString()) : QString();
}

void IssueListScreenAdapter::changeView(const QString &mode)
{
    // An unknown mode falls back to roomy.
    stored::IssueListViewEnum type = stored::IssueListViewEnum::roomy;
    if (mode == QLatin1String("cozy"))
        type = stored::IssueListViewEnum::cozy;
    else if (mode == QLatin1String("compact"))
        type = stored::IssueListViewEnum::compact;
    m_bloc->add(ChangeView{type});
}

bool IssueListScreenAdapter::saveFilter(const QString &name)
{
    // The name is taken as typed: blanks make a name too.
    if (name.isEmpty()) {
        m_services->toasts.show(
            translate(QStringLiteral("createFilterBottomSheetTitle"), QStringLiteral("Enter a name for the new filter")));
        return false;
    }
    m_bloc->add(CreateFilter{name});
    return true;
}

TextInputRow *IssueListScreenAdapter::filterName()
{
    // The field is built once and then reused, so typed text survives reopening the sheet. Without
    // services or field views the answer is null and a later call tries again.
    if (m_filterName || !m_services || !m_services->fieldViews)
        return m_filterName;
    m_nameViews = std::make_unique<FieldViewServices>(m_services->fieldViews());
    CreateTextFieldSettings settings;
    settings.isRequired = true;
    // The placeholder is the field's shown value until something is typed.
    settings.defaultSelectFieldParam =
        SelectFieldParam{translate(QStringLiteral("startTypingHere"), QStringLiteral("Start typing here")), QString()};
    m_nameModel = std::make_shared<CreateTextFieldModel>(
        QStringLiteral("filterName"), FieldBasics::labelled(translate(QStringLiteral("filterName"), QStringLiteral("Filter Name"))),
        std::move(settings));
    m_filterName = new TextInputRow(m_nameModel, 0, *m_nameViews, this);
    return m_filterName;
}

bool IssueListScreenAdapter::saveTypedFilter()
{
    // The model exists only after filterName() has built the field. Before that the answer is
    // false without a toast, as saveFilter is not reached.
    return m_nameModel && saveFilter(m_nameModel->text());
}

QString IssueListScreenAdapter::chooseMenuEntry(const QString &entry)
{
    // These two entries only open a sheet, so they go back to the view unchanged. The others act
    // here and return an empty string, as does an unknown entry.
    if (entry == QLatin1String("appearance") || entry == QLatin1String("fields"))
        return entry;
    const QString jql = shownJql();
    if (entry == QLatin1String("copyJql")) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(jql);
    } else if (entry == QLatin1String("shareJql")) {
        m_services->share.shareText(jql);
    } else if (entry == QLatin1String("generateQrCode")) {
        // A title without a text of its own keeps its words together.
        const QString title = translate(m_title, QString());
        QString name = title.isEmpty() ? m_title : title;
        if (title.isEmpty())
            name.replace(QLatin1Char(' '), QChar(0x00A0));
        m_services->navigator.push(qrScreen, {{QStringLiteral("link"), QStringLiteral("jql=") + jql},
                                              {QStringLiteral("name"), name}});
    }
    return {};
}
