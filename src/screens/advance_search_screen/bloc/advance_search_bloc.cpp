#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_keys.h"
#include "local_data/preferences/preference_store.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_response.h"
#include "network/app_service/api_service.h"
#include "network/repositories/jira_repositories.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "screens/advance_search_screen/bloc/search_prompts.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>


namespace {

using model::advanced_search::SaveFieldModel;
namespace json = boost::json;

const QString otherFieldId = QStringLiteral("otherField");
const QString lumeqErrorMarker = QStringLiteral("lumeqErrorDescription");

FieldType kindOf(const model::OptString &type)
{
    if (type == QLatin1String("java.util.Date"))
        return FieldType::SearchDateField;
    if (type == QLatin1String("java.lang.Number"))
        return FieldType::SearchNumberField;
    return FieldType::SearchTextField;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The texts of a list value: its texts, and the "name" of its maps.
QStringList textsOf(const ServerValue &value)
{
    QStringList texts;
    if (!value || !value->is_array())
        return texts;
    for (const json::value &entry : value->get_array()) {
        if (entry.is_string())
            texts << QString::fromUtf8(entry.get_string().data(), qsizetype(entry.get_string().size()));
        else if (entry.is_object() && entry.get_object().contains("name") && entry.get_object().at("name").is_string())
            texts << QString::fromStdString(std::string(entry.get_object().at("name").get_string()));
    }
    return texts;
}

QStringList valuesOf(const FieldModelPtr &field)
{
    return field ? textsOf(field->getServerValue()) : QStringList();
}

// The JQL name an extra field was made with.
QString jqlNameOf(const MainFieldsInterface &field)
{
    if (const auto *select = dynamic_cast<const MultiSelectFieldModel *>(&field)) {
        if (select->value && select->value->is_string())
            return QString::fromStdString(std::string(select->value->get_string()));
        return {};
    }
    return field.fieldId;
}

// The records as the sheets' options; a value the site left out is left out
// here too (a null "disabled" would read as a disabled option).
template<typename T>
json::array itemsOf(const QList<T> &records)
{
    json::array items;
    for (const T &record : records) {
        json::object item = record.toJson();
        for (auto it = item.begin(); it != item.end();)
            it = it->value().is_null() ? item.erase(it) : std::next(it);
        items.emplace_back(std::move(item));
    }
    return items;
}

// One reference list into `list`: false, with the list empty, when it fails.
template<typename T>
QCoro::Task<bool> fetchList(QCoro::Task<std::optional<QList<T>>> task, QList<T> &list, const char *name)
{
    try {
        std::optional<QList<T>> answer = co_await std::move(task);
        if (answer) {
            list = std::move(*answer);
            co_return true;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc]" << name << error.what();
    }
    list.clear();
    co_return false;
}

} // namespace

AdvanceSearchBloc::AdvanceSearchBloc(Services services)
    : Bloc(AdvanceSearchInitial{})
    , m_services(std::move(services))
    , m_autocomplete(m_services.api)
{
}

AdvanceSearchBloc::~AdvanceSearchBloc()
{
    dropAiService();
}

QCoro::Task<> AdvanceSearchBloc::onEvent(AdvanceSearchEvent event)
{
    if (auto *load = std::get_if<GetAllAdvancedSearchData>(&event)) {
        GetAllAdvancedSearchData taken = std::move(*load);
        co_await this->load(std::move(taken));
    } else if (auto *add = std::get_if<AddNewField>(&event)) {
        AddNewField taken = std::move(*add);
        co_await addField(std::move(taken));
    } else if (std::holds_alternative<RemoveSavedEvent>(event)) {
        removeAll();
    } else if (const auto *one = std::get_if<RemoveSingleSavedEvent>(&event)) {
        removeOne(one->value);
    } else if (auto *search = std::get_if<SearchEvent>(&event)) {
        SearchEvent taken = std::move(*search);
        co_await this->search(std::move(taken));
    }
}

QString AdvanceSearchBloc::translate(const QString &key, const QString &fallback) const
{
    return m_services.session.translate(key).value_or(fallback);
}

void AdvanceSearchBloc::log(AnalyticsEventKey key)
{
    m_services.analytics.logEvent(key);
}

// ---- Loading ----

CreateTextFieldSettings AdvanceSearchBloc::textSettings() const
{
    CreateTextFieldSettings settings;
    settings.context = &m_services.session;
    return settings;
}

FieldModelPtr AdvanceSearchBloc::makeSelect(const QString &id, const QString &labelKey, const QString &label,
                                            const QString &hintKey, const QString &hint, FieldValueTypeEnum valueType,
                                            json::array items)
{
    MultiSelectFieldSettings settings;
    settings.valueType = valueType;
    settings.isRequired = false;
    settings.selectFieldParam = SelectFieldParam{translate(hintKey, hint), QString()};
    auto field = std::make_shared<MultiSelectFieldModel>(id, FieldBasics::labelled(translate(labelKey, label), std::move(items)),
                                                         std::move(settings), m_services.session);
    field->defaultSelectFieldParam = *field->selectFieldParam;
    return field;
}

QCoro::Task<> AdvanceSearchBloc::load(GetAllAdvancedSearchData event)
{
    const quint64 load = ++m_loads;
    m_accountKey = event.accountKey;
    emit(LoadAdvancedSearchData{});
    AdvancedSearchData next = m_data;
    next.containTextModel = std::make_shared<CreateTextFieldModel>(
        QStringLiteral("Key, summary or description"),
        FieldBasics::labelled(translate(QStringLiteral("containText"), QStringLiteral("Contain text"))),
        textSettings());

    // Each list fails alone: it stays empty and its field keeps what it was.
    JiraRepositories &repositories = m_services.repositories;
    const bool projects = co_await fetchList(repositories.getAdvancedSearchProject(), next.projects, "projects");
    if (load != m_loads)
        co_return;
    const bool types = co_await fetchList(repositories.getAdvancedSearchType(), next.issueTypes, "issue types");
    if (load != m_loads)
        co_return;
    const bool statuses = co_await fetchList(repositories.getAdvancedSearchStatus(), next.statuses, "statuses");
    if (load != m_loads)
        co_return;
    const bool orderFields = co_await fetchList(repositories.getAdvancedSearchByOrder(), next.orderFields, "fields");
    if (load != m_loads)
        co_return;
    next.autocompleteData.reset();
    try {
        if (auto data = co_await m_autocomplete.getFilterSearch())
            next.autocompleteData = std::make_shared<const model::advanced_search::FieldsSearchResponse>(std::move(*data));
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] autocomplete data" << error.what();
    }
    if (load != m_loads)
        co_return;

