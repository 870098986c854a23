/*
 * Converts views and the two layers of view sets between JSON and records, and files a newly
 * created view into a loaded tree. Reading goes from the outer set down through its nested sets to
 * the views, and a value of an unexpected kind stops the whole read. The rich-text description
 * takes a path of its own: a table of keys drives one recursive function that rebuilds it as a
 * trimmed JSON object. Views end up behind shared pointers, so writing a set reflects changes made
 * through another holder of the same view. Keys are written in a fixed order, which the sequence
 * of writes alone decides.
 */
#include "model/jira_product_discovery/jpd_views.h"

#include "model/jira_product_discovery/jpd_writing.h"
#include "model/json_reader.h"

namespace model::jpd_views {

using jpd_writing::Writer;
using jpd_writing::raw;
using jpd_writing::recordOf;

namespace {

// How a key is read and written: Text and Integer keys are always written, as null when absent,
// while Object and List keys appear only when the input has them.
enum class Kind { Text, Integer, Object, List };

struct Key
{
    // A view without ownership; the table fills it from string literals, which live as long as the
    // program.
    std::string_view name;
    Kind kind;
};

// The keys each level of a description keeps, in writing order; a list holds the next level
// (the marks of levels 2 and 4 hold their own small records).
const std::vector<std::vector<Key>> &levels()
{
    // The row index is the depth passed to level(). The last row has no "content" key, and that is
    // what ends the recursion.
    static const std::vector<std::vector<Key>> table{
        {{"type", Kind::Text}, {"content", Kind::List}, {"version", Kind::Integer}},
        {{"type", Kind::Text}, {"attrs", Kind::Object}, {"content", Kind::List}},
        {{"text", Kind::Text}, {"type", Kind::Text}, {"marks", Kind::List}, {"content", Kind::List}},
        {{"type", Kind::Text}, {"content", Kind::List}},
        {{"text", Kind::Text}, {"type", Kind::Text}, {"marks", Kind::List}},
    };
    return table;
}

// The small records inside a level: a block's attributes, the marks and their attributes.
boost::json::object attributes(const boost::json::value &json, int level)
{
    // The number tells which parent holds the attributes: 1 comes from the "attrs" key of a block,
    // 2 from mark(). Keys other than those read here are dropped, so {"level": 2, "x": 1} becomes
    // {"level": 2}.
    if (level == 1) {
        const JsonReader r(json, "PolarisDescriptionAttrs");
        return Writer().integer("level", r.integer("level")).take();
    }
    const JsonReader r(json, "PolarisDescriptionContentContentMarksAttrs");
    return Writer().text("href", r.text("href")).text("title", r.text("title")).take();
}

boost::json::object mark(const boost::json::value &json, int level)
{
    // Marks at depth 4 keep only their type; marks at depth 2 may also carry attributes.
    if (level == 4) {
        const JsonReader r(json, "Marks");
        return Writer().text("type", r.text("type")).take();
    }
    const JsonReader r(json, "PolarisDescriptionContentContentMarks");
    boost::json::object written = Writer().text("type", r.text("type")).take();
    if (const boost::json::value *attrs = r.find("attrs")) {
        if (!attrs->is_object())
            r.fail("attrs", "an object");
        written["attrs"] = attributes(*attrs, 2);
    }
    return written;
}

// Rebuilds one node from the keys its depth lists and calls itself with depth + 1 for the items of
// "content". For example, {"text": "Hi", "x": 1} at depth 4 gives {"text": "Hi", "type": null}:
// the unlisted key is gone, the absent text is null and the absent "marks" is left out.
boost::json::object level(const boost::json::value &json, int depth)
{
    static const char *const names[] = {"PolarisDescription", "PolarisDescriptionContent",
                                        "PolarisDescriptionContentContent", "PolarisDescriptionContentContentContent",
                                        "Content"};
    // Indexed by depth without a bounds check and before the table is consulted, so a level added
    // to the table needs a name here too.
    const JsonReader r(json, names[depth]);
    boost::json::object written;
    for (const Key &key : levels().at(size_t(depth))) {
        switch (key.kind) {
        case Kind::Text:
            written[key.name] = JsonWriter::toValue(r.text(key.name));
            break;
        case Kind::Integer:
            written[key.name] = r.integer(key.name) ? boost::json::value(*r.integer(key.name)) : boost::json::value();
            break;
        case Kind::Object:
            if (const boost::json::value *attrs = r.find(key.name)) {
                if (!attrs->is_object())
                    r.fail(key.name, "an object");
                written[key.name] = attributes(*attrs, depth);
            }
            break;
        case Kind::List:
            if (const boost::json::value *items = r.find(key.name)) {
                if (!items->is_array())
                    r.fail(key.name, "an array");
                boost::json::array list;
                for (const boost::json::value &item : items->get_array()) {
                    // One item that is not an object, a null included, fails the read rather than
                    // being skipped.
                    if (!item.is_object())
                        r.fail(key.name, "objects");
                    // Marks are handled apart from child nodes: they stay at the current depth,
                    // which picks their shape, and do not use up a level.
                    list.push_back(key.name == "marks" ? mark(item, depth) : level(item, depth + 1));
                }
                written[key.name] = std::move(list);
            }
            break;
        }
    }
    return written;
}

// Reads the views as plain values and copies each into a shared record of its own. An absent list
// stays none while an empty one stays an empty list, so writing can tell them apart: no "views"
// key against "views": [].
std::optional<QList<ViewPtr>> viewList(const JsonReader &r)
{
    const auto views = r.optionalList<Views>("views");
    if (!views)
        return std::nullopt;
    QList<ViewPtr> shared;
    shared.reserve(views->size());
    for (const Views &view : *views)
        shared.append(std::make_shared<Views>(view));
    return shared;
}

boost::json::value viewsJson(const QList<ViewPtr> &views)
{
    boost::json::array array;
    // A null pointer is written as null, which keeps the positions of the other views.
    for (const ViewPtr &view : views)
        array.push_back(view ? boost::json::value(view->toJson()) : boost::json::value());
    return array;
}

// Walks down data, createPolarisView and node. Each step relies on fail() not returning, since the
// pointer is dereferenced right after the check.
ViewPtr createdView(const boost::json::value &answer)
{
    const JsonReader r(answer, "CreateViewAnswer");
    const boost::json::value *data = r.find("data");
    if (!data)
        r.fail("data", "an object");
    const JsonReader d(*data, "CreateViewAnswer");
    const boost::json::value *created = d.find("createPolarisView");
    if (!created)
        d.fail("createPolarisView", "an object");
    const JsonReader c(*created, "CreateViewAnswer");
    const boost::json::value *node = c.find("node");
    if (!node)
        c.fail("node", "an object");
    return std::make_shared<Views>(Views::fromJson(*node));
}

// Creates the list on first use, so a set read without "views" writes that key once a view has
// been added.
void append(std::optional<QList<ViewPtr>> &views, ViewPtr view)
{
    if (!views)
        views.emplace();
    views->append(std::move(view));
}

} // namespace

PolarisDescription PolarisDescription::fromJson(const boost::json::value &json)
{
    return PolarisDescription{level(json, 0)};
}

// A mismatch in one member fails the entire view, and with it the set being read.
Views Views::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Views");
    Views view;
    view.typeName = r.text("__typename");
    view.id = r.text("id");
    view.xid = r.integer("xid");
    view.name = r.text("name");
    view.emoji = r.text("emoji");
    view.description = recordOf<PolarisDescription>(r, "description");
    view.containsArchived = r.flag("containsArchived");
    view.immutable = r.flag("immutable");
    view.visualizationType = r.text("visualizationType");
    view.lastCommentsViewedTimestamp = r.text("lastCommentsViewedTimestamp");
    view.sortMode = r.text("sortMode");
    view.hideEmptyGroups = r.flag("hideEmptyGroups");
    view.hideEmptyColumns = r.flag("hideEmptyColumns");
    view.groupBy = recordOf<PolarisField>(r, "groupBy");
    view.verticalGroupBy = recordOf<PolarisField>(r, "verticalGroupBy");
    view.groupValues = raw(r, "groupValues");
    view.verticalGroupValues = raw(r, "verticalGroupValues");
    view.sort = r.optionalList<PolarisSortingField>("sort");
    view.fields = r.optionalList<PolarisField>("fields");
    view.hidden = raw(r, "hidden");
    view.filter = r.optionalList<PolarisFilteringField>("filter");
    view.tableColumnSizes = r.optionalList<TableColumnSizes>("tableColumnSizes");
    view.fieldRollups = raw(r, "fieldRollups");
    view.matrixConfig = recordOf<MatrixConfig>(r, "matrixConfig");
    view.timelineConfig = recordOf<TimelineConfig>(r, "timelineConfig");
    view.rank = r.integer("rank");
    view.viewSetId = r.text("viewSetId");
    view.enabledAutoSave = r.flag("enabledAutoSave");
    view.layoutType = raw(r, "layoutType");
    view.createdAt = r.text("createdAt");
    return view;
}

