/*
 * Connects the search screen to its bloc: user actions go in as events or direct calls, and each
 * state that comes back is turned into a StateView for the page. start() must run before the
 * actions, because it picks the bloc and creates the form and the natural-language tab. While a
 * loaded state is being mapped, the form's rows are updated as well, so the mapping has side
 * effects. Field sheets, whether asked for by the bloc or by "Add another field", go through
 * openSheet(), which keeps at most one open.
 */
#include "screens/advance_search_screen/view/advanced_search_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "screens/advance_search_screen/advance_search_screen_services.h"
#include "screens/advance_search_screen/view/missing_field_model.h"

#include <QQmlEngine>

namespace {

// The last branch catches whatever is left, so a new alternative in the variant would be reported
// as LoadingSearchIssue until it gets a branch of its own.
QString kindOf(const AdvanceSearchState &state)
{
    return std::visit(
        [](const auto &shown) -> QString {
            using S = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<S, AdvanceSearchInitial>)
                return QStringLiteral("AdvanceSearchInitial");
            else if constexpr (std::is_same_v<S, LoadAdvancedSearchData>)
                return QStringLiteral("LoadAdvancedSearchData");
            else if constexpr (std::is_same_v<S, AdvancedSearchDataLoaded>)
                return QStringLiteral("AdvancedSearchDataLoaded");
            else if constexpr (std::is_same_v<S, ErrorLoadAdvancedSearchData>)
                return QStringLiteral("ErrorLoadAdvancedSearchData");
            else
                return QStringLiteral("LoadingSearchIssue");
        },
        state);
}

} // namespace

AdvancedSearchScreenAdapter::AdvancedSearchScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

// With services given here, componentComplete() keeps them when the object has no QML engine; with
// an engine, the ones from its scope take their place.
AdvancedSearchScreenAdapter::AdvancedSearchScreenAdapter(AdvanceSearchScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

// The opener set in start() captures this, so it has to be cleared before the object goes. A bloc
// shared through the services is merely detached, not shut down.
AdvancedSearchScreenAdapter::~AdvancedSearchScreenAdapter()
{
    // The sheets the component opens need this screen.
    if (m_bloc)
        m_bloc->setSheetOpener({});
    // The screen's own component ends with it, its AI socket closed.
    if (m_ownBloc)
        m_ownBloc->dropAiService();
}

// Runs once QML has set the initial properties, which matters because start() looks at the
// attachments. The services are held by a bare pointer, so their owner has to outlive this screen.
void AdvancedSearchScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<AdvanceSearchScreenServices>().get();
    start();
}

void AdvancedSearchScreenAdapter::start()
{
    // A screen opened with attachments gets a bloc of its own, apart from the one the services
    // share. The choice is made once; attachments set later do not change the bloc.
    if (!m_attachments.isEmpty()) {
        m_ownBloc = m_services->makeBloc();
        m_bloc = m_ownBloc.get();
    } else {
        m_bloc = &m_services->bloc();
    }
    // The form must exist before follow() below, since mapping a loaded state calls showForm(),
    // which uses it.
    m_form = new FieldFormView(m_services->fieldViews(), this);
    m_naturalLanguage = new NaturalLanguageTab({m_services->isCloud, m_services->chat, m_services->navigator,
                                                m_services->urls, m_services->translate},
                                               *m_bloc, this);
    Q_EMIT formChanged();
    // The opener is in place before the first event is added, so a sheet asked for while handling
    // it has somewhere to go.
    m_bloc->setSheetOpener([this](ArraySearchBottomSheetParams params) { openSheet(std::move(params)); });
    m_bloc->add(GetAllAdvancedSearchData{m_services->accountKey()});
    follow(*m_bloc, [this](const AdvanceSearchState &state) { return viewOf(state); });
    Q_EMIT sortOrderChanged();
}

