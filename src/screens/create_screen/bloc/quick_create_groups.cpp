#include "screens/create_screen/bloc/quick_create_groups.h"

#include <QSet>

#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

#include <boost/json.hpp>

#include <functional>

namespace QuickCreateGroups {

namespace {

using Predicate = std::function<bool(const GumboNode *)>;

// The first element under `node` (itself included), in document order, that matches.
const GumboNode *firstElement(const GumboNode *node, const Predicate &matches)
{
    if (!node || node->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    if (matches(node))
        return node;
    const GumboVector &children = node->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        if (const GumboNode *found = firstElement(static_cast<const GumboNode *>(children.data[i]), matches))
            return found;
    }
    return nullptr;
}

bool hasClass(const GumboNode *element, const QString &name)
{
    const auto classes = HtmlDocument::attribute(element, "class");
    return classes && classes->split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name);
}

Predicate withClass(const QString &name)
{
    return [name](const GumboNode *node) { return hasClass(node, name); };
}

Predicate withTag(GumboTag tag)
{
    return [tag](const GumboNode *node) { return node->v.element.tag == tag; };
}

// The label's own text before its first child element, as the form shows it.
QString leadingText(const GumboNode *element)
{
    QString text;
    const GumboVector &children = element->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT)
            break;
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
            text += QString::fromUtf8(child->v.text.text);
    }
    return text.trimmed();
}

QString textOf(const boost::json::value *value)
{
    if (!value)
        return {};
    if (const auto *text = value->if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value->is_int64())
        return QString::number(value->as_int64());
    if (value->is_uint64())
        return QString::number(value->as_uint64());
    return {};
}

std::optional<QList<Group>> groupsOf(const QString &suggestions)
{
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(suggestions.toStdString(), error);
    if (error || !parsed.is_array())
        return std::nullopt;
    QList<Group> groups;
    for (const boost::json::value &entry : parsed.get_array()) {
        const auto *object = entry.if_object();
        if (!object)
            return std::nullopt;
        Group group{textOf(object->if_contains("label")), {}};
        if (const auto *items = object->if_contains("items"); items && items->is_array()) {
            for (const boost::json::value &item : items->get_array()) {
                if (const auto *fields = item.if_object())
                    group.projectIds << textOf(fields->if_contains("value"));
            }
        }
        groups << group;
    }
    return groups;
}

} // namespace

Reading read(const QString &editHtml)
{
    Reading reading;
    const HtmlDocument document(editHtml);
    const GumboNode *group = firstElement(document.root(), withClass(QStringLiteral("field-group")));
    if (!group)
        return reading;
    if (const GumboNode *label = firstElement(group, withTag(GUMBO_TAG_LABEL)))
        reading.projectLabel = leadingText(label);
    const GumboNode *options = firstElement(group, [](const GumboNode *node) {
        return HtmlDocument::attribute(node, "id") == QStringLiteral("project-options");
    });
    if (!options)
        return reading;
    if (const auto suggestions = HtmlDocument::attribute(options, "data-suggestions"))
        reading.groups = groupsOf(*suggestions);
    return reading;
}

QList<model::project_picker::ProjectMetaData> grouped(const QList<model::project_picker::ProjectMetaData> &projects,
                                                      const QList<Group> &groups)
{
    QList<model::project_picker::ProjectMetaData> listed;
    for (const Group &group : groups) {
        for (const QString &id : group.projectIds) {
            for (const auto &project : projects) {
                if (project.id == id) {
                    listed << project.copyWith(group.label);
                    break;
                }
            }
        }
    }
    return listed;
}

std::optional<QString> descriptionOf(const QString &editHtml)
{
    const HtmlDocument document(editHtml);
    const GumboNode *description = firstElement(document.root(), withClass(QStringLiteral("description")));
    if (!description)
        return std::nullopt;
    const GumboNode *paragraph = firstElement(description, withTag(GUMBO_TAG_P));
    return HtmlDocument::textOf(paragraph ? paragraph : description).trimmed();
}

QHash<QString, QString> descriptionsOf(const model::screen_order::ScreenFieldOrderResponse &order)
{
    QHash<QString, QString> descriptions;
    QSet<QString> read;
    for (const auto &entry : order.fields.value_or(QList<model::screen_order::Fields>())) {
        if (!entry.id || !entry.editHtml || read.contains(*entry.id))
            continue;
        read.insert(*entry.id);
        if (std::optional<QString> description = descriptionOf(*entry.editHtml))
            descriptions.insert(*entry.id, *description);
    }
    return descriptions;
}

} // namespace QuickCreateGroups
