#pragma once

#include <QString>

/// Builds and reads JQL text from outside values.
class Jql
{
public:
    /// The value as one JQL string literal: between double quotes, with every
    /// backslash and double quote escaped, so that it can neither end the
    /// literal nor add clauses.
    static QString quote(const QString &value);
    /// Where the ORDER BY of the JQL starts: the words ORDER and BY in any case,
    /// with any blanks or line breaks between them, outside quoted text and not
    /// inside a longer word; -1 when there is none.
    static qsizetype orderByPosition(const QString &jql);
};