// Beyond building the view, a loaded state refreshes the form and announces the candidates. Other
// states leave the rows shown before untouched.
StateView AdvancedSearchScreenAdapter::viewOf(const AdvanceSearchState &state)
{
    StateView view{kindOf(state), {}};
    // The explicit return type is needed: without it the lambda would return a different type for
    // each alternative, which std::visit does not accept. The reference points into the state, so
    // it is valid only as long as the state is.
    const AdvanceSearchStateBase &base = std::visit([](const auto &s) -> const AdvanceSearchStateBase & { return s; }, state);
    view.data.insert(QStringLiteral("searching"), base.searching);
    QVariantMap result;
    if (base.resultView) {
        // The identity is the screen name plus a hash of its jql and issueKey arguments. It
        // changes when one of these does; a change in another argument alone leaves it as it was.
        result = {{QStringLiteral("identity"), base.resultView->screen + QLatin1Char(':')
                                                  + QString::number(qHash(base.resultView->arguments.value(QStringLiteral("jql")).toString()
                                                                          + base.resultView->arguments.value(QStringLiteral("issueKey")).toString()))},
                  {QStringLiteral("source"), m_services->navigator.screenSource(base.resultView->screen)},
                  {QStringLiteral("properties"), m_services->navigator.screenProperties(base.resultView->screen, base.resultView->arguments)}};
    }
    // Without a result an empty map is sent, so the key is present in each view.
    view.data.insert(QStringLiteral("result"), result);
    if (const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&state)) {
        const AdvancedSearchData &data = loaded->data;
        QStringList missing;
        if (!data.projectField)
            missing << QStringLiteral("project");
        if (!data.typeField)
            missing << QStringLiteral("type");
        if (!data.statusField)
            missing << QStringLiteral("status");
        if (!data.assigneeField)
            missing << QStringLiteral("assignee");
        view.data.insert(QStringLiteral("missing"), missing);
        // Both must hold, the same condition under which showForm() adds the extra rows.
        view.data.insert(QStringLiteral("hasExtraFields"), !data.otherFieldList.empty() && data.otherFields);
        // The extra fields' section, and its link, start at this row.
        view.data.insert(QStringLiteral("firstExtraField"),
                         data.otherFieldList.empty() ? QString() : data.otherFieldList.front()->fieldId);
        view.data.insert(QStringLiteral("canAddField"), bool(data.autocompleteData));
        showForm(data);
        Q_EMIT candidatesChanged();
    }
    return view;
}

// The rows go in a fixed order: free text, project, type, status, assignee, the extra fields, then
// order by. The four middle fields always take a row, while free text and order by are left out
// when absent.
void AdvancedSearchScreenAdapter::showForm(const AdvancedSearchData &data)
{
    FieldModels fields;
    if (data.containTextModel)
        fields.push_back(data.containTextModel);
    // A field whose list failed shows "N/A" in its place.
    fields.push_back(data.projectField ? data.projectField : missingRow(QStringLiteral("project"), QStringLiteral("project"), QStringLiteral("Project")));
    fields.push_back(data.typeField ? data.typeField : missingRow(QStringLiteral("type"), QStringLiteral("type"), QStringLiteral("Type")));
    fields.push_back(data.statusField ? data.statusField : missingRow(QStringLiteral("status"), QStringLiteral("status"), QStringLiteral("Status")));
    fields.push_back(data.assigneeField ? data.assigneeField : missingRow(QStringLiteral("assignee"), QStringLiteral("assignee"), QStringLiteral("Assignee")));
    if (!data.otherFieldList.empty() && data.otherFields)
        fields.insert(fields.end(), data.otherFieldList.begin(), data.otherFieldList.end());
    if (data.orderByField)
        fields.push_back(data.orderByField);
    // The same fields keep their views (and what is typed into them).
    if (fields == m_shownFields)
        return;
    m_shownFields = fields;
    m_form->show(fields);
}

