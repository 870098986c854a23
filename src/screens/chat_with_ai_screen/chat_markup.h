#pragma once

#include <QList>
#include <QString>

/// One piece of an answer's light markup.
struct ChatTextRun
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Set for a link label; only http(s) addresses are kept.
    QString link;
    bool isLink = false;
    bool operator==(const ChatTextRun &) const = default;
};

/// The light markup of AI answers: **bold**, *italic*, _underlined_ and
/// [label](address), matched leftmost first and never across a line break.
namespace ChatMarkup {
QList<ChatTextRun> runs(const QString &message);
/// A message about a socket failure is shown as the no-connection text.
bool isSocketError(const QString &message);
} // namespace ChatMarkup