    using V = FieldValueTypeEnum;
    if (projects)
        next.projectField = makeSelect("project", "project", "Project", "selectAProject", "Select a project",
                                       V::SearchPageValue, itemsOf(next.projects));
    if (types)
        next.typeField = makeSelect("type", "type", "Type", "selectAType", "Select a type", V::SelectType,
                                    itemsOf(next.issueTypes));
    if (statuses)
        next.statusField = makeSelect("status", "status", "Status", "selectAStatus", "Select a status",
                                      V::SearchStatus, itemsOf(next.statuses));
    const bool cloud = m_services.session.isCloud();
    next.assigneeField = makeSelect("assignee", "assignee", "Assignee", "selectValue", "Select a value",
                                    cloud ? V::UserAdvancedSearch : V::User, {});
    next.assigneeField->apiType = FieldApiTypeEnum::GetCustomUser;
    if (auto *assignee = dynamic_cast<MultiSelectFieldModel *>(next.assigneeField.get())) {
        assignee->isLocalSearch = false;
        assignee->autoCompleteUrl = m_services.session.baseUrl() + QStringLiteral("/rest/api/2/user/picker?query=");
    }
    if (orderFields)
        next.orderByField = makeSelect("orderBy", "orderBy", "Order By", "selectAField", "Select a field", V::OrderBy,
                                       itemsOf(next.orderFields));