// The order of the calls is the order of the keys. An empty rank still gives "rank": null, whereas
// an empty sort gives no "sort" key.
boost::json::object Views::toJson() const
{
    return Writer()
        .text("__typename", typeName)
        .text("id", id)
        .integer("xid", xid)
        .text("name", name)
        .text("emoji", emoji)
        .record("description", description)
        .flag("containsArchived", containsArchived)
        .flag("immutable", immutable)
        .text("visualizationType", visualizationType)
        .text("lastCommentsViewedTimestamp", lastCommentsViewedTimestamp)
        .text("sortMode", sortMode)
        .flag("hideEmptyGroups", hideEmptyGroups)
        .flag("hideEmptyColumns", hideEmptyColumns)
        .record("groupBy", groupBy)
        .record("verticalGroupBy", verticalGroupBy)
        .raw("groupValues", groupValues)
        .raw("verticalGroupValues", verticalGroupValues)
        .list("sort", sort)
        .list("fields", fields)
        .raw("hidden", hidden)
        .list("filter", filter)
        .list("tableColumnSizes", tableColumnSizes)
        .raw("fieldRollups", fieldRollups)
        .record("matrixConfig", matrixConfig)
        .record("timelineConfig", timelineConfig)
        .integer("rank", rank)
        .text("viewSetId", viewSetId)
        .flag("enabledAutoSave", enabledAutoSave)
        .raw("layoutType", layoutType)
        .text("createdAt", createdAt)
        .take();
}

