#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace fake_jira::jql {

/// What the engine knows of one field a query names: `project`, `status`, `cf[10010]`,
/// "Story Points" and so on resolve to one of these through `Catalog::field`.
struct FieldInfo {
    /// Filter: a saved filter, whose own query stands in the clause's place.
    enum class Kind { Text, Key, Number, Date, DateTime, User, Option, Labels, Sprint, Project, Rank, Filter };
    QString id;       ///< "project", "status", "customfield_10010"
    QString name;     ///< the display name, "Story Points"
    Kind kind = Kind::Text;
    bool multiValued = false; ///< labels, components, fixVersions, multi-selects, sprints
    bool orderable = true;
};

/// A field's values on one issue, as the engine compares them. Text-like kinds compare their
/// `names` case-insensitively (a user matches any of its names: account id, name, key, e-mail,
/// display name; an option its value or id; a project its key, id or name); numbers,
/// dates and ranks compare `number` (dates as milliseconds since the epoch, UTC).
/// Only Text fields take `~` (on `text`), and only they lack `=`; `<` and the like work on
/// keys (within one project, by number), numbers, dates and ranks.
/// ORDER BY compares keys by project and number, else `number` when both have one (give a
/// priority or a status its place there), else the first name, else `text`; an empty value
/// sorts after every other, so first when descending.
struct FieldValue {
    std::vector<QStringList> names;   ///< one entry per value, each with its aliases
    std::optional<double> number;     ///< for Number, Date, DateTime, Rank
    QString text;                     ///< the searchable text for `~` (summary, description, ...)
    bool isEmpty() const { return names.empty() && !number && text.isEmpty(); }
};

/// A saved filter as a query names it (`filter = 10000`, `filter = "My open issues"`).
struct SavedQuery {
    QString id;
    QString jql;
};

/// The store's side of a search.
class Catalog {
public:
    virtual ~Catalog() = default;
    /// Resolves a field as typed in a query: a system id, a display name (case-free),
    /// "cf[10010]", or "text" (every text field). Null when unknown.
    virtual std::optional<FieldInfo> field(const QString &typed) const = 0;
    /// True when `value` names something that exists for that field (a project key, a status
    /// name, a user); a query naming a value that does not exist is an error in Jira. Asked for
    /// keys, users, options, projects and sprints; `resolution = Unresolved` needs no answer.
    virtual bool knowsValue(const FieldInfo &field, const QString &value) const = 0;
    /// The sprint ids that are open now, not started yet, and completed: what
    /// `openSprints()`, `futureSprints()` and `closedSprints()` stand for.
    virtual QStringList openSprints() const = 0;
    virtual QStringList futureSprints() const = 0;
    virtual QStringList closedSprints() const = 0;
    /// The values a list function of the store's stands for on `field`, such as
    /// `standardIssueTypes()` or `subTaskIssueTypes()` on the issue type; null when the store
    /// has no such function, which the query reports as an unknown function.
    virtual std::optional<QStringList> functionValues(const QString &function, const QStringList &arguments,
                                                      const FieldInfo &field) const
    {
        Q_UNUSED(function);
        Q_UNUSED(arguments);
        Q_UNUSED(field);
        return std::nullopt;
    }
    /// The saved filter with this id or name (case-free) that the caller may use; null when none.
    virtual std::optional<SavedQuery> savedFilter(const QString &idOrName) const
    {
        Q_UNUSED(idOrName);
        return std::nullopt;
    }
};

/// One issue as the engine sees it.
class Subject {
public:
    virtual ~Subject() = default;
    virtual FieldValue value(const FieldInfo &field) const = 0;
};

struct Context {
    QString currentUser;   ///< the caller's account id (Cloud) or user name (Data Center)
    QDateTime now;         ///< from the test's clock; relative dates ("-1d", "startOfDay()") count from it
    QStringList issueHistory{}; ///< the keys the caller viewed lately, for `issueHistory()`
};

/// A query error in Jira's words; `line` and `position` are the 1-based line and column
/// the message names, or 0 when it names none (an unknown field or value, the query's end).
struct Error {
    QString message;
    int position = 0;
    int line = 0;
};

/// A parsed query: a filter and an order. Parse once, evaluate on every issue.
class Query {
public:
    ~Query();
    Query(Query &&) noexcept;
    Query &operator=(Query &&) noexcept;

    /// Parses and checks a query against the catalog (unknown fields and values are errors).
    /// An empty query matches everything and orders by nothing.
    static std::variant<Query, Error> parse(const QString &jql, const Catalog &catalog);

    bool matches(const Subject &issue, const Context &context) const;
    /// Strict weak order of ORDER BY; ties keep the caller's order (use a stable sort).
    bool before(const Subject &a, const Subject &b, const Context &context) const;
    bool hasOrder() const;

private:
    struct Impl;
    explicit Query(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace fake_jira::jql
