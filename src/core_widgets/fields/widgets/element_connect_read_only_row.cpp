/*
 * Shows a text that either stands ready in the model or is fetched with the values of the parent
 * fields. A load takes a snapshot of those values and remembers it; later reports compare against
 * it, so only a real difference starts another request. The answer becomes both the shown text and
 * the field's server value, and a text holding a tag can be opened in the preview. Since a load
 * can outlast the row or be overtaken by a newer one, it checks a shared flag and a counter before
 * it touches the row again.
 */
#include "core_widgets/fields/widgets/element_connect_read_only_row.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/sheet_form.h"
#include "core_widgets/web_engine/web_engine_start.h"
#include "network/extensions/search/element_connect_api_calls.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace {

// One input value as the add-on reads it, written by the JSON writer so that
// a quote in the value stays inside its text.
boost::json::string inputValue(const QString &text)
{
    // The result is a JSON text placed inside the JSON body: the value Red becomes the string
    // {"inputValues":["Red"]}.
    const boost::json::object input{{"inputValues", boost::json::array{boost::json::string(text.toStdString())}}};
    return boost::json::string(boost::json::serialize(input));
}

// A map's "name", else its "id", else its "key"; none without any of them.
std::optional<QString> mapText(const boost::json::object &map)
{
    // The first key present wins, whatever its text: a map with id 7 and key K gives 7.
    for (const char *key : {"name", "id", "key"}) {
        if (const boost::json::value *entry = map.if_contains(key))
            return ValueText::textOf(*entry);
    }
    return std::nullopt;
}

bool holdsTag(const QString &text)
{
    // At least one character must stand between the brackets: "a <b> c" counts as HTML, while "1 <
    // 2" and "<>" do not. The expression is static, so it is built only once.
    static const QRegularExpression tag(QStringLiteral("<([^>]+)>"));
    return tag.match(text).hasMatch();
}

} // namespace

