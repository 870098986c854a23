#pragma once

#include <QString>

class FieldSession;

/// The placeholders the fields show while they hold no value.
class FieldTexts
{
public:
    /// The translation of "selectValue", else "Select a Value".
    static QString selectPlaceholder(const FieldSession &session);
    /// The translation of "startTypingHere", else "Start typing here".
    static QString typingPlaceholder(const FieldSession *session);
    static QString cascadePlaceholder() { return QStringLiteral("Select a Valueee"); }
    static QString datePlaceholder() { return QStringLiteral("Select a date"); }
    /// Whether a shown select text is one of the texts that mean "nothing chosen".
    static bool isHintText(const QString &text);
};
