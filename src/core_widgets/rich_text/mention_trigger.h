#pragma once

#include <QString>

#include <optional>

/// The "@" word being typed: where its "@" stands and the word between it and
/// the caret, which may be empty right after the "@".
struct MentionWord
{
    qsizetype start = 0;
    QString word;
    bool operator==(const MentionWord &) const = default;
};

/// The mention being typed at `caret` in the editor's plain text (where a
/// mention already made is one U+FFFC, not an "@"): none at the very start,
/// without an "@" before the caret, or once the word holds a blank.
std::optional<MentionWord> mentionWordAt(const QString &plainText, qsizetype caret);
