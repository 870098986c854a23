/*
 * Builds the texts of query errors and wraps them as Error values. The text functions only fill
 * numbered placeholders in fixed sentences; they keep no state and decide nothing about the query.
 * A caller chooses a text and hands it to `syntax`, `atEnd` or `semantic`, which settle whether
 * the common prefix is added and whether a place goes with it. Tests can compare these strings
 * literally, so punctuation and spacing count as much as the words.
 */
#include "support/fake_jira/jql/jql_messages.h"

namespace fake_jira::jql::messages {

namespace {

// Ends both operator messages, which is why the sentences put before it finish with a space.
const QString kValidOperators = QStringLiteral(
    "The valid operators are '=', '!=', '<', '>', '<=', '>=', '~', '!~', 'IN', 'NOT IN', 'IS' and 'IS NOT'.");

// Marks an error as one of grammar; `semantic` leaves this prefix out.
QString inQuery(const QString &text) { return QStringLiteral("Error in the JQL Query: ") + text; }

} // namespace

// The place is given twice: in the sentence for a reader, and in the Error's own members for code.
Error syntax(const QString &text, int line, int column)
{
    // The initialiser takes column before line, the reverse of this function's parameters. `arg`
    // binds tighter than `+`, so it fills only the suffix: a '%1' that the user typed into the
    // query and that is quoted in `text` stays as it is.
    return {inQuery(text) + QStringLiteral(" (line %1, character %2)").arg(line).arg(column), column, line};
}

// Zero stands for "no place": real lines and columns count from 1.
Error atEnd(const QString &text) { return {inQuery(text), 0, 0}; }

Error semantic(const QString &text) { return {text, 0, 0}; }

QString unfinishedString(const QString &sofar)
{
    return QStringLiteral("The quoted string '%1' has not been completed.").arg(sofar);
}

QString illegalEscape(const QString &sequence)
{
    return QStringLiteral("'%1' is an illegal JQL escape sequence. The valid escape sequences are \\', \\\", \\t, "
                          "\\n, \\r, \\\\, '\\ ' and \\uXXXX.")
        .arg(sequence);
}

QString reservedCharacter(QChar character)
{
    return QStringLiteral("The character '%1' is a reserved JQL character. You must enclose it in a string or use "
                          "the escape '\\u%2' instead.")
        .arg(character)
        .arg(QString::number(character.unicode(), 16).rightJustified(4, QLatin1Char('0')));
}

QString reservedWord(const QString &word)
{
    return QStringLiteral("'%1' is a reserved JQL word. You must surround it in quotation marks to use it in a query.")
        .arg(word);
}

QString expectingOperator(const QString &got)
{
    return QStringLiteral("Expecting operator but got '%1'. ").arg(got) + kValidOperators;
}

QString expectingOperatorAtEnd() { return QStringLiteral("Expecting operator before the end of the query. ") + kValidOperators; }

QString expectingValue(const QString &got)
{
    // One `arg` call fills both places, because it replaces every occurrence of the
    // lowest-numbered marker.
    return QStringLiteral("Expecting either a value, list or function but got '%1'. You must surround '%1' in "
                          "quotation marks to use it as a value.")
        .arg(got);
}

QString expectingValueAtEnd() { return QStringLiteral("Expecting either a value, list or function before the end of the query."); }

QString expectingField(const QString &got)
{
    return QStringLiteral("Expecting a field name but got '%1'. You must surround '%1' in quotation marks to use it "
                          "as a field name.")
        .arg(got);
}

QString expectingFieldAtEnd() { return QStringLiteral("Expecting a field name at the end of the query."); }

QString expectingAndOr(const QString &got) { return QStringLiteral("Expecting either 'OR' or 'AND' but got '%1'.").arg(got); }

QString expectingRightParen(const QString &got) { return QStringLiteral("Expecting ')' but got '%1'.").arg(got); }

QString expectingRightParenAtEnd() { return QStringLiteral("Expecting ')' but reached the end of the query."); }

QString expectingListSeparator(const QString &got) { return QStringLiteral("Expecting ',' or ')' but got '%1'.").arg(got); }

QString expectingListSeparatorAtEnd() { return QStringLiteral("Expecting ',' or ')' before the end of the query."); }

QString expectingBy(const QString &got) { return QStringLiteral("Expecting 'by' but got '%1'.").arg(got); }

QString expectingByAtEnd() { return QStringLiteral("Expecting 'by' before the end of the query."); }

QString expectingDirection(const QString &got)
{
    return QStringLiteral("Expecting either 'ASC' or 'DESC' but got '%1'.").arg(got);
}

QString expectingOrderSeparator(const QString &got) { return QStringLiteral("Expecting ',' but got '%1'.").arg(got); }

QString nestedTooDeeply() { return QStringLiteral("The query nests NOT and parentheses too deeply."); }

QString unknownField(const QString &field)
{
    return QStringLiteral("Field '%1' does not exist or you do not have permission to view it.").arg(field);
}

QString unknownValue(const QString &value, const QString &field)
{
    // The two-argument form of `arg` replaces both markers in one pass. Chained calls would search
    // the inserted value again, so a value containing '%2' would swallow the field name.
    return QStringLiteral("The value '%1' does not exist for the field '%2'.").arg(value, field);
}

QString unknownIssue(const QString &key, const QString &field)
{
    return QStringLiteral("An issue with key '%1' does not exist for field '%2'.").arg(key, field);
}

QString invalidValue(const QString &value, const QString &field)
{
    return QStringLiteral("The value '%1' is invalid for the field '%2'.").arg(value, field);
}

QString invalidDate(const QString &value, const QString &field)
{
    return QStringLiteral("Date value '%1' for field '%2' is invalid. Valid formats include: 'yyyy/MM/dd HH:mm', "
                          "'yyyy-MM-dd HH:mm', 'yyyy/MM/dd', 'yyyy-MM-dd', or a period format e.g. '-5d', '4w 2d'.")
        .arg(value, field);
}

QString unsupportedOperator(const QString &op, const QString &field)
{
    return QStringLiteral("The operator '%1' is not supported by the '%2' field.").arg(op, field);
}

QString unsupportedFunction(const QString &function, const QString &field)
{
    return QStringLiteral("A value provided by the function '%1' is invalid for the field '%2'.").arg(function, field);
}

QString onlyEmpty(const QString &op, const QString &field)
{
    return QStringLiteral("The operator '%1' can only be used with the value EMPTY or NULL for the field '%2'.")
        .arg(op, field);
}

QString unknownFunction(const QString &function)
{
    // The parentheses belong to the message, so callers pass the bare name: `foo` is shown as
    // 'foo()'.
    return QStringLiteral("Unable to find JQL function '%1()'.").arg(function);
}

QString functionArguments(const QString &function, int most, int got)
{
    return QStringLiteral("Function '%1' expected at most '%2' arguments but got '%3'.").arg(function).arg(most).arg(got);
}

QString leadingWildcard(const QString &value, const QString &field)
{
    return QStringLiteral("The text query '%1' for field '%2' is not allowed to start with a wildcard character.")
        .arg(value, field);
}

QString notSortable(const QString &field) { return QStringLiteral("Field '%1' does not support sorting.").arg(field); }

QString filterRefersToItself(const QString &filter)
{
    // `filter` is the filter as the query names it, which need not be its id.
    return QStringLiteral("The filter '%1' cannot be used: its query refers back to itself.").arg(filter);
}

} // namespace fake_jira::jql::messages