ViewSetsViewsets ViewSetsViewsets::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ViewSetsViewsets");
    // Filled by position, so the values must follow the member order of the struct; swapping two
    // texts would still compile.
    return {r.text("id"), r.text("name"), r.text("type"), r.integer("rank"), viewList(r), r.text("__typename")};
}

boost::json::object ViewSetsViewsets::toJson() const
{
    // The views are added by hand because they are held by pointer, and the type name is written
    // after them to stay last.
    boost::json::object json = Writer().text("id", id).text("name", name).text("type", type).integer("rank", rank).take();
    if (views)
        json["views"] = viewsJson(*views);
    json["__typename"] = JsonWriter::toValue(typeName);
    return json;
}

Viewsets Viewsets::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Viewsets");
    return {r.text("id"), r.text("name"), r.text("type"), viewList(r),
            r.optionalList<ViewSetsViewsets>("viewsets"), r.text("__typename")};
}

boost::json::object Viewsets::toJson() const
{
    boost::json::object json = Writer().text("id", id).text("name", name).text("type", type).take();
    if (views)
        json["views"] = viewsJson(*views);
    if (viewsets)
        json["viewsets"] = JsonWriter::array(*viewsets);
    json["__typename"] = JsonWriter::toValue(typeName);
    return json;
}

void Viewsets::insertCreatedView(const QString &viewSetId, const boost::json::value &answer)
{
    // A set without an id matches nothing, not even an empty viewSetId. The answer is parsed
    // before the list is touched, so a failed read leaves the tree unchanged.
    if (id == viewSetId)
        append(views, createdView(answer));
    if (!viewsets)
        return;
    // The search goes on after a match, and the answer is parsed again for each one, so matching
    // sets do not share the new record.
    for (ViewSetsViewsets &section : *viewsets)
        if (section.id == viewSetId)
            append(section.views, createdView(answer));
}

} // namespace model::jpd_views