    // The stored extra fields of this account come back; one whose suggestions
    // fail comes back without them.
    next.otherFieldList.clear();
    next.otherFields.reset();
    const QList<model::advanced_search::ListSaveModel> stored = StoredFields::readable(storedText());
    for (const auto &entry : stored)
        qDebug().noquote() << "list saved model :" << entry.key.value_or(QString());
    for (const SaveFieldModel &saved : StoredFields::fieldsOf(stored, event.accountKey)) {
        FieldModelPtr field = co_await makeExtraField(
            AddNewField{saved.fieldName, saved.autoComplete, saved.cfid, saved.value, saved.type}, false);
        if (load != m_loads)
            co_return;
        if (field) {
            next.otherFieldList.push_back(field);
            next.otherFields = field;
        }
    }
    m_data = std::move(next);
    emit(AdvancedSearchDataLoaded{{std::nullopt, m_searchRunning}, m_data});
}

// ---- Extra fields ----

QCoro::Task<FieldModelPtr> AdvanceSearchBloc::makeExtraField(AddNewField event, bool failOnSuggestions)
{
    const FieldType kind = kindOf(event.type);
    const QString name = event.name.value_or(QString());
    const QString label = capitalised(name);
    const QString value = event.value.value_or(QString());
    const QPointer<AdvanceSearchBloc> alive(this);
    FieldModelPtr field;
    if (event.autoComplete == QLatin1String("true")) {
        const QString fieldName = event.cfid.value_or(value);
        json::array items;
        try {
            const auto suggestions = co_await m_autocomplete.otherFieldResponse(fieldName);
            if (suggestions && suggestions->results)
                items = itemsOf(*suggestions->results);
        } catch (const std::exception &error) {
            qWarning().noquote() << "[AdvanceSearchBloc] suggestions of" << fieldName << error.what();
            if (failOnSuggestions)
                co_return FieldModelPtr();
        }
        if (!alive)
            co_return FieldModelPtr();
        MultiSelectFieldSettings settings;
        settings.valueType = FieldValueTypeEnum::otherFieldSearch;
        settings.value = json::value(value.toStdString());
        settings.isRequired = false;
        settings.isLocalSearch = false;
        // The name is encoded: a custom field's cf[N] holds brackets.
        settings.autoCompleteUrl = m_services.session.baseUrl()
            + QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions?fieldName=")
            + QString::fromLatin1(QUrl::toPercentEncoding(fieldName)) + QStringLiteral("&fieldValue=");
        settings.selectFieldParam =
            SelectFieldParam{translate(QStringLiteral("selectAField"), QStringLiteral("Select a field")) + QLatin1Char(' ') + name, QString()};
        FieldBasics basics = FieldBasics::labelled(label, std::move(items));
        basics.apiType = FieldApiTypeEnum::GetDataAuto;
        basics.fieldType = kind;
        auto select = std::make_shared<MultiSelectFieldModel>(otherFieldId, std::move(basics), std::move(settings),
                                                              m_services.session);
        select->defaultSelectFieldParam = *select->selectFieldParam;
        field = select;
    } else if (!event.autoComplete) {
        FieldBasics basics = FieldBasics::labelled(label);
        basics.fieldType = kind;
        CreateTextFieldSettings settings = textSettings();
        settings.isNumber = kind == FieldType::SearchNumberField;
        field = std::make_shared<CreateTextFieldModel>(value.isEmpty() ? otherFieldId : value, std::move(basics),
                                                       std::move(settings));
    } else {
        co_return FieldModelPtr();
    }
    field->removeAnotherFieldFunction = [alive, value] {
        if (alive)
            alive->add(RemoveSingleSavedEvent{value});
    };
    co_return field;
}

QCoro::Task<> AdvanceSearchBloc::addField(AddNewField event)
{
    const quint64 ticket = m_addTickets++;
    FieldModelPtr field = co_await makeExtraField(event, true);
    m_madeFields.insert(ticket, {std::move(event), std::move(field)});
    // Fields join the form, and the store, in the order they were picked,
    // whichever of their suggestions came first; a failed one is left out.
    bool added = false;
    while (m_madeFields.contains(m_addTurn)) {
        auto [picked, made] = m_madeFields.take(m_addTurn++);
        if (!made)
            continue;
        appendStored(picked);
        m_data.otherFieldList.push_back(made);
        m_data.otherFields = made;
        added = true;
    }
    if (added)
        emitFields();
}

