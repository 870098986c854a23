/*
 * Runs a single choice from the tap through the sheet to the model, the form and the fields that
 * filter on it. A tap opens a sheet whose pick returns through itemTapped(), which updates the
 * model, clears dependents and refreshes the row. Fields with apiCallOnInit also start a coroutine
 * at construction that looks up the text for the stored option. Sheet callbacks and the coroutine
 * can finish after the row is gone, so both check m_alive before touching it.
 */
#include "core_widgets/fields/widgets/select_row.h"

#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/functions/html_text.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"
#include "core_widgets/seach_bottom_sheet/sheet_requests.h"
#include "network/extensions/search/element_connect_api_calls.h"

#include <QRegularExpression>

#include <boost/json.hpp>

SelectRow::SelectRow(std::shared_ptr<SelectFieldModel> model, int index, FieldViewServices &services,
                     QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_select(std::move(model))
{
    if (m_select->apiCallOnInit)
        loadElementConnectText();
}

// The flag must be set to false and not just released: a running load holds its own shared copy,
// which keeps the flag alive after the row.
SelectRow::~SelectRow()
{
    *m_alive = false;
}

bool SelectRow::actionShown() const
{
    return m_select->isNeedActionLabel;
}

QString SelectRow::actionLabel() const
{
    return m_select->actionLabelText;
}

bool SelectRow::clearShownFor(const SelectFieldModel &model)
{
    if (!model.showClearButton)
        return false;
    // Such a column shows the control even while empty; for other fields the stored value decides.
    if (model.fieldType == FieldType::CascadeField && !model.apiCallOnInit)
        return true;
    return !MainFieldsInterface::isEmptyValue(model.getServerValue());
}

void SelectRow::tap()
{
    if (m_select->onWidgetTap) {
        m_select->onWidgetTap();
        return;
    }
    if (!m_services.openSheet)
        return;
    FieldSheet sheet = FieldSheets::forSelect(m_select, m_index, m_services.fields, m_services.sheetForm);
    const FieldSession &session = m_services.fields.session;
    sheet.params.hintText = session.translate(QStringLiteral("searchHintText")).value_or(QStringLiteral("Search"));
    // Once the add-on has given the shown text, the field searches the add-on.
    if (m_select->apiCallOnInit && m_loaded)
        sheet.params.searchArray.clear();
    // Worked out when the sheet opens and captured by the handler, which needs it to turn the raw
    // JSON into a picker item. A local search has no record kind.
    const QString recordKind = m_select->isLocalSearch ? QString() : FieldSheets::answerRecordKind(m_select->apiType);
    const std::weak_ptr<bool> alive = m_alive;
    sheet.params.onClick = [this, alive, recordKind](const boost::json::value &item) {
        if (alive.lock() && *alive.lock())
            itemTapped(SheetItems::pickerItemOf(item, recordKind));
    };
    m_services.openSheet(std::move(sheet), false);
}

void SelectRow::itemTapped(const PickerItem &item)
{
    // A Tempo callback takes the item in place of the model, so neither the value nor the
    // dependents change here. A field with its own tap handler gets neither treatment, but the
    // report and refresh below still apply to it.
    if (!m_select->onWidgetTap && m_tempoUserPicked) {
        m_tempoUserPicked(item);
    } else if (!m_select->onWidgetTap) {
        const FieldSession &session = m_services.fields.session;
        SelectValueRule::pick(*m_select, item, session.isCloud(), session.baseUrl());
        clearDependents(true);
    }
    if (m_select->updateBlock)
        report();
    refresh();
}

void SelectRow::clear()
{
    // Fields loaded from the add-on are cleared without touching dependents or going through
    // itemTapped().
    if (m_select->apiCallOnInit) {
        m_select->clearValue();
        report();
        refresh();
        return;
    }
    m_select->clearValue();
    clearDependents(false);
    // Issue links return here without a report, so this path redraws only the row.
    if (m_select->valueType == FieldValueTypeEnum::IssuesLinks) {
        refresh();
        return;
    }
    // An empty object is applied like a pick, which also clears the dependents with afterPick set.
    // itemTapped() reports only when updateBlock is set, so on this path the report comes from the
    // call below.
    if (!m_select->updateBlock)
        itemTapped(PickerItem(boost::json::value(boost::json::object())));
    report();
    refresh();
}

void SelectRow::actionClicked()
{
    if (m_select->onActionLabelClick)
        m_select->onActionLabelClick();
}

void SelectRow::clearDependents(bool afterPick)
{
    // Only this api type on a create or edit form has dependents to clear; otherwise this returns
    // without asking the host for its models.
    if (m_select->apiType != FieldApiTypeEnum::GetInsightDefaults || !m_select->screensType)
        return;
    const ScreensEnum screen = *m_select->screensType;
    if (screen != ScreensEnum::CreateScreen && screen != ScreensEnum::EditScreen)
        return;
    FormHost &host = m_services.fields.host;
    const FieldModels models = host.formModels(screen);
    // Only the first reference counts: a field with references "a" and "b" is cleared by a change
    // of "a", not of "b".
    const auto filtersOnThis = [this](const QStringList &references) {
        return !references.isEmpty() && references.first() == m_select->fieldId;
    };
    std::vector<std::shared_ptr<SelectFieldModel>> selects;
    for (const FieldModelPtr &model : models) {
        if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(model)) {
            if (select != m_select && filtersOnThis(select->references))
                selects.push_back(select);
        } else if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model)) {
            if (!filtersOnThis(multi->references))
                continue;
            multi->clearValue();
            // A pick redraws the form, so the cleared list shows at once.
            if (afterPick)
                host.rebuildFields(screen, models);
        }
    }
    for (const auto &select : selects)
        select->clearValue();
}

