// The extra fields: made from a site field, added in the order they were
// picked, removed one by one or all, and kept per account in the store.
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_keys.h"
#include "local_data/preferences/preference_store.h"
#include "screens/advance_search_screen/bloc/field_values.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace {

// Suggestion fields all take this id, and so does a text field with an empty JQL name, so several
// fields on one form can share it. Removal therefore matches on the JQL name and not on the id.
const QString otherFieldId = QStringLiteral("otherField");

// Picks the field kind from the value type. A missing type compares unequal to both names and ends
// as a text field, as does any type not listed here.
FieldType extraFieldKindOf(const model::OptString &type)
{
    if (type == QLatin1String("java.util.Date"))
        return FieldType::SearchDateField;
    if (type == QLatin1String("java.lang.Number"))
        return FieldType::SearchNumberField;
    return FieldType::SearchTextField;
}

} // namespace

// Builds one extra field without touching the form or the store, so that addField and load can
// both use it. The result is null when autoComplete is set to something other than "true", or when
// the suggestions request throws and failOnSuggestions is set; callers must check for it.
QCoro::Task<FieldModelPtr> AdvanceSearchBloc::makeExtraField(AddNewField event, bool failOnSuggestions)
{
    const FieldType kind = extraFieldKindOf(event.type);
    const QString name = event.name.value_or(QString());
    const QString label = FieldValues::capitalised(name);
    const QString value = event.value.value_or(QString());
    FieldModelPtr field;
    if (event.autoComplete == QLatin1String("true")) {
        // The cfid is preferred for the request, and the JQL name stands in when there is none. A
        // cfid of cf[10020] goes into the URL below as cf%5B10020%5D.
        const QString fieldName = event.cfid.value_or(value);
        boost::json::array items;
        // Only an exception counts as a failure here. An answer without results leaves the items
        // empty, and the field is still made.
        try {
            const auto suggestions = co_await m_autocomplete.otherFieldResponse(fieldName);
            if (suggestions && suggestions->results)
                items = FieldValues::itemsOf(*suggestions->results);
        } catch (const std::exception &error) {
            qWarning().noquote() << "[AdvanceSearchBloc] suggestions of" << fieldName << error.what();
            if (failOnSuggestions)
                co_return FieldModelPtr();
        }
        MultiSelectFieldSettings settings;
        settings.valueType = FieldValueTypeEnum::otherFieldSearch;
        // A suggestion field carries its JQL name in its settings, while a text field further down
        // carries it as its id.
        settings.value = boost::json::value(value.toStdString());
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
        // The prompt is kept a second time as the default. The dereference relies on
        // selectFieldParam having been filled in the settings above.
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
        // Reached when autoComplete is present but not "true", for example "false": neither a list
        // nor a text field is made.
        co_return FieldModelPtr();
    }
    // The field's view may outlive the component: its remove action asks only a living one.
    field->removeAnotherFieldFunction = [component = QPointer<AdvanceSearchBloc>(this), value] {
        if (component)
            component->add(RemoveSingleSavedEvent{value});
    };
    co_return field;
}

QCoro::Task<> AdvanceSearchBloc::addField(AddNewField event)
{
    // The ticket is taken before the first suspension, so tickets follow the order of the picks.
    // With A as 0 and B as 1, B finishing first waits in m_madeFields while m_addTurn is 0; when A
    // arrives, the loop adds A and then B.
    const quint64 ticket = m_addTickets++;
    FieldModelPtr field = co_await makeExtraField(event, true);
    // A null field is filed as well. Without an entry for its ticket, m_addTurn would stop there
    // and no later pick would ever join the form.
    m_madeFields.insert(ticket, {std::move(event), std::move(field)});
    // Fields join the form, and the store, in the order they were picked,
    // whichever of their suggestions came first; a failed one is left out.
    bool added = false;
    while (m_madeFields.contains(m_addTurn)) {
        // The turn advances before the null check, so a failed pick is passed over and does not
        // block the next one.
        auto [picked, made] = m_madeFields.take(m_addTurn++);
        if (!made)
            continue;
        appendStored(picked);
        m_data.otherFieldList.push_back(made);
        m_data.otherFields = made;
        added = true;
    }
    // One state covers the whole batch, and none is emitted when this pick is still waiting for an
    // earlier one.
    if (added)
        emitFields();
}

void AdvanceSearchBloc::removeAll()
{
    // The stored value is deleted as a whole, where removeOne rewrites it. A store failure is
    // logged, and the form is cleared all the same.
    try {
        m_services.store.remove(PreferenceStore(m_services.store, m_services.currentUser).keyOf(preference_keys::saveFieldModel));
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] remove saved fields" << error.what();
    }
    m_data.otherFieldList.clear();
    m_data.otherFields.reset();
    emitFields();
}

void AdvanceSearchBloc::removeOne(const QString &value)
{
    // Every field with this JQL name goes, so a field that was added twice disappears in one step.
    std::erase_if(m_data.otherFieldList, [&](const FieldModelPtr &field) { return FieldValues::jqlNameOf(*field) == value; });
    // The field added last is one still on the form: a removed one's value no longer counts.
    m_data.otherFields = m_data.otherFieldList.empty() ? FieldModelPtr() : m_data.otherFieldList.back();
    // The store is rewritten only if it holds readable entries; otherwise its text is left as it
    // was.
    if (const std::optional<QString> stored = storedText()) {
        QList<model::advanced_search::ListSaveModel> entries = StoredFields::readable(stored);
        if (!entries.isEmpty())
            writeStored(model::advanced_search::ListSaveModel::encode(StoredFields::removed(entries, m_accountKey, value)));
    }
    emitFields();
}

void AdvanceSearchBloc::emitFields()
{
    // The result view and the searching flag are carried over, so changing a field neither closes
    // a shown result nor ends the search display. In any other state nothing is emitted and the
    // change rests in m_data alone.
    if (const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&state())) {
        AdvancedSearchDataLoaded next{{loaded->resultView, loaded->searching}, m_data};
        emit(std::move(next));
    }
}

std::optional<QString> AdvanceSearchBloc::storedText() const
{
    // A read that throws ends as nullopt, which makes removeOne skip its write.
    try {
        return PreferenceStore(m_services.store, m_services.currentUser).find(preference_keys::saveFieldModel);
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] read saved fields" << error.what();
        return std::nullopt;
    }
}

void AdvanceSearchBloc::writeStored(const QString &text)
{
    // A failed write is logged and not passed on: the form keeps its change even though the store
    // does not.
    try {
        PreferenceStore(m_services.store, m_services.currentUser).set(preference_keys::saveFieldModel, text);
    } catch (const std::exception &error) {
        qWarning().noquote() << "[AdvanceSearchBloc] write saved fields" << error.what();
    }
}

void AdvanceSearchBloc::appendStored(const AddNewField &field)
{
    // The order here differs from that of AddNewField: cfid and type come before autoComplete. All
    // five values have the same type, so a swapped pair would still compile and be stored under
    // the wrong names.
    const model::advanced_search::SaveFieldModel saved{field.name, field.cfid, field.type, field.autoComplete, field.value};
    // The whole stored text is read, extended and written back for each added field.
    writeStored(model::advanced_search::ListSaveModel::encode(
        StoredFields::added(StoredFields::readable(storedText()), m_accountKey, saved)));
}
