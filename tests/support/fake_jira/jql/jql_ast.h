#pragma once

#include "support/fake_jira/jql/jql_dates.h"
#include "support/fake_jira/jql/jql_engine.h"
#include "support/fake_jira/jql/jql_text_match.h"

#include <QString>

#include <optional>
#include <vector>

namespace fake_jira::jql {

enum class Operator { Equals, NotEquals, Like, NotLike, Less, Greater, LessOrEqual, GreaterOrEqual, In, NotIn, Is, IsNot };

/// One value on an operator's right, already checked against its field.
struct Operand {
    enum class Kind { Value, Empty, CurrentUser, IssueHistory, Date };
    Kind kind = Kind::Value;
    QString text;                  ///< as written, for names and keys
    std::optional<double> number;  ///< for numbers and ranks
    DateSpec date;                 ///< for Kind::Date
    TextQuery words;               ///< for ~ and !~
};

struct Clause {
    FieldInfo field;
    Operator op = Operator::Equals;
    std::vector<Operand> operands; ///< one, or a list's members
};

struct Node {
    enum class Type { And, Or, Not, Clause };
    Type type = Type::Clause;
    std::vector<Node> children;
    Clause clause;
};

struct OrderKey {
    FieldInfo field;
    bool descending = false;
};

struct Ast {
    std::optional<Node> where;  ///< none: every issue
    std::vector<OrderKey> order;
};

} // namespace fake_jira::jql