void AdvanceSearchBloc::removeAll()
{
    try {
        m_services.store.remove(PreferenceStore(m_services.store, m_services.currentUser).keyOf(preference_keys::saveFieldModel));
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] remove saved fields" << error.what();
    }
    m_data.otherFieldList.clear();
    emitFields();
}

void AdvanceSearchBloc::removeOne(const QString &value)
{
    std::erase_if(m_data.otherFieldList, [&](const FieldModelPtr &field) { return jqlNameOf(*field) == value; });
    if (const std::optional<QString> stored = storedText()) {
        QList<model::advanced_search::ListSaveModel> entries = StoredFields::readable(stored);
        if (!entries.isEmpty())
            writeStored(model::advanced_search::ListSaveModel::encode(StoredFields::removed(entries, m_accountKey, value)));
    }
    emitFields();
}

void AdvanceSearchBloc::emitFields()
{
    if (const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&state())) {
        AdvancedSearchDataLoaded next{{loaded->resultView, loaded->searching}, m_data};
        emit(std::move(next));
    }
}

std::optional<QString> AdvanceSearchBloc::storedText() const
{
    try {
        return PreferenceStore(m_services.store, m_services.currentUser).find(preference_keys::saveFieldModel);
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] read saved fields" << error.what();
        return std::nullopt;
    }
}

void AdvanceSearchBloc::writeStored(const QString &text)
{
    try {
        PreferenceStore(m_services.store, m_services.currentUser).set(preference_keys::saveFieldModel, text);
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] write saved fields" << error.what();
    }
}

void AdvanceSearchBloc::appendStored(const AddNewField &field)
{
    const SaveFieldModel saved{field.name, field.cfid, field.type, field.autoComplete, field.value};
    writeStored(model::advanced_search::ListSaveModel::encode(
        StoredFields::added(StoredFields::readable(storedText()), m_accountKey, saved)));
}

// ---- Searching ----

SearchJql::SearchCriteria AdvanceSearchBloc::criteria() const
{
    SearchJql::SearchCriteria criteria;
    criteria.naturalLanguageJql = m_naturalLanguageJql;
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(m_data.containTextModel.get()))
        criteria.freeText = text->text();
    criteria.projects = valuesOf(m_data.projectField);
    criteria.statuses = valuesOf(m_data.statusField);
    criteria.types = valuesOf(m_data.typeField);
    for (const FieldModelPtr &field : m_data.otherFieldList) {
        SearchJql::ExtraCriterion extra;
        extra.name = jqlNameOf(*field);
        extra.kind = field->fieldType.value_or(FieldType::SearchTextField);
        if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(field.get()))
            extra.typed = text->text();
        else
            extra.chosen = valuesOf(field);
        criteria.extras << extra;
    }
    criteria.assignees = valuesOf(m_data.assigneeField);
    criteria.orderBy = valuesOf(m_data.orderByField);
    criteria.sortOrder = m_sortOrder;
    return criteria;
}

QString AdvanceSearchBloc::getProjectJql()
{
    m_jql = SearchJql::build(criteria());
    return m_jql;
}

bool AdvanceSearchBloc::builderHasCriteria() const
{
    for (const FieldModelPtr &field : {m_data.projectField, m_data.assigneeField, m_data.typeField,
                                       m_data.statusField, m_data.orderByField}) {
        if (!valuesOf(field).isEmpty())
            return true;
    }
    if (!m_data.otherFields)
        return false;
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(m_data.otherFields.get()))
        return text->hasText();
    return !valuesOf(m_data.otherFields).isEmpty();
}

void AdvanceSearchBloc::emitWith(std::optional<ResultView> resultView, bool searching)
{
    AdvanceSearchState next = state();
    std::visit(
        [&](auto &current) {
            current.resultView = std::move(resultView);
            current.searching = searching;
        },
        next);
    emit(std::move(next));
}

