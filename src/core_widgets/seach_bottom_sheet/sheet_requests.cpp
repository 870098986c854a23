/*
 * Builds the JSON bodies for the add-on searches and reshapes their answers into rows or options.
 * The body builders combine the typed query with what the form or the field's own parameter map
 * holds, and they cope with a missing form. The external-data and plain query bodies also write
 * back into that shared parameter map, so a later search starts from what an earlier one left
 * there. The answer readers work on copies and treat a missing or mistyped list as empty.
 */
#include "core_widgets/seach_bottom_sheet/sheet_requests.h"

#include "core_widgets/seach_bottom_sheet/sheet_form.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <boost/json.hpp>

namespace {

// Null is not empty here: it becomes the text "null", so callers that must not send it test for
// null first.
QString textOf(const boost::json::value &value)
{
    if (const auto *text = value.if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    return QString::fromStdString(boost::json::serialize(value));
}

boost::json::string jsonText(const QString &text)
{
    return boost::json::string(text.toStdString());
}

// Returns a reference, so the empty fallback is static to outlive the call. Otherwise the result
// points into the map and lasts only as long as that map's member stays in place.
const boost::json::array &listOf(const boost::json::object &map, std::string_view key)
{
    static const boost::json::array none;
    const auto *found = map.if_contains(key);
    return found && found->is_array() ? found->get_array() : none;
}

// The field's own parameters with one key set; the field keeps what was written.
boost::json::object withEntry(const ArraySearchBottomSheetParams &params, std::string_view key, const QString &value)
{
    // Works on a copy, then stores it back through the pointer, which is possible although params
    // is const. Without a parameter map the body holds just the one key.
    boost::json::object body = params.apiParam ? *params.apiParam : boost::json::object();
    body[key] = jsonText(value);
    if (params.apiParam)
        *params.apiParam = body;
    return body;
}

} // namespace

namespace SheetRequests {

// A member that is present but null comes back as a JSON null, not as none, which is why
// parentKeys tests for both.
std::optional<boost::json::value> memberOf(const boost::json::value &answer, std::string_view key)
{
    const auto *map = answer.if_object();
    const auto *found = map ? map->if_contains(key) : nullptr;
    if (!found)
        return std::nullopt;
    return *found;
}

std::optional<QString> parentKeys(const boost::json::value &value)
{
    // One joining for every sheet: keys separated by a comma alone.
    if (const auto *list = value.if_array()) {
        // [{"key":"A-1"},{"name":"x"},{"key":"A-2"}] gives "A-1,A-2". A list yields a text even
        // when no entry has a key; only a single value without one yields none.
        QStringList keys;
        for (const auto &entry : *list) {
            if (const auto key = memberOf(entry, "key"); key && !key->is_null())
                keys << textOf(*key);
        }
        return keys.join(QLatin1Char(','));
    }
    const auto key = memberOf(value, "key");
    if (!key || key->is_null())
        return std::nullopt;
    return textOf(*key);
}

boost::json::object insightBody(const QString &query, const ArraySearchBottomSheetParams &params)
{
    boost::json::object body{{"query", jsonText(query)}};
    const SheetForm *form = params.form.get();
    // The test for empty references must come before front() below. Only the first reference is
    // used, and on a transition form the query goes alone.
    if (params.references.isEmpty() || !form || form->screen() == ScreensEnum::TransitionFieldsScreens)
        return body;
    const auto value = form->serverValueOf(params.references.front());
    if (!value || value->is_null())
        return body;
    if (const auto keys = parentKeys(*value))
        body["parentKeys"] = jsonText(*keys);
    return body;
}

boost::json::object insightCloudBody(const QString &query, const ArraySearchBottomSheetParams &params)
{
    const SheetForm *form = params.form.get();
    boost::json::object values = form ? form->fieldValueMap() : boost::json::object();
    // Set after the form's values are taken, so these two replace entries of the same name. An id
    // the form lacks goes as an empty text here, not as the text "null" as in vlinksBody.
    values["pid"] = jsonText(form ? form->projectId().value_or(QString()) : QString());
    values["issuetype"] = jsonText(form ? form->issueTypeId().value_or(QString()) : QString());
    return {{"query", jsonText(query)}, {"fieldValueMap", std::move(values)}};
}

boost::json::object vlinksBody(const QString &query, const ArraySearchBottomSheetParams &params)
{
    // An id the form does not have yet goes as the text null.
    const auto idText = [](const std::optional<QString> &id) { return jsonText(id.value_or(QStringLiteral("null"))); };
    const SheetForm *form = params.form.get();
    boost::json::object formData{{"pid", idText(form ? form->projectId() : std::nullopt)},
                                 {"issuetype", idText(form ? form->issueTypeId() : std::nullopt)}};
    return {{"search", jsonText(query)}, {"formData", std::move(formData)}};
}

boost::json::object elementConnectBody(const QString &query, const ArraySearchBottomSheetParams &params,
                                       bool withReferences)
{
    if (withReferences && params.apiParam && params.form) {
        // The [] operator adds a null "formData" when there is none, and the check below turns
        // anything but a map into an empty one. This edits the field's own map in place.
        boost::json::value &formData = (*params.apiParam)["formData"];
        if (!formData.is_object())
            formData = boost::json::object();
        for (const QString &id : params.references) {
            // A referenced field the form lacks, or one without a text value, is not sent.
            const auto value = params.form->serverValueOf(id);
            const boost::json::value *text = value ? &*value : nullptr;
            // Of a list only the first entry counts, and an empty list is treated like a missing
            // value.
            if (text && text->is_array())
                text = text->get_array().empty() ? nullptr : &text->get_array().front();
            if (!text || !text->is_string())
                continue;
            // Each value is wrapped as JSON inside a text: "X" becomes a one-entry list holding
            // the text {"inputValues":["X"]}.
            boost::json::array values;
            values.push_back(*text);
            const boost::json::object input{{"inputValues", std::move(values)}};
            boost::json::array entry;
            entry.push_back(boost::json::string(boost::json::serialize(input)));
            formData.get_object()[id.toStdString()] = std::move(entry);
        }
    }
    // Must come last: it copies the parameter map, so references written afterwards would be
    // absent from the returned body.
    return withEntry(params, "userInput", query);
}

boost::json::object queryBody(const QString &query, const ArraySearchBottomSheetParams &params)
{
    return withEntry(params, "query", query);
}

boost::json::array withoutTotalNumber(const boost::json::array &issues)
{
    boost::json::array out = issues;
    if (!out.empty()) {
        // Only the front entry is tested, so a "totalNumber" key further down the list stays.
        const auto key = memberOf(out.front(), "key");
        if (key && key->is_string() && key->get_string() == "totalNumber")
            out.erase(out.begin());
    }
    return out;
}

boost::json::array elementConnectRows(const boost::json::object &answer, bool isHtml)
{
    const boost::json::array &columns = listOf(answer, "columnNames");
    boost::json::array rows;
    for (const auto &option : listOf(answer, "options")) {
        const auto *map = option.if_object();
        if (!map)
            continue;
        const boost::json::array &values = listOf(*map, "values");
        QStringList lines;
        if (isHtml) {
            lines << (values.empty() ? QString() : textOf(values.front()));
        } else {
            // Columns "Name", "City" with values "Ann", "Rome" give the lines "Name : Ann" and
            // "City : Rome". A value beyond the last column keeps its line, with an empty column
            // name.
            for (std::size_t i = 0; i < values.size(); ++i) {
                const QString column = i < columns.size() ? textOf(columns[i]) : QString();
                lines << column + QStringLiteral(" : ") + textOf(values[i]);
            }
        }
        // The id is sent as text whatever its type: 7 becomes "7", and an option without one gets
        // the text "null".
        const auto *id = map->if_contains("id");
        rows.push_back(boost::json::object{{"name", jsonText(lines.join(QLatin1Char('\n')))},
                                           {"id", jsonText(id ? textOf(*id) : QStringLiteral("null"))}});
    }
    return rows;
}

boost::json::array elementConnectOptions(const boost::json::object &answer, const QString &baseUrl)
{
    // Three capture groups, for a source in double quotes, in single quotes or without quotes.
    // Static, so the pattern is built once.
    static const QRegularExpression imageSource(
        QStringLiteral(R"re(<img\b[^>]*?\bsrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    // A copy, because the loop adds "iconUrl" to its maps. Options that get no icon stay in the
    // list unchanged.
    boost::json::array options = listOf(answer, "options");
    for (auto &option : options) {
        auto *map = option.if_object();
        if (!map)
            continue;
        // Refers into the map. Adding "iconUrl" below can move the map's members, so values must
        // not be read after that.
        const boost::json::array &values = listOf(*map, "values");
        if (values.empty() || !values.front().is_string())
            continue;
        const QString html = textOf(values.front());
        if (!html.contains(QStringLiteral("<img")))
            continue;
        const QRegularExpressionMatch match = imageSource.match(html);
        if (!match.hasMatch())
            continue;
        QString source;
        // At most one of the three groups holds the source, so the first one that is not empty is
        // taken. A relative source is joined to the base URL as it stands, with no slash added.
        for (int group = 1; group <= 3 && source.isEmpty(); ++group)
            source = match.captured(group);
        // An image on another host keeps its own address.
        const bool absolute = !QUrl(source).scheme().isEmpty() || source.startsWith(QStringLiteral("//"));
        (*map)["iconUrl"] = jsonText(absolute ? source : baseUrl + source);
    }
    return options;
}

} // namespace SheetRequests
