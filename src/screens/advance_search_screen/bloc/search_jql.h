#pragma once

#include "core_widgets/fields/skeletons/field_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The advanced search's query rules: the builder's JQL from the form's
/// values, and the issue key read from a typed link.
namespace SearchJql {

/// One extra field of the form, with what it holds.
struct ExtraCriterion
{
    /// The field's JQL name, as the site names it.
    QString name;
    FieldEnums::FieldType kind = FieldEnums::FieldType::SearchTextField;
    /// The chosen suggestions of a field with suggestions.
    std::optional<QStringList> chosen;
    /// The text of a field typed by hand.
    std::optional<QString> typed;
};

/// The form's values as its fields give them.
struct SearchCriteria
{
    /// The last natural-language answer, as the AI gave it.
    QString naturalLanguageJql;
    QString freeText;
    /// The project keys, each already a JQL string literal.
    QStringList projects;
    QStringList statuses;
    QStringList types;
    QList<ExtraCriterion> extras;
    /// Account ids on Cloud, user names on Data Center.
    QStringList assignees;
    /// The clause names to order by.
    QStringList orderBy;
    QString sortOrder = QStringLiteral("ASC");
};

/// A JQL split at its ORDER BY: the condition and the ordering, both trimmed.
struct SplitJql
{
    QString condition;
    QString orderBy;
};

/// The builder's JQL. Every value from outside enters as a JQL literal (the
/// free text in single quotes with its backslashes and quotes escaped); a
/// natural-language condition stands in parentheses when clauses join it,
/// its ORDER BY at the end unless the form orders.
QString build(const SearchCriteria &criteria);
/// The free text as a JQL literal between single quotes.
QString singleQuoted(const QString &text);
/// The trimmed JQL split at its ORDER BY.
SplitJql split(const QString &jql);
/// The issue key a link names: the last part of its path, before any "&"
/// (a login link's destination decoded twice first).
QString getIssueKeyFromUrl(const QString &text);
/// The free text, reduced to its key when it is a link.
QString keyOf(const QString &freeText);

} // namespace SearchJql
