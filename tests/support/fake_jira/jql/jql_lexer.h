#pragma once

#include "support/fake_jira/jql/jql_engine.h"

#include <QString>

#include <variant>
#include <vector>

namespace fake_jira::jql {

/// One lexical unit of a query. Keywords are not told apart here: the parser reads a word as
/// AND, IN, EMPTY or a value depending on where it stands.
struct Token {
    enum class Type {
        Word,        ///< unquoted text: a field, a value, a keyword, a function name
        String,      ///< quoted text, escapes resolved
        FieldRef,    ///< cf[10010]
        LeftParen,
        RightParen,
        Comma,
        Operator,    ///< = != ~ !~ < > <= >=
        And,         ///< & or &&
        Or,          ///< | or ||
        Not,         ///< !
        End,
    };
    Type type = Type::End;
    QString text;    ///< the value (escapes resolved) or the operator's spelling
    QString raw;     ///< as typed, for messages
    int line = 1;
    int column = 1;  ///< 1-based, within its line

    bool isWord(const char *keyword) const;
};

/// Splits a query into tokens, or the first lexical error in Jira's words.
std::variant<std::vector<Token>, Error> tokenize(const QString &query);

} // namespace fake_jira::jql
