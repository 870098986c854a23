#pragma once

#include "core_widgets/markdown/markdown_node.h"
#include "core_widgets/markdown/markdown_style_sheet.h"
#include "core_widgets/markdown/markdown_view.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

/// Where pictures of a text come from: only web addresses (loaded by the image loader) and
/// data URIs; a relative address is resolved on the account's site.
struct MarkdownImageContext
{
    /// The account's base URL; relative addresses resolve on it (its context path once).
    QString baseUrl;
    /// The largest data URI decoded, in bytes of its text.
    qsizetype maxDataUriBytes = 2 * 1024 * 1024;
    /// The largest decoded data picture, per side.
    int maxDataImageSide = 4096;
};

/// The result of one build: the views one below the other and the links their texts name.
struct MarkdownBuild
{
    QList<MarkdownView> views;
    QList<MarkdownLink> links;
};

/// The element tree of a Markdown text into views: paragraphs and headings as rich text,
/// lists with bullets, numbers or checkboxes, tables (every other body row decorated),
/// quotes, code blocks, rules, pictures and links. Neighbouring texts of a block become one
/// text, so a paragraph of mixed styles stays one selectable piece.
class MarkdownBuilder
{
public:
    MarkdownBuilder(MarkdownStyleSheet sheet, MarkdownImageContext images);

    MarkdownBuild build(const std::vector<MarkdownNode> &nodes);

    /// The address a picture is loaded from: a web address as given, a relative one on the
    /// site; none for other schemes (never a local file).
    static std::optional<QString> resolveOnSite(const QString &address, const QString &baseUrl);

private:
    struct Span
    {
        QString text;
        MarkdownTextStyle style;
        int link = -1;
    };
    struct Inline
    {
        std::optional<MarkdownTextStyle> style;
        /// Text pieces are spans until merged; other items as they are.
        QList<std::variant<Span, MarkdownItem>> children;
    };
    struct Block
    {
        QString tag;
        QList<MarkdownView> children;
        int itemIndex = 0;
    };
    struct Table
    {
        QList<MarkdownView::Row> rows;
    };

    bool visitBefore(const MarkdownNode &element);
    void visitText(const QString &text);
    void visitAfter(const MarkdownNode &element);
    void visit(const MarkdownNode &node);

    void addParentInlineIfNeeded(const QString &tag);
    void addAnonymousBlockIfNeeded();
    void addBlockChild(MarkdownView view);
    QList<MarkdownItem> mergeInline(const QList<std::variant<Span, MarkdownItem>> &children, TextAlignment align) const;
    MarkdownItem textItem(const QList<Span> &spans, TextAlignment align) const;
    std::optional<MarkdownItem> image(const QString &source) const;
    std::optional<MarkdownItem> dataImage(const QString &source) const;
    WrapAlignment wrapAlignmentFor(const QString &tag) const;
    TextAlignment textAlignFor(const QString &tag) const;
    EdgeInsets textPaddingFor(const QString &tag) const;
    qreal scale() const { return m_sheet.textScaleFactor.value_or(1); }

    MarkdownStyleSheet m_sheet;
    MarkdownImageContext m_images;
    QList<QString> m_listTags;
    QList<Block> m_blocks;
    QList<Table> m_tables;
    QList<Inline> m_inlines;
    QList<int> m_linkStack;
    QList<MarkdownLink> m_links;
    QString m_openBlockTag;
    QString m_lastTag;
    bool m_inQuote = false;
};
