/*
 * Nests a flat type list in two steps: the list positions are grouped by parent id, then types are
 * copied depth first into their parents' children. buildTree starts from the types without a
 * parent id and withChildren from the picked ones; grouping and filling are shared.
 */
#include "screens/asset_management/objecttypes_list_screen/build_tree.h"

#include <QHash>
#include <QSet>

#include <stdexcept>

using model::assets::SchemaObjecttype;

namespace {

// Fills the children of `root` from the groups without recursion: a chain of a thousand levels
// must not run out of stack. A type whose id is already on the path (ids sent twice) gets no
// children, so the tree stays finite.
void link(SchemaObjecttype &root, const QHash<QString, QList<int>> &groups, const QList<SchemaObjecttype> &types)
{
    struct Frame
    {
        // Points into the parent's children list, which must not grow or be replaced while this
        // frame is on the path.
        SchemaObjecttype *node;
        qsizetype next = 0;
    };
    QList<Frame> path;
    QSet<QString> onPath;
    const auto open = [&](SchemaObjecttype &node) {
        // The copy from the flat list may carry children of its own; they are dropped before the
        // groups fill the node.
        node.children.clear();
        if (!onPath.contains(*node.id))
            for (int index : groups.value(*node.id))
                node.children.append(types.at(index));
        node.hasChildren = !node.children.isEmpty();
        onPath.insert(*node.id);
        path.append(Frame{&node});
    };
    open(root);
    while (!path.isEmpty()) {
        Frame &top = path.last();
        if (top.next >= top.node->children.size()) {
            onPath.remove(*top.node->id);
            path.removeLast();
            continue;
        }
        // next is raised before open runs, because open appends to the path and may move the frame
        // that top refers to.
        open(top.node->children[top.next++]);
    }
}

} // namespace

// Positions are added in list order, which keeps siblings in that order: ids 1, 2 and 3, the last
// two with parent 1, give {1: [1, 2]}.
QHash<QString, QList<int>> groupsOf(const QList<SchemaObjecttype> &types)
{
    QHash<QString, QList<int>> groups;
    for (int index = 0; index < types.size(); ++index) {
        const SchemaObjecttype &type = types.at(index);
        if (!type.id)
            throw std::invalid_argument("an object type without an id");
        if (type.parentObjectTypeId)
            groups[*type.parentObjectTypeId].append(index);
    }
    return groups;
}

QList<SchemaObjecttype> buildTree(QList<SchemaObjecttype> types)
{
    const QHash<QString, QList<int>> groups = groupsOf(types);
    QList<SchemaObjecttype> roots;
    for (const SchemaObjecttype &type : types)
        if (!type.parentObjectTypeId)
            roots.append(type);
    for (SchemaObjecttype &root : roots)
        link(root, groups, types);
    return roots;
}

QList<SchemaObjecttype> withChildren(const QList<SchemaObjecttype> &picked, const QList<SchemaObjecttype> &types)
{
    const QHash<QString, QList<int>> groups = groupsOf(types);
    QList<SchemaObjecttype> nodes = picked;
    // A picked type without an id is left as it came, since link dereferences the id.
    for (SchemaObjecttype &node : nodes)
        if (node.id)
            link(node, groups, types);
    return nodes;
}
