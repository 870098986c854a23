/*
 * Evaluates a parsed query on issues and orders them by its ORDER BY keys. Query::parse stores the
 * checked tree; matches walks it recursively, and each clause at a leaf reads its field's value
 * from the issue and compares it with the operands. The clock, the user and the issue history come
 * in with the Context of each call, so one Query can be reused as they change. Ordering is
 * separate from matching and compares the values of two issues key by key.
 */
#include "support/fake_jira/jql/jql_engine.h"

#include "support/fake_jira/jql/jql_ast.h"
#include "support/fake_jira/jql/jql_parser.h"

#include <QTimeZone>

#include <algorithm>

namespace fake_jira::jql {

namespace {

using Kind = FieldInfo::Kind;

bool hasName(const FieldValue &value, const QString &name)
{
    return std::any_of(value.names.begin(), value.names.end(), [&](const QStringList &aliases) {
        return aliases.contains(name, Qt::CaseInsensitive);
    });
}

QString firstName(const FieldValue &value)
{
    // Both levels can be empty, a field without values or a value without aliases; either gives an
    // empty string.
    return value.names.empty() || value.names.front().isEmpty() ? QString() : value.names.front().front();
}

// Due dates and other date-only fields compare whole days, counted in the caller's time zone.
double comparable(Kind kind, double msecs, const QDateTime &now)
{
    // A DateTime keeps its milliseconds. For a Date, 00:00 and 18:30 on the same day become the
    // same Julian day number, so `=` and `<=` treat them as equal.
    if (kind != Kind::Date)
        return msecs;
    return double(QDateTime::fromMSecsSinceEpoch(qint64(msecs), now.timeZone()).date().toJulianDay());
}

struct KeyParts {
    QString project;
    qint64 number = 0;
};

std::optional<KeyParts> keyParts(const QString &key)
{
    // The last dash splits the key, so the number is what follows it: "abc-12" becomes project
    // "ABC" and number 12.
    const qsizetype dash = key.lastIndexOf(QLatin1Char('-'));
    bool ok = false;
    // Without a dash, or with one at the very start, toLongLong is not called and `ok` stays
    // false, which gives null below.
    const qint64 number = dash > 0 ? key.mid(dash + 1).toLongLong(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return KeyParts{key.left(dash).toUpper(), number};
}

// A value carries aliases that need not all be keys, so the first one shaped like a key is used.
std::optional<KeyParts> keyOf(const FieldValue &value)
{
    for (const QStringList &aliases : value.names) {
        for (const QString &alias : aliases) {
            if (auto parts = keyParts(alias))
                return parts;
        }
    }
    return std::nullopt;
}

template <typename T>
int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareKeys(const KeyParts &a, const KeyParts &b)
{
    if (const int byProject = a.project.compare(b.project); byProject != 0)
        return byProject < 0 ? -1 : 1;
    // Numbers compare as integers, which puts ABC-9 before ABC-10; as text they would come the
    // other way round.
    return threeWay(a.number, b.number);
}

// Gives the operand on the same scale as `comparable` gives the field's value: whole days for a
// Date, milliseconds for a DateTime. The two must stay in step or the comparison mixes units.
std::optional<double> operandNumber(Kind kind, const Operand &operand, const Context &context)
{
    if (operand.kind == Operand::Kind::Date)
        return comparable(kind, double(resolveDate(operand.date, context.now)), context.now);
    return operand.number;
}

bool equals(const FieldInfo &field, const FieldValue &value, const Operand &operand, const Context &context)
{
    // Special operands are settled first, whatever the field's kind; a plain value is then
    // compared as its field's kind requires.
    switch (operand.kind) {
    case Operand::Kind::Empty: return value.isEmpty();
    // Without a signed-in user nothing matches, not even a value with an empty alias.
    case Operand::Kind::CurrentUser: return !context.currentUser.isEmpty() && hasName(value, context.currentUser);
    case Operand::Kind::IssueHistory:
        return std::any_of(context.issueHistory.begin(), context.issueHistory.end(),
                           [&](const QString &key) { return hasName(value, key); });
    case Operand::Kind::Date:
        // A date operand always yields a number, so only the issue's side needs a check before the
        // dereference.
        return value.number
            && comparable(field.kind, *value.number, context.now) == *operandNumber(field.kind, operand, context);
    case Operand::Kind::Value: break;
    }
    switch (field.kind) {
    case Kind::Text: return operand.words.matches(value.text);
    case Kind::Number:
    // The first test matters: two empty optionals compare equal, so an issue without a number
    // would otherwise match an operand without one.
    case Kind::Rank: return value.number && value.number == operand.number;
    default: return hasName(value, operand.text);
    }
}

// The sign of value minus operand, or null when the two cannot be ordered.
std::optional<int> ordered(const FieldInfo &field, const FieldValue &value, const Operand &operand,
                           const Context &context)
{
    if (field.kind == Kind::Key) {
        const auto mine = keyOf(value);
        const auto theirs = keyParts(operand.text);
        // Keys of different projects have no order, so ABC-5 is neither below nor above XYZ-1.
        if (!mine || !theirs || mine->project != theirs->project)
            return std::nullopt;
        return compareKeys(*mine, *theirs);
    }
    const auto bound = operandNumber(field.kind, operand, context);
    if (!value.number || !bound)
        return std::nullopt;
    return threeWay(comparable(field.kind, *value.number, context.now), *bound);
}

bool holds(const Clause &clause, const Subject &issue, const Context &context)
{
    const FieldValue value = issue.value(clause.field);
    const auto anyEqual = [&] {
        // The operands are alternatives: one match is enough for `in`, and for `not in` one match
        // rules the issue out.
        return std::any_of(clause.operands.begin(), clause.operands.end(),
                           [&](const Operand &operand) { return equals(clause.field, value, operand, context); });
    };
    const auto compared = [&](auto satisfied) {
        if (value.isEmpty() || clause.operands.empty())
            return false;
        const auto sign = ordered(clause.field, value, clause.operands.front(), context);
        // No order means false for all four comparisons, so `key < ABC-5` and `key >= ABC-5` both
        // leave out XYZ-1.
        return sign && satisfied(*sign);
    };
    switch (clause.op) {
    case Operator::Is: return value.isEmpty();
    case Operator::IsNot: return !value.isEmpty();
    case Operator::Equals:
    case Operator::In:
    case Operator::Like: return anyEqual();
    // As in Jira, a negation never matches an issue whose field is empty.
    case Operator::NotEquals:
    case Operator::NotIn:
    case Operator::NotLike: return !value.isEmpty() && !anyEqual();
    case Operator::Less: return compared([](int sign) { return sign < 0; });
    case Operator::Greater: return compared([](int sign) { return sign > 0; });
    case Operator::LessOrEqual: return compared([](int sign) { return sign <= 0; });
    case Operator::GreaterOrEqual: return compared([](int sign) { return sign >= 0; });
    }
    return false;
}

bool evaluate(const Node &node, const Subject &issue, const Context &context)
{
    const auto child = [&](const Node &each) { return evaluate(each, issue, context); };
    switch (node.type) {
    case Node::Type::And: return std::all_of(node.children.begin(), node.children.end(), child);
    case Node::Type::Or: return std::any_of(node.children.begin(), node.children.end(), child);
    // Needs one child. This is plain negation, unlike `!=`: for an issue with an empty field, `not
    // (f = x)` is true while `f != x` is false.
    case Node::Type::Not: return !evaluate(node.children.front(), issue, context);
    case Node::Type::Clause: return holds(node.clause, issue, context);
    }
    return false;
}

// Empty values sort after every value, as Jira lists issues without a due date last.
int compareForOrder(Kind kind, const FieldValue &a, const FieldValue &b)
{
    // false sorts below true, so the empty side comes out greater, and two empty values tie and
    // leave the decision to the next key.
    if (a.isEmpty() || b.isEmpty())
        return threeWay(a.isEmpty(), b.isEmpty());
    if (kind == Kind::Key) {
        const auto keyA = keyOf(a);
        const auto keyB = keyOf(b);
        // If either side has no readable key, the comparison falls through to the number, name and
        // text steps below.
        if (keyA && keyB)
            return compareKeys(*keyA, *keyB);
    }
    if (a.number && b.number)
        return threeWay(*a.number, *b.number);
    const int byName = QString::compare(firstName(a), firstName(b), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0 ? -1 : 1;
    const int byText = QString::compare(a.text, b.text, Qt::CaseInsensitive);
    return byText < 0 ? -1 : (byText > 0 ? 1 : 0);
}

} // namespace

struct Query::Impl {
    Ast ast;
};

Query::Query(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// The destructor and the moves are defined here, where Impl is complete, because unique_ptr needs
// the full type to delete it.
Query::~Query() = default;
Query::Query(Query &&) noexcept = default;
Query &Query::operator=(Query &&) noexcept = default;

std::variant<Query, Error> Query::parse(const QString &jql, const Catalog &catalog)
{
    auto parsed = parseQuery(jql, catalog);
    if (auto *error = std::get_if<Error>(&parsed))
        return *error;
    return Query(std::make_unique<Impl>(Impl{std::move(std::get<Ast>(parsed))}));
}

bool Query::matches(const Subject &issue, const Context &context) const
{
    return !m_impl->ast.where || evaluate(*m_impl->ast.where, issue, context);
}

bool Query::before(const Subject &a, const Subject &b, const Context &) const
{
    // The first key that tells the issues apart decides. A descending key reverses the whole
    // result, the place of empty values included.
    for (const OrderKey &key : m_impl->ast.order) {
        const int order = compareForOrder(key.field.kind, a.value(key.field), b.value(key.field));
        if (order != 0)
            return key.descending ? order > 0 : order < 0;
    }
    return false;
}

bool Query::hasOrder() const { return !m_impl->ast.order.empty(); }

} // namespace fake_jira::jql