FieldModelPtr AdvancedSearchScreenAdapter::missingRow(const QString &name, const QString &labelKey, const QString &label)
{
    // The row is made once per name and then reused. A new object each time would make the list in
    // showForm() differ on every state and rebuild the views. The label is therefore translated on
    // the first call and later arguments are ignored.
    FieldModelPtr &row = m_missingRows[name];
    if (!row)
        row = std::make_shared<MissingFieldModel>(name, m_services->translate(labelKey, label),
                                                  m_services->translate(QStringLiteral("errorFetchingData"), QStringLiteral("N/A")));
    return row;
}

void AdvancedSearchScreenAdapter::openSheet(ArraySearchBottomSheetParams params)
{
    // An open sheet is closed first, so m_sheet never loses track of one that is still showing.
    closeSheet();
    const FieldViewServices views = m_services->fieldViews();
    const FieldSession &session = views.fields.session;
    // A pick changes a field's model: its row shows it.
    params.onClick = [this, pick = std::move(params.onClick)](const boost::json::value &item) {
        if (pick)
            pick(item);
        // The original pick runs before this loop, so the rows read the model after its change.
        // Each row is refreshed, not just the one picked for; objects that are no FieldRow are
        // skipped.
        for (QObject *row : m_form->fields())
            if (auto *field = qobject_cast<FieldRow *>(row))
                field->refresh();
    };
    BaseSearchBottomSheet::Options options;
    options.isCloud = [&session] { return session.isCloud(); };
    options.translate = [&session](const QString &key, const QString &fallback) { return session.translate(key).value_or(fallback); };
    options.baseUrl = [&session] { return session.baseUrl(); };
    m_sheet = new BaseSearchBottomSheet(std::move(params), views.clock, views.searchCalls, std::move(options), this);
    connect(m_sheet, &BaseSearchBottomSheet::closed, this, &AdvancedSearchScreenAdapter::closeSheet);
    Q_EMIT sheetChanged();
}

void AdvancedSearchScreenAdapter::closeSheet()
{
    if (!m_sheet)
        return;
    // A sheet closes from inside its own call: it goes once that call is done.
    m_sheet->deleteLater();
    // Cleared at once although the object lives on until the event loop deletes it: a second close
    // returns early, and a new sheet can be opened right away.
    m_sheet = nullptr;
    Q_EMIT sheetChanged();
}

// Empty before start(), in any state but the loaded one, and when there is no autocomplete data.
// The labels of the extra fields already on the form are passed along with the visible names.
QList<model::advanced_search::VisibleFieldNames> AdvancedSearchScreenAdapter::offered() const
{
    const auto *loaded = m_bloc ? std::get_if<AdvancedSearchDataLoaded>(&m_bloc->state()) : nullptr;
    if (!loaded || !loaded->data.autocompleteData)
        return {};
    QStringList labels;
    for (const FieldModelPtr &field : loaded->data.otherFieldList)
        labels << field->getLabelText();
    return SearchLayout::candidates(loaded->data.autocompleteData->visibleFieldNames, labels);
}

// One name for each offered field, in the same order; a field without a display name gives an
// empty text, so positions still match.
QStringList AdvancedSearchScreenAdapter::candidates() const
{
    QStringList names;
    for (const auto &field : offered())
        names << field.displayName.value_or(QString());
    return names;
}

void AdvancedSearchScreenAdapter::setWidth(double width)
{
    const SearchLayout::Panes panes = SearchLayout::panesFor(width);
    // The bloc is told on each call, even when the panes stay the same. The check covers widths
    // that arrive before start().
    if (m_bloc)
        m_bloc->setDesktopLarge(panes.isDesktopLarge);
    if (panes.isDesktopLarge == m_panes.isDesktopLarge && panes.startShare == m_panes.startShare)
        return;
    m_panes = panes;
    Q_EMIT layoutChanged();
}

void AdvancedSearchScreenAdapter::setJqlText(const QString &text)
{
    // Stopping on equal text keeps a two-way binding from signalling back and forth.
    if (text == m_jqlText)
        return;
    m_jqlText = text;
    Q_EMIT jqlTextChanged();
}

