/*
 * Feeds a list nested far deeper than HtmlDocument::kMaxDepth to the sanitiser, the Markdown and
 * Delta converters, and the document's own text and search. Structure has to stop at the bound
 * while the text below it survives. Numbers written into the items let one helper look for the
 * levels in order.
 */
#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"
#include "core_widgets/rich_text/html_to_markdown.h"
#include "core_widgets/rich_text/rendered_html.h"

#include "support/manual_clock.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Tied to the bound, so the input stays well past it if the bound changes.
constexpr int kDeep = 10 * HtmlDocument::kMaxDepth;

/// A list nested `depth` levels deep, each level's item naming its level.
QString nestedListHtml(int depth)
{
    QString html;
    for (int level = 0; level < depth; ++level)
        html += QStringLiteral("<ul><li>level %1").arg(level);
    for (int level = 0; level < depth; ++level)
        html += QStringLiteral("</li></ul>");
    return html;
}

/// Whether every level's text is still there, in order.
void expectEveryLevel(const QString &text)
{
    qsizetype from = 0;
    for (int level = 0; level < kDeep; ++level) {
        const qsizetype at = text.indexOf(QStringLiteral("level %1").arg(level), from);
        // Ends this helper at the first missing level; the calling test goes on.
        ASSERT_GE(at, 0) << "level " << level;
        from = at;
    }
}

TEST(DeepHtmlTest, TheSanitisedHtmlNestsToTheBoundAndKeepsTheRestAsText)
{
    const QList<RenderedPiece> pieces = renderedPieces(nestedListHtml(kDeep), QStringLiteral("https://jira.example"));
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0].kind, RenderedPiece::Kind::Html);
    // The input is a single chain of lists, so the number of ul tags equals the nesting depth.
    EXPECT_LT(pieces[0].text.count(QStringLiteral("<ul>")), HtmlDocument::kMaxDepth);
    expectEveryLevel(pieces[0].text);
}

TEST(DeepHtmlTest, TheMarkdownNestsToTheBoundAndKeepsTheRestAsText)
{
    const QString markdown = htmlToMarkdown(nestedListHtml(kDeep));
    // Two columns of indent per list level.
    qsizetype deepestIndent = 0;
    static const QRegularExpression indent(QStringLiteral("^( *)- "), QRegularExpression::MultilineOption);
    for (auto it = indent.globalMatch(markdown); it.hasNext();)
        deepestIndent = std::max(deepestIndent, it.next().capturedLength(1));
    // The outermost list has no indent, so n nested lists reach 2 * (n - 1) columns.
    EXPECT_LT(deepestIndent, 2 * HtmlDocument::kMaxDepth);
    expectEveryLevel(markdown);
}

TEST(DeepHtmlTest, TheEditorReadsListLinesToTheBoundAndTheRestAsText)
{
    const ManualClock clock;
    const Delta delta = HtmlToDeltaConverter::htmlToDelta(nestedListHtml(kDeep), HtmlSite{}, clock);
    QString text;
    int listLines = 0;
    for (const DeltaOperation &operation : delta.operations()) {
        if (const auto *inserted = std::get_if<QString>(&operation.insert)) {
            text += *inserted;
            // A list line's format sits on its break, so the breaks in list runs give the number
            // of list lines.
            listLines += operation.attributes.contains("list") ? int(inserted->count(QLatin1Char('\n'))) : 0;
        }
    }
    EXPECT_LE(listLines, HtmlDocument::kMaxDepth + 1);
    expectEveryLevel(text);
}

TEST(DeepHtmlTest, TextAndSearchesReachBelowTheBoundOnlyForText)
{
    // The paragraph follows the list, so reaching its picture shows that the search goes on past
    // the branch it cut short.
    const HtmlDocument document(nestedListHtml(kDeep) + QStringLiteral("<p><img src=\"/deep.png\"></p>"));
    expectEveryLevel(HtmlDocument::textOf(document.body()));
    int seen = 0;
    EXPECT_FALSE(HtmlDocument::findElement(document.body(), [&seen](const GumboInternalNode *) {
        ++seen;
        // Rejecting each element makes the search run through all it can reach.
        return false;
    }));
    // The list's levels above the bound, the paragraph and its picture.
    EXPECT_EQ(seen, HtmlDocument::kMaxDepth - 1 + 2);
}

} // namespace
