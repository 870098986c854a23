#pragma once

#include "support/fake_jira/jql/jql_ast.h"
#include "support/fake_jira/jql/jql_engine.h"

#include <QString>

#include <variant>

namespace fake_jira::jql {

/// Reads a query into its tree. The whole text is read for syntax first, so a syntax error
/// anywhere wins over an unknown field or value; then fields and values are checked in order.
std::variant<Ast, Error> parseQuery(const QString &query, const Catalog &catalog);

} // namespace fake_jira::jql
