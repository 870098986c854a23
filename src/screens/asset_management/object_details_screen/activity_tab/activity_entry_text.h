#pragma once

#include "model/assets/response/activities.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QString>
#include <QTimeZone>

#include <functional>

/// The texts of one activity entry: a comment's body as markdown, a history entry's sentence,
/// and the entry's absolute creation time. Text of the document is escaped for markdown, so
/// only link marks make links.
namespace activity_entry_text {

using Text = std::function<QString(const QString &key, const QString &english)>;

/// The markdown of a comment entry; empty for any other entry.
QString parseCommentActivity(const model::assets::response::Activities &entry);
/// The markdown of a document's top-level nodes.
QString parseDocContent(const boost::json::array &nodes);
QString parseParagraph(const boost::json::array &nodes);
QString parseHeading(qint64 level, const boost::json::array &nodes);
QString parseOrderedList(qint64 start, const boost::json::array &items);
QString parseCodeBlock(const QString &language, const boost::json::array &nodes);
QString parseText(const boost::json::object &node);
/// The markdown around a marked text: "`", "**", "_", "~~", else nothing.
QString applyMark(const QString &type);
/// Markdown's own characters in `text` stand for themselves.
QString escapeMarkdown(const QString &text);

/// The sentence of a history entry after its actor's name; empty for any other entry.
QString parseHistoryActivity(const model::assets::response::Activities &entry, const Text &text);
/// "Created on: <time>" of a comment entry; empty for any other entry.
QString getCommentBottom(const model::assets::response::Activities &entry, const Text &text, const QTimeZone &zone);
/// "Created on : <time>" of a history entry.
QString historyBottom(const model::assets::response::Activities &entry, const Text &text, const QTimeZone &zone);
/// The entry's creation time as "d/MMM/yy h:mm a" in the account's zone; empty when unreadable.
QString createdText(const QString &created, const QTimeZone &zone);
/// The entry's "created" as an instant; invalid when absent or unreadable.
QDateTime createdOf(const model::assets::response::Activities &entry);

} // namespace activity_entry_text