ElementConnectReadOnlyRow::ElementConnectReadOnlyRow(std::shared_ptr<ElementConnectReadOnlyModel> model, int index,
                                                     FieldViewServices &services, QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_readOnly(std::move(model))
{
    // The load runs at once up to its request, so the loading flag is already set when the
    // constructor ends.
    if (m_readOnly->hasParents) {
        load();
    } else {
        m_text = m_readOnly->readonlyDisplay;
        m_isHtml = holdsTag(m_text);
    }
}

ElementConnectReadOnlyRow::~ElementConnectReadOnlyRow()
{
    *m_alive = false;
}

QString ElementConnectReadOnlyRow::translated(const char *key, const char *fallback) const
{
    return m_services.fields.session.translate(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
}

QString ElementConnectReadOnlyRow::shownText() const
{
    // Only a field with parents gets the "no data" text; a fixed text that is empty is shown as
    // empty.
    if (m_text.isEmpty() && m_readOnly->hasParents)
        return translated("noDataSelected", "No data selected");
    return m_text;
}

QString ElementConnectReadOnlyRow::previewLabel() const
{
    return translated("clickToPreview", "Click to preview Data");
}

QString ElementConnectReadOnlyRow::viewLabel() const
{
    return translated("view", "View");
}

QString ElementConnectReadOnlyRow::previewTitle() const
{
    const QString label = m_readOnly->getLabelText();
    return label.isEmpty() ? QStringLiteral("Read Only") : label;
}

QString ElementConnectReadOnlyRow::previewPage() const
{
    return QStringLiteral("<html><head><meta name=\"viewport\" content=\"width=device-width, initial-scale=0.86, "
                          "maximum-scale=3.0, minimum-scale=0.86\"><meta charset='UTF-8'></head>"
                          "<body><div class=\"read-only-component\" style=\"width: 100%;\">")
        + m_text + QStringLiteral("</div></body></html>");
}

boost::json::object ElementConnectReadOnlyRow::formData() const
{
    boost::json::object out;
    // Without a form the result is an empty object, the same as when no parent has a value.
    const SheetForm *form = m_services.sheetForm.get();
    if (!form)
        return out;
    for (const QString &parentId : m_readOnly->directParentIds) {
        const std::optional<boost::json::value> value = form->serverValueOf(parentId);
        if (!value || MainFieldsInterface::isEmptyValue(*value))
            continue;
        boost::json::array texts;
        if (value->is_string()) {
            texts.push_back(inputValue(ValueText::textOf(*value)));
        } else if (value->is_object()) {
            // A single map without a name, id or key is sent as an empty text, whereas such an
            // element in a list is skipped.
            texts.push_back(inputValue(mapText(value->get_object()).value_or(QString())));
        } else if (value->is_array()) {
            for (const boost::json::value &element : value->get_array()) {
                if (element.is_string())
                    texts.push_back(inputValue(ValueText::textOf(element)));
                else if (const auto text = element.is_object() ? mapText(element.get_object()) : std::nullopt)
                    texts.push_back(inputValue(*text));
            }
        } else {
            // Other kinds, such as a number or a boolean, leave the parent out of the data
            // altogether.
            continue;
        }
        out[parentId.toStdString()] = std::move(texts);
    }
    return out;
}

void ElementConnectReadOnlyRow::parentsMayHaveChanged()
{
    // Reports come from unrelated fields too; for those the data is equal and no request is made.
    if (m_readOnly->hasParents && formData() != m_sentFormData)
        load();
}

QCoro::Task<> ElementConnectReadOnlyRow::load()
{
    // A copy of the shared pointer keeps the flag readable after the row is destroyed; the
    // destructor sets it to false.
    const std::shared_ptr<bool> alive = m_alive;
    // Each load takes the next number. If load 1 answers after load 2 has begun, 1 no longer
    // equals 2 and its answer is discarded.
    const int generation = ++m_generation;
    const SheetForm *form = m_services.sheetForm.get();
    boost::json::object data = formData();
    // Recorded before the request goes out, so that a report arriving during the wait with the
    // same values does not start a second load.
    m_sentFormData = data;
    const auto idText = [](const std::optional<QString> &id) {
        return boost::json::string(id.value_or(QString()).toStdString());
    };
    // A missing form or a missing id is sent as an empty text, so these keys are present in every
    // request.
    boost::json::object fieldContext{
        {"issueCreateProjectId", idText(form ? form->projectId() : std::nullopt)},
        {"issueCreateIssueTypeId", idText(form ? form->issueTypeId() : std::nullopt)},
        {"issueKeyOrId", ""}};
    boost::json::object body{{"customFieldId", m_readOnly->fieldId.toStdString()},
                             {"userInput", ""},
                             {"view", "EDIT"},
                             {"fieldContext", std::move(fieldContext)},
                             {"formData", std::move(data)},
                             {"startIndex", 0}};
    m_loading = true;
    Q_EMIT changed();
    const std::optional<boost::json::object> answer = co_await m_services.fields.elementConnect.getOptions(
        std::move(body), QStringLiteral("ElementConnectReadOnlyConfig"));
    // The flag must be tested first, because the counter on the right is a member of a row that
    // may no longer exist.
    if (!*alive || generation != m_generation)
        co_return;
    // Only the newest load gets this far, so the field keeps loading while overtaken answers come
    // in.
    m_loading = false;
    // No answer, no such entry and an entry that is not a string all end as an empty text.
    const boost::json::value *display = answer ? answer->if_contains("readonlyDisplay") : nullptr;
    m_text = display && display->is_string() ? ValueText::textOf(*display) : QString();
    // The link follows the newest answer: no text shows "no data", never an empty preview.
    m_isHtml = !m_text.isEmpty() && holdsTag(m_text);
    // The server value follows the text, so an empty answer also removes the value left by an
    // earlier load.
    if (m_text.isEmpty())
        m_readOnly->setServerValue(std::nullopt);
    else
        m_readOnly->setServerValue(boost::json::value(m_text.toStdString()));
    Q_EMIT changed();
}

void ElementConnectReadOnlyRow::openPreview()
{
    if (!m_isHtml)
        return;
    m_previewOpen = true;
    // Asked at each opening, before the signal, so the view learns together whether the preview is
    // open and what it can show.
    m_previewShowsPage = WebEngineStart::pagesCanBeShown();
    Q_EMIT changed();
}

QString ElementConnectReadOnlyRow::pageMissingText() const
{
    return translated("pageNotAvailable", "This page is not available");
}

void ElementConnectReadOnlyRow::closePreview()
{
    m_previewOpen = false;
    Q_EMIT changed();
}
