/*
 * Flattens a tree of categories and queues into one list of rows for QML and turns a tapped row
 * number back into its category or queue. Reading the rows and tapping both run filtered and then
 * layout on the same members, so the numbers agree without any stored row table. Expanding changes
 * only the member copy of the categories, and a picked queue leaves through the callback.
 */
#include "screens/issues_list_screen/bottom_sheets/queues_sheet.h"

namespace {

// The needle must already be lower-cased, since only the name is folded here. A missing name
// counts as empty text.
bool nameHolds(const model::OptString &name, const QString &needle)
{
    return name.value_or(QString()).toLower().contains(needle);
}

} // namespace

QueuesSheet::QueuesSheet(Translate translate, Choose choose, QObject *parent)
    : QObject(parent)
    , m_translate(std::move(translate))
    , m_choose(std::move(choose))
{
}

void QueuesSheet::reset(const QList<model::QueueCategory> &categories)
{
    m_categories = categories;
    m_query.clear();
    Q_EMIT changed();
}

void QueuesSheet::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

QList<model::QueueCategory> QueuesSheet::filtered(const QList<model::QueueCategory> &categories, const QString &query)
{
    if (query.isEmpty())
        return categories;
    // Lower-cased but not trimmed: a trailing blank is part of what is looked for.
    const QString needle = query.toLower();
    QList<model::QueueCategory> shown;
    for (const model::QueueCategory &category : categories) {
        const bool named = nameHolds(category.name, needle);
        QList<model::Queue> queues;
        for (const model::Queue &queue : category.queues)
            if (nameHolds(queue.name, needle))
                queues.append(queue);
        if (!named && queues.isEmpty())
            continue;
        // No matching queue at this point means the category's own name matched, so all its queues
        // stay. For "bug", a category "Bugs" with "Open" and "Bug triage" keeps only "Bug triage";
        // with "Open" and "Closed" it keeps both.
        shown.append(category.copyWith(true, queues.isEmpty() ? category.queues : queues));
    }
    return shown;
}

QList<QueuesSheet::Row> QueuesSheet::layout(const QList<model::QueueCategory> &shown) const
{
    // A header is {c, -1}, a queue {c, q} and a divider {-1, -1}; a divider follows each category,
    // the last one too. An open category with two queues and then a closed one give six rows, the
    // second header being row 4.
    QList<Row> rows;
    for (qsizetype c = 0; c < shown.size(); ++c) {
        rows.append(Row{c, -1});
        if (shown.at(c).isExpanded.value_or(false))
            for (qsizetype q = 0; q < shown.at(c).queues.size(); ++q)
                rows.append(Row{c, q});
        rows.append(Row{-1, -1});
    }
    return rows;
}

QVariantList QueuesSheet::rows() const
{
    const QList<model::QueueCategory> shown = filtered(m_categories, m_query);
    const auto named = [this](const model::OptString &name) {
        const QString text = name.value_or(QString());
        return m_translate(text, text);
    };
    QVariantList rows;
    for (const Row &row : layout(shown)) {
        if (row.category < 0) {
            rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("divider")}});
            continue;
        }
        const model::QueueCategory &category = shown.at(row.category);
        if (row.queue < 0) {
            // Stays empty while a query is typed, when tap ignores headers as well.
            QString arrow;
            if (m_query.isEmpty())
                arrow = category.isExpanded.value_or(false) ? QStringLiteral("up") : QStringLiteral("down");
            rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("category")},
                                    {QStringLiteral("name"), named(category.name)},
                                    {QStringLiteral("iconUrl"), category.iconUrl.value_or(QString())},
                                    {QStringLiteral("arrow"), arrow}});
            continue;
        }
        const model::Queue &queue = category.queues.at(row.queue);
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("queue")},
                                {QStringLiteral("name"), named(queue.name)},
                                {QStringLiteral("count"), queue.count ? QString::number(*queue.count) : QString()},
                                {QStringLiteral("selected"), queue.isSelected.value_or(false)}});
    }
    return rows;
}

void QueuesSheet::tap(int row)
{
    const QList<model::QueueCategory> shown = filtered(m_categories, m_query);
    const QList<Row> rows = layout(shown);
    // Out-of-range rows and dividers do nothing.
    if (row < 0 || row >= rows.size() || rows.at(row).category < 0)
        return;
    const model::QueueCategory &category = shown.at(rows.at(row).category);
    if (rows.at(row).queue >= 0)
        m_choose(category.queues.at(rows.at(row).queue));
    else if (m_query.isEmpty())
        toggle(category.key.value_or(QString()));
}

void QueuesSheet::toggle(const QString &key)
{
    // Changes the first category with this key; an unknown key changes nothing and sends no
    // signal.
    for (model::QueueCategory &category : m_categories) {
        if (category.key.value_or(QString()) == key) {
            category = category.copyWith(!category.isExpanded.value_or(false));
            Q_EMIT changed();
            return;
        }
    }
}
