/*
 * Builds select models for object fields by reading markers out of the field's edit HTML with
 * plain text searches. The two Data Center paths first take a configuration id from that HTML and
 * give up with a null model when it is missing; the id then goes into the address the picker
 * searches at. The Cloud path needs no id, since its address comes with the field. All three
 * describe their search in an AddOnPicker and hand it to m_select, which makes the single or
 * multiple model. Only getCustomFieldObject goes to the network, to find the object a multiple
 * field starts with.
 */
#include "core_widgets/fields/builders/insight_field.h"

#include "core_widgets/fields/skeletons/field_session.h"
#include "network/extensions/assets/asset_endpoints.h"

#include "network/extensions/search/search_api_calls.h"

#include <boost/json.hpp>

#include <exception>

namespace json = boost::json;
using model::field_meta::SingleIssueField;

namespace {

// The text between the first two double quotes after the marker.
std::optional<QString> quotedAfter(const QString &html, const QString &marker)
{
    // For data-parent-customfield="10200" the search for the opening quote starts at the equals
    // sign, so the result is 10200. A missing marker, opening quote or closing quote gives
    // nullopt.
    const qsizetype at = html.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype open = html.indexOf(QLatin1Char('"'), at + marker.size());
    const qsizetype close = open < 0 ? -1 : html.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0)
        return std::nullopt;
    return html.mid(open + 1, close - open - 1);
}

const QString parentMarker = QStringLiteral("data-parent-customfield");

} // namespace

// The edit HTML is owned, but session, prefill values and searches are held by reference. They
// must outlive this builder, and the builder must outlive a running getCustomFieldObject task,
// which goes on using its members after the search.
InsightField::InsightField(const FieldSession &session, const json::object &prefillValues,
                           std::optional<QString> editHtml, SearchApiCalls &searches)
    : m_session(session)
    , m_prefill(prefillValues)
    , m_editHtml(std::move(editHtml))
    , m_searches(searches)
    , m_select(session, prefillValues)
{
}

bool InsightField::htmlHas(const QString &text) const
{
    // Without edit HTML every marker counts as absent, so callers need no check of their own.
    return m_editHtml && m_editHtml->contains(text);
}

std::optional<QString> InsightField::getInsightConfigId(const QString &attribute) const
{
    return AddOnSelectBuilder::configId(m_editHtml, attribute);
}

std::optional<QString> InsightField::getInsightConfigKey() const
{
    if (!m_editHtml || m_editHtml->isEmpty() || !m_editHtml->contains(QLatin1String("data-keys")))
        return std::nullopt;
    const QString start = QStringLiteral("data-keys=\"");
    // With data-keys="ABC-1" at position 0, the start text is 11 characters long and the closing
    // quote is at 16, so 16 - 0 - 11 = 5 characters are taken: ABC-1.
    const qsizetype open = m_editHtml->indexOf(start);
    const qsizetype close = open < 0 ? -1 : m_editHtml->indexOf(QLatin1Char('"'), open + start.size());
    if (close < 0)
        return std::nullopt;
    return m_editHtml->mid(open + start.size(), close - open - start.size());
}

QStringList InsightField::references() const
{
    if (!htmlHas(parentMarker))
        return {};
    // A parent of 10200 becomes customfield_10200. Dereferencing the HTML is allowed here because
    // htmlHas has already returned true.
    return {QStringLiteral("customfield_") + quotedAfter(*m_editHtml, parentMarker).value_or(QString())};
}

// The field is taken by value because the coroutine may suspend during the search and still reads
// it afterwards.
QCoro::Task<FieldModelPtr> InsightField::getCustomFieldObject(SingleIssueField field, bool deprecatedKind)
{
    const std::optional<QString> configId = getInsightConfigId(QStringLiteral("data-fieldconfig"));
    if (!configId || configId->isEmpty())
        co_return FieldModelPtr();
    // The caller's deprecatedKind wins over the HTML's own data-deprecated marker; the default
    // endpoint is used only when neither applies.
    const AssetFieldEndpoints objects = deprecatedKind ? AssetFieldEndpoints::getDeprecatedObjects
        : htmlHas(QStringLiteral("data-deprecated=\"true\"")) ? AssetFieldEndpoints::getReferenceObjects
                                                              : AssetFieldEndpoints::getDefaultObjects;
    const AddOnPicker picker{FieldApiTypeEnum::GetInsightDefaults, FieldValueTypeEnum::Insight,
                             getStringPresentation(objects, m_session.baseUrl(), *configId), references()};
    if (!htmlHas(QStringLiteral("multiple=\"multiple\"")))
        co_return m_select.selectType(field, picker);

    json::array defaultObjects;
    // The search runs only for a multiple field that declares a default. It uses the same address
    // as the picker, with an empty query.
    if (field.hasDefaultValue.value_or(false)) {
        std::optional<json::value> found;
        try {
            json::object body{{"query", ""}};
            const QString caller = QStringLiteral("InsightField");
            QCoro::Task<std::optional<json::value>> search =
                m_searches.searchInsightInBottomSheet(caller, picker.address, std::move(body));
            found = co_await std::move(search);
        } catch (const std::exception &) {
            found.reset();
        }
        // Without the objects to choose the default from the field still stands, since it may be
        // required; it then starts from Jira's own default.
        const std::optional<QString> key = getInsightConfigKey();
        // A configured key that no found object carries leaves the defaults empty. On a match the
        // array is replaced rather than extended, so it holds at most one object.
        if (found && key && !key->isEmpty() && found->is_array()) {
            for (const json::value &object : found->get_array()) {
                const json::value *objectKey = object.is_object() ? object.get_object().if_contains("objectKey") : nullptr;
                if (objectKey && objectKey->is_string() && QString::fromUtf8(objectKey->get_string().c_str()) == *key)
                    defaultObjects = json::array{object};
            }
        }
    }
    co_return m_select.multiUserPickerType(field, picker, defaultObjects, *configId);
}

FieldModelPtr InsightField::getRlabsCustomFieldObjectMulti(const SingleIssueField &field) const
{
    const std::optional<QString> configId = getInsightConfigId(QStringLiteral("data-fieldconfig"));
    const std::optional<QString> parentId = getInsightConfigId(parentMarker);
    // Both ids are required: one completes the address, the other names the field this one depends
    // on.
    if (!configId || configId->isEmpty() || !parentId || parentId->isEmpty())
        return nullptr;
    const AddOnPicker picker{FieldApiTypeEnum::GetInsightDefaults, FieldValueTypeEnum::Insight,
                             getStringPresentation(AssetFieldEndpoints::getReferenceObjects, m_session.baseUrl(), *configId),
                             references()};
    // Only the issue's current objects start it; Jira's default is not used.
    SingleIssueField withoutDefault = field;
    // The flag is changed on a copy because the caller's field is const and keeps its own setting.
    withoutDefault.hasDefaultValue = false;
    FieldModelPtr model = m_select.multiUserPickerType(withoutDefault, picker, {}, *configId);
    model->fieldType = FieldType::SelectField;
    return model;
}

FieldModelPtr InsightField::getCloudInsight(const SingleIssueField &field) const
{
    const AddOnPicker picker{FieldApiTypeEnum::GetInsightCloud, FieldValueTypeEnum::Insight,
                             field.autoCompleteUrl.value_or(QString()), {}};
    // The marker is JSON inside an HTML attribute, so its quotes are matched in escaped form.
    // Without edit HTML the field becomes a single select.
    if (!htmlHas(QStringLiteral("&quot;multiple&quot;:true")))
        return m_select.selectType(field, picker);
    return m_select.multiUserPickerType(field, picker, {}, QString());
}