void AdvanceSearchBloc::setSearching(bool searching)
{
    const auto view = std::visit([](const auto &current) { return current.resultView; }, state());
    emitWith(view, searching);
}

void AdvanceSearchBloc::showResult(ResultView view, bool pushed)
{
    if (pushed) {
        m_services.navigator.push(view.screen, view.arguments);
        return;
    }
    const bool searching = std::visit([](const auto &current) { return current.searching; }, state());
    emitWith(std::nullopt, searching);
    emitWith(std::move(view), searching);
}

void AdvanceSearchBloc::openList(const QString &jql, const QString &title, bool popFirst)
{
    // The list and details screens take no shared files yet: the title tells the share's search.
    QVariantMap arguments{{QStringLiteral("jql"), jql}, {QStringLiteral("title"), title}};
    if (m_isDesktopLarge) {
        // Beside the form the result is a pane already: the list alone, not a second pair of panes.
        arguments.insert(QStringLiteral("isAdvancedSearch"), true);
        showResult({issue_list_screens::screenName, arguments}, false);
        return;
    }
    if (popFirst)
        m_services.navigator.popToRoot();
    showResult({issue_list_screens::listScreenFor(m_services.navigator), arguments}, true);
}

QCoro::Task<> AdvanceSearchBloc::search(SearchEvent event)
{
    // A second tap while a search runs does nothing.
    if (m_searchRunning)
        co_return;
    m_searchRunning = true;
    const QPointer<AdvanceSearchBloc> alive(this);
    switch (event.tabController) {
    case 0: {
        const QString jql = getProjectJql();
        const QString text = m_data.containTextModel
            ? SearchJql::keyOf(static_cast<const CreateTextFieldModel &>(*m_data.containTextModel).text())
            : QString();
        if (jql.isEmpty() && text.isEmpty()) {
            [[maybe_unused]] auto alert = m_services.dialogs.alertDialogForAdvanced(
                translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                translate(QStringLiteral("fillAtLeastOneField"), QStringLiteral("fill at least one field")));
            break;
        }
        log(AnalyticsEventKey::searchPageSearchButton);
        setSearching(true);
        co_await searchIssue(event.sharedFiles);
        if (alive)
            setSearching(false);
        break;
    }
    case 1:
    case 2: {
        const bool naturalLanguage = event.tabController == 1;
        const QString text = naturalLanguage ? event.naturalLanguageText : event.jqlText;
        if (text.trimmed().isEmpty()) {
            [[maybe_unused]] auto alert = m_services.dialogs.alertDialog(
                translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                naturalLanguage ? translate(QStringLiteral("fillAllRequiredField"), QStringLiteral("Please, fill all required fields"))
                                : translate(QStringLiteral("pleaseEnterJqlStatement"), QStringLiteral("Please, Enter JQL Statement")),
                DialogButtons{QString(), QStringLiteral("ok")});
            break;
        }
        log(naturalLanguage ? AnalyticsEventKey::searchPageNaturalLanguageTab : AnalyticsEventKey::searchPageSearchButton);
        if (naturalLanguage)
            co_await handleAISearch(std::move(event));
        else
            handleSearch(event, text);
        break;
    }
    default:
        break;
    }
    if (alive)
        m_searchRunning = false;
}

