#pragma once

#include <QString>

/// Builds JQL text from outside values.
class Jql
{
public:
    /// The value as one JQL string literal: between double quotes, with every
    /// backslash and double quote escaped, so that it can neither end the
    /// literal nor add clauses.
    static QString quote(const QString &value);
};
