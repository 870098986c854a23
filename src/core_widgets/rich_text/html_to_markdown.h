#pragma once

#include <QString>

struct GumboInternalNode;

/// Jira's rendered HTML as GitHub-flavoured Markdown for the Markdown renderer: paragraphs,
/// headings, emphasis, lists, quotes, code panels as fenced blocks, tables as pipe tables,
/// links and pictures. Text is escaped, so nothing in it becomes Markdown or HTML. Scripts,
/// styles and frames are dropped; a link or picture whose address is neither a web address
/// nor relative (a `javascript:` link, say) keeps only its text.
QString htmlToMarkdown(const QString &html);
QString htmlToMarkdown(const GumboInternalNode *node);

/// Whether an address from server HTML may become a link or a picture: http, https, or
/// relative to the site (no scheme).
bool isSafeHtmlAddress(const QString &address);
