#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace fake_jira::jql {

/// What `summary ~ "..."` looks for: words that must all occur (in any order, case-free),
/// or, for a value in inner quotes ("\"disk full\""), those words in a row. A word ending
/// in `*` matches any word it begins.
struct TextQuery {
    struct Term {
        QString word;
        bool prefix = false;
    };
    std::vector<Term> terms;
    bool phrase = false;

    static TextQuery parse(const QString &value);
    bool matches(const QString &text) const;
};

/// True when a term of the value starts with a wildcard, which Jira refuses.
bool startsWithWildcard(const QString &value);

} // namespace fake_jira::jql
