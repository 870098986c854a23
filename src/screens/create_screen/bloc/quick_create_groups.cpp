#include "screens/create_screen/bloc/quick_create_groups.h"

#include <QPromise>
#include <QSet>

#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
    // An element of the class has its name in the text: most fields have no description, and their
    // HTML (a select's lists every option) is not parsed to find none.
    if (!editHtml.contains(QLatin1String("description")))
        return std::nullopt;
    const HtmlDocument document(editHtml);
    const GumboNode *description = firstElement(document.root(), withClass(QStringLiteral("description")));
    if (!description)
        return std::nullopt;
    const GumboNode *paragraph = firstElement(description, withTag(GUMBO_TAG_P));
    return HtmlDocument::textOf(paragraph ? paragraph : description).trimmed();
}

namespace {

/// A field's id and the edit HTML its description is read from.
using Described = std::pair<QString, QString>;

/// The first entry of each id that has an edit HTML, in the order's order.
QList<Described> describedEntries(const model::screen_order::ScreenFieldOrderResponse &order)
{
    QList<Described> entries;
    if (!order.fields)
        return entries;
    QSet<QString> listed;
    for (const auto &entry : *order.fields) {
        if (!entry.id || !entry.editHtml || listed.contains(*entry.id))
            continue;
        listed.insert(*entry.id);
        entries.append({*entry.id, *entry.editHtml});
    }
    return entries;
}

// What `memo` holds for `editHtml`; none when it was not read before.
const std::optional<QString> *rememberedFor(const DescriptionMemo *memo, const QString &editHtml)
{
    if (!memo)
        return nullptr;
    const auto found = memo->constFind(editHtml);
    return found == memo->constEnd() ? nullptr : &*found;
}

} // namespace

QHash<QString, QString> descriptionsOf(const model::screen_order::ScreenFieldOrderResponse &order)
{
    QHash<QString, QString> descriptions;
    for (const auto &[id, editHtml] : describedEntries(order)) {
        if (std::optional<QString> description = descriptionOf(editHtml))
            descriptions.insert(id, *description);
    }
    return descriptions;
}

/// The parts of one read: a reader (a worker or the caller) takes the next part nobody took, so
/// each part is read once, and the last part read completes the whole.
struct DescriptionReads::Shared
{
    QList<Described> entries;
    /// Each entry's description, once known; each slot is written by the one reader that took it.
    std::vector<std::optional<QString>> found;
    /// The entries to read: those the memo did not hold.
    std::vector<qsizetype> unread;
    qsizetype perPart = 1;
    qsizetype parts = 0;
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> read{0};
    std::shared_ptr<const DescriptionMemo> memo;
    QPromise<QHash<QString, QString>> promise;

    void readParts()
    {
        for (qsizetype part = next++; part < parts; part = next++) {
            const qsizetype from = part * perPart;
            const qsizetype to = std::min<qsizetype>(from + perPart, qsizetype(unread.size()));
            for (qsizetype k = from; k < to; ++k) {
                const qsizetype entry = unread[std::size_t(k)];
                found[std::size_t(entry)] = descriptionOf(entries[entry].second);
            }
            if (++read == parts)
                complete();
        }
    }

    void complete()
    {
        QHash<QString, QString> descriptions;
        auto remembered = entries.size() <= kMemoEntries ? std::make_shared<DescriptionMemo>() : nullptr;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const std::optional<QString> &description = found[std::size_t(i)];
            if (description)
                descriptions.insert(entries[i].first, *description);
            if (remembered)
                remembered->insert(entries[i].second, description);
        }
        memo = std::move(remembered);
        promise.addResult(std::move(descriptions));
        promise.finish();
    }
};

DescriptionReads::DescriptionReads(const model::screen_order::ScreenFieldOrderResponse &order, qsizetype perPart,
                                   QThreadPool *workers, qsizetype readers, std::shared_ptr<const DescriptionMemo> known)
    : m_shared(std::make_shared<Shared>())
{
    // The entries are picked first, so the parts hold disjoint ids.
    Shared &shared = *m_shared;
    shared.entries = describedEntries(order);
    shared.found.resize(std::size_t(shared.entries.size()));
    for (qsizetype i = 0; i < shared.entries.size(); ++i) {
        if (const std::optional<QString> *remembered = rememberedFor(known.get(), shared.entries[i].second))
            shared.found[std::size_t(i)] = *remembered;
        else
            shared.unread.push_back(i);
    }
    shared.perPart = std::max<qsizetype>(perPart, 1);
    shared.parts = (qsizetype(shared.unread.size()) + shared.perPart - 1) / shared.perPart;
    shared.promise.start();
    if (shared.parts == 0)
        shared.complete();
    // Each entry is an HTML document of its own. Few readers: every thread more wakes and competes
    // with the threads that bring in and build the rest of the form.
    for (qsizetype reader = 0; workers && reader < std::min(readers, shared.parts); ++reader)
        workers->start([held = m_shared] { held->readParts(); });
}

void DescriptionReads::readRest()
{
    m_shared->readParts();
}

QFuture<QHash<QString, QString>> DescriptionReads::result() const
{
    return m_shared->promise.future();
}

std::shared_ptr<const DescriptionMemo> DescriptionReads::memo() const
{
    return m_shared->promise.future().isFinished() ? m_shared->memo : nullptr;
}

} // namespace QuickCreateGroups
