/*
 * Turns a view and its descendants into nested variant maps and lists, a form that QML can read
 * without knowing the C++ types. toVariant() calls itself for child views and leaves insets,
 * colours, boxes and items to the helpers. Enum values go out as names looked up by position, so
 * each name array has to follow the order of its enum. The string keys are the contract with the
 * reader: renaming one here breaks whatever looks it up.
 */
#include "core_widgets/markdown/markdown_view.h"

#include <QVariantList>

namespace {
QVariantMap insets(const EdgeInsets &value)
{
    return {{QStringLiteral("left"), value.left}, {QStringLiteral("top"), value.top},
            {QStringLiteral("right"), value.right}, {QStringLiteral("bottom"), value.bottom}};
}

// An unset colour becomes an invalid variant, which QML sees as undefined, so it stays distinct
// from black or transparent.
QVariant colour(const std::optional<QColor> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariantMap borderSide(const BorderSide &value)
{
    return {{QStringLiteral("width"), value.width}, {QStringLiteral("color"), colour(value.color)}};
}

// An unset decoration gives an invalid variant, while a set but empty one gives a full map with
// zero widths.
QVariant box(const std::optional<BoxDecoration> &value)
{
    if (!value)
        return {};
    return QVariantMap{{QStringLiteral("color"), colour(value->color)}, {QStringLiteral("radius"), value->radius},
                       {QStringLiteral("left"), borderSide(value->left)},   {QStringLiteral("top"), borderSide(value->top)},
                       {QStringLiteral("right"), borderSide(value->right)}, {QStringLiteral("bottom"), borderSide(value->bottom)}};
}

QString alignmentName(TextAlignment align)
{
    // Position equals the enum value: Center is 2 and gives "center". An enumerator added without
    // a name here would read past the end.
    static const char *const names[] = {"start", "end", "center", "justify", "left", "right"};
    return QString::fromLatin1(names[int(align)]);
}

QVariantList itemList(const QList<MarkdownItem> &list)
{
    static const char *const kinds[] = {"text", "image", "code"};
    QVariantList out;
    for (const MarkdownItem &item : list) {
        // An unset width or height keeps its key with an invalid value, so an item map has the
        // same keys whatever the item's kind.
        out.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(item.kind)])},
                               {QStringLiteral("content"), item.content},
                               {QStringLiteral("align"), alignmentName(item.align)},
                               {QStringLiteral("css"), item.css},
                               {QStringLiteral("width"), item.width ? QVariant(*item.width) : QVariant()},
                               {QStringLiteral("height"), item.height ? QVariant(*item.height) : QVariant()},
                               {QStringLiteral("link"), item.link},
                               {QStringLiteral("padding"), insets(item.padding)}});
    }
    return out;
}
} // namespace

QVariantMap MarkdownView::toVariant() const
{
    static const char *const kinds[] = {"flow", "gap", "column", "listItem", "table", "box", "empty"};
    QVariantList childList;
    // One nested call per level of views; a view without children gets an empty list, not a
    // missing key.
    for (const MarkdownView &child : children)
        childList.append(child.toVariant());
    QVariantList rowList;
    for (const Row &row : rows) {
        QVariantList cells;
        for (const Cell &cell : row.cells)
            cells.append(QVariantMap{{QStringLiteral("align"), alignmentName(cell.align)}, {QStringLiteral("items"), itemList(cell.items)}});
        rowList.append(QVariantMap{{QStringLiteral("decoration"), box(row.decoration)}, {QStringLiteral("cells"), cells}});
    }
    QVariantMap map{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(kind)])},
                    {QStringLiteral("items"), itemList(items)},
                    {QStringLiteral("children"), childList},
                    {QStringLiteral("padding"), insets(padding)},
                    {QStringLiteral("height"), height},
                    {QStringLiteral("width"), width},
                    {QStringLiteral("marker"), marker},
                    {QStringLiteral("markerCss"), markerCss},
                    {QStringLiteral("checkbox"), checkbox ? QVariant(*checkbox) : QVariant()},
                    {QStringLiteral("rows"), rowList},
                    {QStringLiteral("cellPadding"), insets(cellPadding)},
                    {QStringLiteral("cellCss"), cellCss},
                    {QStringLiteral("decoration"), box(decoration)}};
    // Unlike the other optional values, a missing border leaves its key out altogether.
    if (border)
        map.insert(QStringLiteral("border"), QVariantMap{{QStringLiteral("width"), border->width},
                                                         {QStringLiteral("color"), colour(border->color)}});
    return map;
}
