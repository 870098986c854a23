/*
 * Builds what a picker sheet needs from a form field's model and supplies the callback that writes
 * the choice back. sheetFor fills the shared parts, and forSelect and forMultiSelect add the field
 * details and onClick. On a pick the callback wraps the JSON into picker items, applies the
 * field's value rule and then updates the form's UI where needed. The sheet also uses
 * answerRecordKind for its search results, so rows and picks read an answer as the same kind of
 * record.
 */
#include "core_widgets/seach_bottom_sheet/field_sheets.h"

#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include <boost/json.hpp>

namespace FieldSheets {

namespace {

QString sheetHint(const FieldSession &session, const char *key, const char *fallback)
{
    return session.translate(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
}

bool isVersionField(const QString &fieldId)
{
    return fieldId == QLatin1String("fixVersions") || fieldId == QLatin1String("version")
        || fieldId == QLatin1String("com.atlassian.jira.plugin.system.customfieldtypes:multiversion");
}

// The field's own request parameters, shared with the sheet so that what a
// source writes into them stays on the field for the next request and the
// next opening; the sheet keeps the field alive while it is open.
template<typename Model>
std::shared_ptr<boost::json::object> requestParametersOf(const std::shared_ptr<Model> &model)
{
    // Null when the field has no parameters or they are not an object; the sheet then does not
    // hold the field through them.
    if (!model->apiParam || !model->apiParam->is_object())
        return nullptr;
    // The pointer aims at the object inside apiParam but shares ownership of the whole model. The
    // parameters have to stay an object in place while a sheet holds it.
    return std::shared_ptr<boost::json::object>(model, &model->apiParam->as_object());
}

// What both sheets take from their field: its items, where to search, the
// request parameters and the form.
template<typename Model>
FieldSheet sheetFor(const std::shared_ptr<Model> &model, QString hint, std::shared_ptr<const SheetForm> form)
{
    FieldSheet sheet;
    ArraySearchBottomSheetParams &params = sheet.params;
    params.hintText = std::move(hint);
    params.searchArray = model->items;
    params.isLocalSearch = model->isLocalSearch;
    params.url = model->autoCompleteUrl;
    params.apiType = model->apiType;
    params.apiParam = requestParametersOf(model);
    params.references = model->references;
    params.form = std::move(form);
    return sheet;
}

} // namespace

// Empty for no source or one not listed, whose answers are read without a record kind.
QString answerRecordKind(std::optional<FieldApiTypeEnum> source)
{
    if (source == FieldApiTypeEnum::GetUsers)
        return QStringLiteral("JiraUser");
    if (source == FieldApiTypeEnum::TempoUserPicker)
        return QStringLiteral("JiraTempoUser");
    if (source == FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo)
        return QStringLiteral("BitbucketRepo");
    if (source == FieldApiTypeEnum::GetObjectTypeAttributeObjRef)
        return QStringLiteral("AssetObject");
    return {};
}

FieldSheet forSelect(const std::shared_ptr<SelectFieldModel> &model, int index, const FieldContext &context,
                     std::shared_ptr<const SheetForm> form)
{
    FieldSheet sheet = sheetFor(model, sheetHint(context.session, "typeHere", "Start typing here"), std::move(form));
    ArraySearchBottomSheetParams &params = sheet.params;
    // The model outlives the sheet in the form's list; the pick keeps it by weak reference.
    const std::weak_ptr<SelectFieldModel> weak = model;
    const FieldSession &session = context.session;
    FormHost &host = context.host;
    // A local field gets no answer kind. For a remote one GetUsers gives "JiraUser", so the picked
    // JSON is read as that record.
    const QString kind = model->isLocalSearch ? QString() : answerRecordKind(model->apiType);
    // Session and host are captured by reference and have to outlive the sheet. The index is the
    // one known at opening, and a pick after the model is gone does nothing.
    params.onClick = [weak, &session, &host, index, kind](const boost::json::value &item) {
        const std::shared_ptr<SelectFieldModel> picked = weak.lock();
        if (!picked)
            return;
        SelectValueRule::pick(*picked, SheetItems::pickerItemOf(item, kind), session.isCloud(), session.baseUrl());
        // The update follows the value rule, so it works on the model after the pick, and it runs
        // only for fields marked updateBlock.
        if (picked->updateBlock)
            FieldFunctions::updateUi(host, picked, index);
    };
    sheet.field.fieldId = model->fieldId;
    sheet.field.items = model->items;
    sheet.field.sections = model->sections;
    return sheet;
}

FieldSheet forMultiSelect(const std::shared_ptr<MultiSelectFieldModel> &model, int index, const FieldContext &context,
                          std::shared_ptr<const SheetForm> form)
{
    FieldSheet sheet = sheetFor(model, sheetHint(context.session, "searchHintText", "Search"), std::move(form));
    ArraySearchBottomSheetParams &params = sheet.params;
    // The sheet starts from the current selection, given as the items' JSON values.
    for (const PickerItem &chosen : model->selection)
        params.selectedItem.push_back(chosen.value);
    const std::weak_ptr<MultiSelectFieldModel> weak = model;
    const FieldSession &session = context.session;
    FormHost &host = context.host;
    const QString kind = model->isLocalSearch ? QString() : answerRecordKind(model->apiType);
    params.onClick = [weak, &session, &host, index, kind](const boost::json::value &selection) {
        const std::shared_ptr<MultiSelectFieldModel> picked = weak.lock();
        // The whole selection arrives on each change, not one item, so the rule gets a full list
        // every time. An empty array is passed on as an empty selection; any other type is
        // ignored.
        if (!picked || !selection.is_array())
            return;
        std::vector<PickerItem> items;
        for (const boost::json::value &item : selection.get_array())
            items.push_back(SheetItems::pickerItemOf(item, kind));
        MultiSelectValueRule::select(*picked, std::move(items), session.isCloud());
        FieldFunctions::updateUi(host, picked, index);
    };
    // Only version fields hand their id to the sheet; the id is compared whole and
    // case-sensitively.
    if (isVersionField(model->fieldId))
        sheet.field.fieldId = model->fieldId;
    sheet.field.isHtml = model->isHtml;
    return sheet;
}

} // namespace FieldSheets
