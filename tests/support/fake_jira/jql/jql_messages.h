/*
 * Declares the wording of query errors in two layers: functions that return a plain QString, and
 * three that turn such a text into an Error. A caller picks a text, then the wrapper that fits the
 * trouble. `syntax` takes line before column, both plain ints, so a swapped pair compiles
 * silently.
 */
#pragma once

#include "support/fake_jira/jql/jql_engine.h"

#include <QString>

namespace fake_jira::jql::messages {

// Jira's own words for what can go wrong in a query. Syntax errors name a place; the ones
// about fields and values do not.

Error syntax(const QString &text, int line, int column);
// For a query that stops too soon: worded as a syntax error, but without line and character.
Error atEnd(const QString &text);
Error semantic(const QString &text);

QString unfinishedString(const QString &sofar);
QString illegalEscape(const QString &sequence);
QString reservedCharacter(QChar character);
QString reservedWord(const QString &word);
// Where a text has no AtEnd twin, as with expectingAndOr or expectingDirection, the query may
// properly end at that point.
QString expectingOperator(const QString &got);
QString expectingOperatorAtEnd();
QString expectingValue(const QString &got);
QString expectingValueAtEnd();
QString expectingField(const QString &got);
QString expectingFieldAtEnd();
QString expectingAndOr(const QString &got);
QString expectingRightParen(const QString &got);
QString expectingRightParenAtEnd();
QString expectingListSeparator(const QString &got);
QString expectingListSeparatorAtEnd();
QString expectingBy(const QString &got);
QString expectingByAtEnd();
QString expectingDirection(const QString &got);
QString expectingOrderSeparator(const QString &got);
QString nestedTooDeeply();

QString unknownField(const QString &field);
QString unknownValue(const QString &value, const QString &field);
QString unknownIssue(const QString &key, const QString &field);
QString invalidValue(const QString &value, const QString &field);
QString invalidDate(const QString &value, const QString &field);
QString unsupportedOperator(const QString &op, const QString &field);
QString unsupportedFunction(const QString &function, const QString &field);
QString onlyEmpty(const QString &op, const QString &field);
QString unknownFunction(const QString &function);
QString functionArguments(const QString &function, int most, int got);
QString leadingWildcard(const QString &value, const QString &field);
QString notSortable(const QString &field);
QString filterRefersToItself(const QString &filter);

} // namespace fake_jira::jql::messages
