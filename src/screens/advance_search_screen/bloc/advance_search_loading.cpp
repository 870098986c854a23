// The reference lists, the builder's fields made from them, and the
// account's stored extra fields brought back.
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "network/repositories/jira_repositories.h"
#include "screens/advance_search_screen/bloc/field_values.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"

#include <QDebug>

namespace {

// One reference list into `list`: false, with the list empty, when it fails.
template<typename T>
QCoro::Task<bool> fetchReferenceList(QCoro::Task<std::optional<QList<T>>> task, QList<T> &list, const char *name)
{
    // The await sits inside the try because a failed request throws there. The list is a reference
    // into the caller's data, which stays valid as the caller awaits this task.
    try {
        std::optional<QList<T>> answer = co_await std::move(task);
        if (answer) {
            list = std::move(*answer);
            co_return true;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc]" << name << error.what();
    }
    // The caller passes a copy of the earlier data, so without this a failed request would leave
    // the previous load's items in the list.
    list.clear();
    co_return false;
}

} // namespace

CreateTextFieldSettings AdvanceSearchBloc::textSettings() const
{
    CreateTextFieldSettings settings;
    // The settings hold only a pointer to the session, so the session must outlive the text fields
    // made from them.
    settings.context = &m_services.session;
    return settings;
}

FieldModelPtr AdvanceSearchBloc::makeSelect(const QString &id, const QString &labelKey, const QString &label,
                                            const QString &hintKey, const QString &hint, FieldValueTypeEnum valueType,
                                            boost::json::array items)
{
    MultiSelectFieldSettings settings;
    settings.valueType = valueType;
    settings.isRequired = false;
    settings.selectFieldParam = SelectFieldParam{translate(hintKey, hint), QString()};
    auto field = std::make_shared<MultiSelectFieldModel>(id, FieldBasics::labelled(translate(labelKey, label), std::move(items)),
                                                         std::move(settings), m_services.session);
    // choose() later overwrites selectFieldParam with the picked item's name. This copy keeps the
    // original hint, which the search sheet reads.
    field->defaultSelectFieldParam = *field->selectFieldParam;
    return field;
}

QCoro::Task<> AdvanceSearchBloc::load(GetAllAdvancedSearchData event)
{
    using FieldValues::itemsOf;
    // Each load takes a number and compares it after every await. If this one is 5 and another
    // starts, m_loads becomes 6, and this one leaves at its next check without touching m_data.
    const quint64 load = ++m_loads;
    // Set before the first await, so fields added or removed while the lists are loading are
    // already stored under the new account.
    m_accountKey = event.accountKey;
    emit(LoadAdvancedSearchData{});
    // The work is done on a copy that replaces m_data only at the end, so an abandoned load leaves
    // no half-filled form behind.
    AdvancedSearchData next = m_data;
    // This field is made anew on every load, so text typed earlier is not carried over.
    next.containTextModel = std::make_shared<CreateTextFieldModel>(
        QStringLiteral("Key, summary or description"),
        FieldBasics::labelled(translate(QStringLiteral("containText"), QStringLiteral("Contain text"))),
        textSettings());

    // Each list fails alone: it stays empty and its field keeps what it was.
    JiraRepositories &repositories = m_services.repositories;
    // The requests run one after another: the next is not made until the previous one has answered
    // or failed.
    const bool projects = co_await fetchReferenceList(repositories.getAdvancedSearchProject(), next.projects, "projects");
    if (load != m_loads)
        co_return;
    const bool types = co_await fetchReferenceList(repositories.getAdvancedSearchType(), next.issueTypes, "issue types");
    if (load != m_loads)
        co_return;
    const bool statuses = co_await fetchReferenceList(repositories.getAdvancedSearchStatus(), next.statuses, "statuses");
    if (load != m_loads)
        co_return;
    const bool orderFields = co_await fetchReferenceList(repositories.getAdvancedSearchByOrder(), next.orderFields, "fields");
    if (load != m_loads)
        co_return;
    // Unlike the builder's fields, this data is not kept from an earlier load: a failed request
    // leaves it null.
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
    // When the list failed, the pointer copied from m_data stays, with its earlier selection. On a
    // first load it is null, which giveSheet accepts.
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
    // The assignee starts with no items and gets no sheet from giveSheet; its users come from the
    // picker URL below. Cloud and server sites differ in the value type.
    next.assigneeField = makeSelect("assignee", "assignee", "Assignee", "selectValue", "Select a value",
                                    cloud ? V::UserAdvancedSearch : V::User, {});
    next.assigneeField->apiType = FieldApiTypeEnum::GetCustomUser;
    // makeSelect returns the base type, so the search settings of the select are reachable only
    // through a cast.
    if (auto *assignee = dynamic_cast<MultiSelectFieldModel *>(next.assigneeField.get())) {
        assignee->isLocalSearch = false;
        assignee->autoCompleteUrl = m_services.session.baseUrl() + QStringLiteral("/rest/api/2/user/picker?query=");
    }
    if (orderFields)
        next.orderByField = makeSelect("orderBy", "orderBy", "Order By", "selectAField", "Select a field", V::OrderBy,
                                       itemsOf(next.orderFields));
    // A field kept from an earlier load passes through here again and simply has its tap action
    // replaced by an equal one.
    giveSheet(next.projectField, &AdvanceSearchBloc::onProjectFieldTap);
    giveSheet(next.typeField, &AdvanceSearchBloc::onTypeFieldTap);
    giveSheet(next.statusField, &AdvanceSearchBloc::onStatusFieldTap);
    giveSheet(next.orderByField, &AdvanceSearchBloc::onOrderByFieldTap);

    // The stored extra fields of this account come back; one whose suggestions
    // fail comes back without them.
    next.otherFieldList.clear();
    next.otherFields.reset();
    // Read after the reference lists have come, so a field stored while they were loading is
    // included.
    const QList<model::advanced_search::ListSaveModel> stored = StoredFields::readable(storedText());
    for (const auto &entry : stored)
        qDebug().noquote() << "list saved model :" << entry.key.value_or(QString());
    for (const model::advanced_search::SaveFieldModel &saved : StoredFields::fieldsOf(stored, event.accountKey)) {
        FieldModelPtr field = co_await makeExtraField(
            AddNewField{saved.fieldName, saved.autoComplete, saved.cfid, saved.value, saved.type}, false);
        if (load != m_loads)
            co_return;
        // Even with failures tolerated, a stored entry whose autoComplete is neither missing nor
        // "true" yields null and is skipped.
        if (field) {
            next.otherFieldList.push_back(field);
            next.otherFields = field;
        }
    }
    m_data = std::move(next);
    // The flag comes from m_searchRunning, so a search started during the load still shows as
    // running. No earlier result is carried over.
    emit(AdvancedSearchDataLoaded{{std::nullopt, m_searchRunning}, m_data});
}