void AdvancedSearchScreenAdapter::tabShown(int index)
{
    // The order must match the tab indexes: 0 is the form, 1 natural language, 2 the JQL text. The
    // range check below guards the array access.
    static const AnalyticsEventKey events[] = {AnalyticsEventKey::searchPageIssueSearchTab,
                                               AnalyticsEventKey::searchPageNaturalLanguageTab,
                                               AnalyticsEventKey::searchPageAdvancedSearchTab};
    if (index < 0 || index > 2)
        return;
    m_services->analytics.logEvent(events[index]);
    // Opening the JQL tab replaces its text with the form's query, even by an empty one, whereas
    // search() keeps the text when the query is empty.
    if (index == 2)
        setJqlText(m_bloc->getProjectJql());
}

// The event carries the texts passed in by the caller, not m_jqlText, so updating the JQL tab
// first does not alter what this search is given.
void AdvancedSearchScreenAdapter::search(int tab, const QString &naturalLanguageText, const QString &jqlText)
{
    if (tab == 0) {
        // The builder's query also goes into the JQL tab.
        if (const QString jql = m_bloc->getProjectJql(); !jql.isEmpty())
            setJqlText(jql);
    }
    // No attachments are sent as an absent value, not as an empty list.
    std::optional<QVariantList> shared;
    if (!m_attachments.isEmpty())
        shared = m_attachments;
    m_bloc->add(SearchEvent{tab, naturalLanguageText, jqlText, shared});
}

void AdvancedSearchScreenAdapter::refresh()
{
    // The account key is read afresh, so a refresh loads for the account that is current now.
    m_bloc->add(GetAllAdvancedSearchData{m_services->accountKey()});
}

void AdvancedSearchScreenAdapter::removeSavedFields()
{
    m_bloc->add(RemoveSavedEvent{});
}

void AdvancedSearchScreenAdapter::chooseSortOrder(const QString &order)
{
    // Anything but these two exact upper-case words is ignored. SearchJql::build() writes a sort
    // order into the query unquoted, so it has to be a valid keyword.
    if (order != QLatin1String("ASC") && order != QLatin1String("DESC"))
        return;
    m_bloc->setSortOrder(order);
    Q_EMIT sortOrderChanged();
}

// The tap is logged even when nothing can be offered; false then tells the caller that no sheet
// was opened.
bool AdvancedSearchScreenAdapter::addFieldTapped()
{
    m_services->analytics.logEvent(AnalyticsEventKey::searchPageAddAnotherField);
    const QList<model::advanced_search::VisibleFieldNames> fields = offered();
    if (fields.isEmpty())
        return false;
    ArraySearchBottomSheetParams params;
    params.hintText = m_services->translate(QStringLiteral("selectAField"), QStringLiteral("Select a field"));
    params.isLocalSearch = true;
    for (const auto &field : fields) {
        boost::json::object item = field.toJson();
        // The field's own JSON stays in the item beside the added name, which lets the pick be
        // turned back into a field with fromJson().
        item["name"] = field.displayName.value_or(QString()).toStdString();
        params.searchArray.emplace_back(std::move(item));
    }
    // The pick is the field the item holds: the offer may change while the sheet is open.
    params.onClick = [this](const boost::json::value &item) { addField(model::advanced_search::VisibleFieldNames::fromJson(item)); };
    openSheet(std::move(params));
    return true;
}

void AdvancedSearchScreenAdapter::addField(const model::advanced_search::VisibleFieldNames &field)
{
    // Only the first type is passed on. An absent list and an empty one are treated alike and give
    // no type; the check also keeps front() off an empty list.
    const QList<QString> types = field.types.value_or(QList<QString>());
    m_bloc->add(AddNewField{field.displayName, field.autoComplete, field.cfid, field.value,
                            types.isEmpty() ? std::nullopt : std::optional<QString>(types.front())});
}