std::optional<boost::json::value> SelectRow::storedOptionId() const
{
    const ServerValue value = m_select->getServerValue();
    if (!value)
        return std::nullopt;
    // An array gives its first element, so ["101", "102"] yields "101", and an empty array counts
    // as no stored option.
    if (value->is_array())
        return value->get_array().empty() ? std::nullopt : std::optional(value->get_array().front());
    return *value;
}

QCoro::Task<> SelectRow::loadElementConnectText()
{
    const std::shared_ptr<bool> alive = m_alive;
    // Each load takes the next number. If load 2 starts while load 1 waits, load 1 finds 2 in
    // m_loadGeneration when it resumes and leaves without changing anything, loading flag
    // included.
    const int generation = ++m_loadGeneration;
    m_loading = true;
    Q_EMIT changed();

    ArraySearchBottomSheetParams params;
    // The pointer refers to the object inside the model but shares ownership of the whole model,
    // so the JSON stays valid for as long as params holds it, without a copy.
    if (m_select->apiParam && m_select->apiParam->is_object())
        params.apiParam = std::shared_ptr<boost::json::object>(m_select, &m_select->apiParam->as_object());
    if (!m_select->references.isEmpty())
        params.references = QStringList{m_select->references.first()};
    params.form = m_services.sheetForm;
    // The parent's value goes through the JSON writer, so a quote in it stays inside its text.
    const boost::json::object body = SheetRequests::elementConnectBody(QString(), params, true);
    const std::optional<boost::json::object> answer =
        co_await m_services.fields.elementConnect.getOptions(body, QStringLiteral("SelectField"));
    // The flag is tested first, since reading m_loadGeneration would touch a destroyed row.
    if (!*alive || generation != m_loadGeneration)
        co_return;
    m_loading = false;
    m_loaded = true;
    const std::optional<boost::json::value> stored = storedOptionId();
    const boost::json::value *options = answer ? answer->if_contains("options") : nullptr;
    if (stored && options && options->is_array()) {
        // Ids are compared by their text and not as JSON values. The first match sets the display
        // text and ends the loop; without a match it stays as it was.
        const QString storedText = ValueText::textOf(*stored);
        for (const boost::json::value &option : options->get_array()) {
            const boost::json::value *id = option.is_object() ? option.get_object().if_contains("id") : nullptr;
            if (!id || ValueText::textOf(*id) != storedText)
                continue;
            const boost::json::value *values = option.get_object().if_contains("values");
            QString text = values && values->is_array() && !values->get_array().empty()
                ? ValueText::textOf(values->get_array().front())
                : QString();
            // At least one character is needed between the brackets, so "<b>Red</b>" is reduced to
            // its text content while "a < b" is kept as it is.
            static const QRegularExpression tag(QStringLiteral("<([^>]+)>"));
            if (tag.match(text).hasMatch())
                text = HtmlText::textContent(text);
            m_select->setDisplayValue(SelectFieldParam{text, QString()});
            break;
        }
    }
    refresh();
}
