/*
 * Flattens the expanded part of a type tree into rows, finds a node again from a row's path, and
 * turns rows into maps for the view. The paths visibleRows writes are the ones nodeAt reads, so
 * both need the same tree. Rows point into the tree instead of copying it: the roots list has to
 * stay alive and unchanged until viewOf has read them.
 */
#include "screens/asset_management/objecttypes_list_screen/type_rows.h"

#include <QVariantMap>

using model::assets::SchemaObjecttype;

namespace type_rows {

QList<Row> visibleRows(const QList<SchemaObjecttype> &roots, bool initiallyExpanded, const QHash<QString, bool> &flipped)
{
    QList<Row> rows;
    // Depth first without recursion: a chain may be a thousand levels deep.
    struct Pending
    {
        const QList<SchemaObjecttype> *siblings;
        qsizetype next;
        QString prefix;
        int depth;
    };
    QList<Pending> stack{{&roots, 0, QString(), 0}};
    while (!stack.isEmpty()) {
        Pending &top = stack.last();
        if (top.next >= top.siblings->size()) {
            stack.removeLast();
            continue;
        }
        // What is needed of `top` is read before the append below, which may move the stack's
        // entries and leave the reference dangling.
        const qsizetype position = top.next++;
        const SchemaObjecttype &type = top.siblings->at(position);
        const QString path = top.prefix + QString::number(position);
        // With initiallyExpanded true, a path flipped to true gives true != true and closes the
        // node, while a path not in `flipped` stays open.
        const bool expanded = type.hasChildren && (flipped.value(path, false) != initiallyExpanded);
        const int depth = top.depth;
        rows.append(Row{path, depth, &type, expanded});
        if (expanded)
            stack.append(Pending{&type.children, 0, path + u'/', depth + 1});
    }
    return rows;
}

const SchemaObjecttype *nodeAt(const QList<SchemaObjecttype> &roots, const QString &path)
{
    const QList<SchemaObjecttype> *level = &roots;
    const SchemaObjecttype *node = nullptr;
    // "0/2" takes roots[0], then its child at 2. An empty path is one empty step, which is no
    // number, so it gives null.
    for (const QStringView step : QStringView(path).split(u'/')) {
        bool number = false;
        const qsizetype index = step.toLongLong(&number);
        if (!number || index < 0 || index >= level->size())
            return nullptr;
        node = &level->at(index);
        level = &node->children;
    }
    return node;
}

QVariantList viewOf(const QList<Row> &rows)
{
    QVariantList view;
    view.reserve(rows.size());
    for (const Row &row : rows) {
        const SchemaObjecttype &type = *row.type;
        QString icon;
        if (type.icon)
            icon = type.icon->url48.value_or(type.icon->url16.value_or(QString()));
        view << QVariantMap{{QStringLiteral("path"), row.path},
                            {QStringLiteral("depth"), row.depth},
                            {QStringLiteral("name"), type.name.value_or(QString())},
                            {QStringLiteral("count"), type.objectCount ? QString::number(*type.objectCount) : QString()},
                            {QStringLiteral("icon"), icon},
                            {QStringLiteral("hasChildren"), type.hasChildren},
                            {QStringLiteral("expanded"), row.expanded}};
    }
    return view;
}

} // namespace type_rows