QCoro::Task<> AdvanceSearchBloc::searchIssue(std::optional<QVariantList> sharedFiles)
{
    const QString key = m_data.containTextModel
        ? SearchJql::keyOf(static_cast<const CreateTextFieldModel &>(*m_data.containTextModel).text())
        : QString();
    struct Probe
    {
        int status = 0;
        QString message;
    };
    std::optional<Probe> probe;
    const QPointer<AdvanceSearchBloc> alive(this);
    if (!key.isEmpty()) {
        // The key goes as one path segment: a link's rest cannot reach another path.
        const QString url = m_services.api.currentBaseUrl() + QStringLiteral("/rest/api/2/issue/")
            + QString::fromLatin1(QUrl::toPercentEncoding(key))
            + QStringLiteral("?expand=renderedFields,names,schema,operations&fields=*all&updateHistory=true&properties=*all");
        CallOptions<std::optional<Probe>> options;
        options.className = QStringLiteral("AdvanceSearchBloc");
        options.onErrorCallbackFunction = [](const ApiFailure &) { return std::optional<Probe>(); };
        try {
            const auto answer = co_await m_services.api.get<std::optional<Probe>>(
                url, [](ApiResponse &&response) { return std::optional<Probe>(Probe{response.statusCode.value_or(0), response.statusMessage}); },
                std::move(options));
            if (answer)
                probe = *answer;
        } catch (const std::exception &) {
        }
        if (!alive)
            co_return;
    }
    const bool shared = sharedFiles.has_value();
    if (!probe) {
        if (m_jql.isEmpty())
            co_return;
        log(AnalyticsEventKey::searchPageSearchButton);
        openList(m_jql, shared ? QStringLiteral("Advanced Search") : translate(QStringLiteral("advancedSearch"), QStringLiteral("Advanced Search")),
                 !shared && !m_isDesktopLarge);
        co_return;
    }
    if (probe->status == 200) {
        if (!builderHasCriteria()) {
            QVariantMap arguments{{QStringLiteral("issueKey"), key.toUpper()}};
            if (m_isDesktopLarge) {
                AdvanceSearchState previous = state();
                emitWith(std::nullopt, true);
                emit(LoadingSearchIssue{{std::nullopt, true}});
                std::visit([&](auto &shown) { shown.resultView = ResultView{issueDetailsScreen, arguments}; }, previous);
                emit(std::move(previous));
            } else {
                m_services.navigator.push(issueDetailsScreen, arguments);
            }
        } else {
            openList(m_jql, QStringLiteral("Advanced Search"), false);
        }
        co_return;
    }
    [[maybe_unused]] auto alert = m_services.dialogs.alertDialog(translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                                                                 QStringLiteral("Error ") + probe->message,
                                                                 DialogButtons{QString(), QStringLiteral("ok")});
}

void AdvanceSearchBloc::handleSearch(const SearchEvent &event, const QString &jql)
{
    const bool shared = event.sharedFiles.has_value();
    const QString title = shared ? QStringLiteral("Advanced Search") : translate(QStringLiteral("advancedSearch"), QStringLiteral("Advanced Search"));
    if (m_isDesktopLarge)
        emitWith(std::nullopt, true);
    openList(jql, title, false);
    if (m_isDesktopLarge)
        setSearching(false);
}

QCoro::Task<> AdvanceSearchBloc::handleAISearch(SearchEvent event)
{
    const QString text = event.naturalLanguageText;
    if (!m_services.session.isCloud()) {
        handleSearch(event, text);
        co_return;
    }
    const QPointer<AdvanceSearchBloc> alive(this);
    setSearching(true);
    QString answer = lumeqErrorMarker;
    if (std::shared_ptr<LumeqService> service = m_aiService) {
        const Result<QString> reply = co_await service->sendMessageAndWait(SearchPrompts::naturalLanguageInstruction + text);
        if (!alive)
            co_return;
        if (reply.hasValue())
            answer = reply.value().trimmed();
    }
    if (!answer.isEmpty() && answer != lumeqErrorMarker) {
        m_jql = answer;
        m_naturalLanguageJql = answer;
        handleSearch(event, answer);
        setSearching(false);
        co_return;
    }
    setSearching(false);
    [[maybe_unused]] auto alert = m_services.dialogs.alertDialogForAdvanced(
        translate(QStringLiteral("alert"), QStringLiteral("Alert")),
        translate(lumeqErrorMarker, QStringLiteral("It seems like either the API key is missing or Lumeq is not enabled. "
                                                   "Please check the API key and issue key and try again.")));
}

LumeqService *AdvanceSearchBloc::renewAiService()
{
    dropAiService();
    if (m_services.aiSocket)
        m_aiService = m_services.aiSocket();
    return m_aiService.get();
}

void AdvanceSearchBloc::dropAiService()
{
    if (m_aiService)
        m_aiService->disconnectSocket();
    m_aiService.reset();
}
