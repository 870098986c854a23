/*
 * Finds the mention being typed by searching back from the caret for the nearest "@".
 */
#include "core_widgets/rich_text/mention_trigger.h"

std::optional<MentionWord> mentionWordAt(const QString &plainText, qsizetype caret)
{
    // At caret 0 the search below would start from -1, which Qt takes as the last character.
    if (caret < 1 || caret > plainText.size())
        return std::nullopt;
    const qsizetype at = plainText.lastIndexOf(QLatin1Char('@'), caret - 1);
    if (at < 0)
        return std::nullopt;
    const QString word = plainText.mid(at + 1, caret - at - 1);
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return MentionWord{at, word};
}
