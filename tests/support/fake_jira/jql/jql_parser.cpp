/*
 * Turns a query into an Ast by recursive descent, or returns the first error met. `parseWithin`
 * tokenizes the text and runs a Parser over the same tokens twice: once for grammar alone, then
 * again with fields, operators and values checked against the Catalog and the tree filled in. Each
 * grammar method reads from the shared position `m_at`, and returns false once an error is stored
 * in `m_error`, which stops all its callers in turn. A clause on a saved filter is replaced by
 * that filter's own parsed condition, which leads back into `parseWithin`.
 */
#include "support/fake_jira/jql/jql_parser.h"

#include "support/fake_jira/jql/jql_lexer.h"
#include "support/fake_jira/jql/jql_messages.h"

#include <QSet>

namespace fake_jira::jql {

namespace {

using Kind = FieldInfo::Kind;

// Words the grammar itself uses; where a value or field is expected they are a syntax error.
bool isGrammarWord(const Token &token)
{
    // Tested before isReservedWord, which holds these words too, so that `status = and` is
    // answered with "Expecting either a value..." and not with the advice about reserved words.
    // `by`, `asc` and `desc` are absent here and get the reserved-word message.
    return token.isWord("and") || token.isWord("or") || token.isWord("not") || token.isWord("in")
        || token.isWord("is") || token.isWord("order");
}

// Jira keeps these words for itself too; unquoted they cannot name a field or a value.
bool isReservedWord(const Token &token)
{
    // Built once, on the first call. Entries must be lower case, because the lookup lowers the
    // token's text. EMPTY and NULL are not in the list: `operand` gives them a meaning, and
    // `fieldName` turns them away by itself.
    static const QSet<QString> reserved = [] {
        const char *const words[] = {
            "a", "abort", "access", "add", "after", "alias", "all", "alter", "an", "and", "any", "are", "as",
            "asc", "at", "audit", "avg", "be", "before", "begin", "between", "boolean", "break", "but", "by",
            "byte", "catch", "cf", "char", "character", "check", "checkpoint", "collate", "collation", "column",
            "commit", "connect", "continue", "count", "create", "current", "date", "decimal", "declare",
            "decrement", "default", "defaults", "define", "delete", "delimiter", "desc", "difference", "distinct",
            "divide", "do", "double", "drop", "else", "encoding", "end", "equals", "escape", "exclusive",
            "exec", "execute", "exists", "explain", "false", "fetch", "file", "field", "first", "float", "for",
            "from", "function", "go", "goto", "grant", "greater", "group", "having", "identified", "if",
            "immediate", "in", "increment", "index", "initial", "inner", "inout", "input", "insert", "int",
            "integer", "intersect", "intersection", "into", "is", "isempty", "isnull", "it", "join", "last",
            "left", "less", "like", "limit", "lock", "long", "max", "min", "minus", "mode", "modify", "modulo",
            "more", "multiply", "next", "no", "noaudit", "not", "notin", "nowait", "number", "object", "of",
            "on", "option", "or", "order", "outer", "output", "power", "previous", "prior", "privileges",
            "public", "raise", "raw", "remainder", "rename", "resource", "return", "returns", "revoke", "right",
            "row", "rowid", "rownum", "rows", "select", "session", "set", "share", "size", "sqrt", "start",
            "strict", "string", "subtract", "such", "sum", "synonym", "table", "that", "the", "their", "then",
            "there", "these", "they", "this", "to", "trans", "transaction", "trigger", "true", "uid", "union",
            "unique", "update", "user", "validate", "values", "view", "was", "when", "whenever", "where",
            "while", "will", "with"};
        QSet<QString> set;
        for (const char *word : words)
            set.insert(QLatin1String(word));
        return set;
    }();
    // Only unquoted words are tested, so `user` is refused while "user" in quotation marks passes.
    return token.type == Token::Type::Word && reserved.contains(token.text.toLower());
}

// Serves two ends: the name shown in messages, and the text that symbolicOperator matches.
// Changing one of the eight symbols here therefore changes what the parser accepts.
QString spelling(Operator op)
{
    switch (op) {
    case Operator::Equals: return QStringLiteral("=");
    case Operator::NotEquals: return QStringLiteral("!=");
    case Operator::Like: return QStringLiteral("~");
    case Operator::NotLike: return QStringLiteral("!~");
    case Operator::Less: return QStringLiteral("<");
    case Operator::Greater: return QStringLiteral(">");
    case Operator::LessOrEqual: return QStringLiteral("<=");
    case Operator::GreaterOrEqual: return QStringLiteral(">=");
    case Operator::In: return QStringLiteral("in");
    case Operator::NotIn: return QStringLiteral("not in");
    case Operator::Is: return QStringLiteral("is");
    case Operator::IsNot: return QStringLiteral("is not");
    }
    return {};
}

std::optional<Operator> symbolicOperator(const QString &text)
{
    // The four operators made of words are left out, since they arrive as Word tokens and
    // `operatorOf` puts them together.
    for (Operator op : {Operator::Equals, Operator::NotEquals, Operator::Like, Operator::NotLike, Operator::Less,
                        Operator::Greater, Operator::LessOrEqual, Operator::GreaterOrEqual}) {
        if (spelling(op) == text)
            return op;
    }
    return std::nullopt;
}

// The kinds whose values can be compared with <, >, <= and >=.
bool isOrdered(Kind kind)
{
    return kind == Kind::Key || kind == Kind::Number || kind == Kind::Date || kind == Kind::DateTime
        || kind == Kind::Rank;
}

// Text fields and the others split the operators between them: text takes ~ and !~ but neither =
// nor IN, the rest the other way round. IS and IS NOT suit every kind, as a field of any kind may
// be empty; checkClause then limits them to EMPTY.
bool supports(Kind kind, Operator op)
{
    switch (op) {
    case Operator::Is:
    case Operator::IsNot: return true;
    case Operator::Like:
    case Operator::NotLike: return kind == Kind::Text;
    case Operator::Equals:
    case Operator::NotEquals:
    case Operator::In:
    case Operator::NotIn: return kind != Kind::Text;
    case Operator::Less:
    case Operator::Greater:
    case Operator::LessOrEqual:
    case Operator::GreaterOrEqual: return isOrdered(kind);
    }
    return false;
}

// A value as written, before it is checked against its field.
struct RawOperand {
    // Set from syntax alone: a word directly followed by '(' is a Function, an unquoted EMPTY or
    // NULL is Empty, all else is a Value.
    enum class Kind { Value, Empty, Function };
    Kind kind = Kind::Value;
    // Filled for Empty as well, so that a message can quote the word typed.
    Token token;           ///< the value, or the function's name
    QStringList arguments; ///< a function's
};

// Declared ahead because the recursion is mutual: expandFilters calls it, and it creates Parsers.
std::variant<Ast, Error> parseWithin(const QString &query, const Catalog &catalog, const QStringList &expanding);

// Good for one `run`, as position, depth and error are not reset. The grammar methods share a
// contract: on true the construct has been consumed and, when checking, `out` is filled; on false
// `m_error` is set and the contents of `out` mean nothing. The token list must end with an End
// token.
class Parser {
public:
    /// `expanding` are the saved filters whose queries this one is part of.
    Parser(const std::vector<Token> &tokens, const Catalog &catalog, bool check, const QStringList &expanding)
        : m_tokens(tokens), m_catalog(catalog), m_check(check), m_expanding(expanding)
    {
    }

    std::variant<Ast, Error> run()
    {
        Ast ast;
        // A query may be empty or start with ORDER BY; `where` then stays unset, which is how a
        // missing condition is told from a present one.
        if (!peek().isWord("order") && peek().type != Token::Type::End) {
            Node where;
            if (!orClause(where))
                return *m_error;
            ast.where = std::move(where);
        }
        if (peek().isWord("order") && !orderBy(ast.order))
            return *m_error;
        // The condition stops at the first token it cannot use. In `a = 1 b = 2` that is `b`,
        // where only AND, OR, ORDER or the end could follow. After a successful orderBy the end
        // has already been reached.
        if (peek().type != Token::Type::End)
            return syntaxError(messages::expectingAndOr(peek().raw), peek());
        return ast;
    }

private:
    // The index is held at the last token, so looking or moving past the end keeps giving End. An
    // empty list would make `size() - 1` wrap around, hence the need for at least one token.
    const Token &peek(size_t ahead = 0) const { return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)]; }
    // Returns the token just passed. The reference points into the token list, not into the
    // parser, and stays valid as the position moves on.
    const Token &advance() { return m_tokens[std::min(m_at++, m_tokens.size() - 1)]; }
    bool atEnd() const { return peek().type == Token::Type::End; }

    Error syntaxError(const QString &text, const Token &at) const { return messages::syntax(text, at.line, at.column); }

    // Returns false so that a grammar method can store the error and give up in one `return`.
    bool fail(Error error)
    {
        m_error = std::move(error);
        return false;
    }
    bool failAt(const QString &text, const Token &at) { return fail(syntaxError(text, at)); }
    bool failAtEnd(const QString &text) { return fail(messages::atEnd(text)); }
    bool failSemantic(const QString &text) { return fail(messages::semantic(text)); }

    bool isOr() const { return peek().type == Token::Type::Or || peek().isWord("or"); }
    bool isAnd() const { return peek().type == Token::Type::And || peek().isWord("and"); }
    bool isNot() const { return peek().type == Token::Type::Not || peek().isWord("not"); }

    // Reads one or more operands of a binary operator into a single flat node: `a = 1 and b = 2
    // and c = 3` gives one And with three children, not nested pairs. `out` must come in fresh,
    // since children are appended to it.
    bool joined(Node &out, Node::Type type, bool (Parser::*operand)(Node &), bool (Parser::*separator)() const)
    {
        Node first;
        if (!(this->*operand)(first))
            return false;
        // A lone operand is passed up without a wrapper, so a plain clause does not end up inside
        // an Or holding an And.
        if (!(this->*separator)()) {
            out = std::move(first);
            return true;
        }
        out.type = type;
        out.children.push_back(std::move(first));
        while ((this->*separator)()) {
            advance();
            Node next;
            if (!(this->*operand)(next))
                return false;
            out.children.push_back(std::move(next));
        }
        return true;
    }

    // Precedence follows from who calls whom: OR joins AND groups, AND joins NOT clauses. `a = 1
    // or b = 2 and c = 3` becomes Or(a, And(b, c)).
    bool orClause(Node &out) { return joined(out, Node::Type::Or, &Parser::andClause, &Parser::isOr); }
    bool andClause(Node &out) { return joined(out, Node::Type::And, &Parser::notClause, &Parser::isAnd); }

    // Bounds the recursion on NOT and parentheses, so no text can exhaust the stack.
    bool deeper(const Token &at)
    {
        constexpr int kMostNesting = 100;
        // One counter serves NOT and parentheses together: a hundred open levels pass, the next
        // one fails at its own token. A caller must lower `m_depth` again when its inner part is
        // read, so that only nesting counts and not the number of groups side by side. On failure
        // the count no longer matters, as parsing ends.
        return ++m_depth <= kMostNesting || failAt(messages::nestedTooDeeply(), at);
    }

    // NOT takes only the clause right after it: `not a = 1 and b = 2` is And(Not(a), b). Calling
    // itself lets `not not a = 1` through as two nested Nots.
    bool notClause(Node &out)
    {
        if (!isNot())
            return primary(out);
        if (!deeper(advance()))
            return false;
        Node inner;
        const bool read = notClause(inner);
        --m_depth;
        if (!read)
            return false;
        out.type = Node::Type::Not;
        out.children.push_back(std::move(inner));
        return true;
    }

    bool primary(Node &out)
    {
        if (peek().type != Token::Type::LeftParen)
            return terminal(out);
        if (!deeper(advance()))
            return false;
        // Parentheses leave no node of their own; the inner condition goes straight into `out`,
        // and the grouping shows only in the tree's shape.
        const bool read = orClause(out);
        --m_depth;
        if (!read)
            return false;
        if (atEnd())
            return failAtEnd(messages::expectingRightParenAtEnd());
        if (peek().type != Token::Type::RightParen)
            return failAt(messages::expectingRightParen(peek().raw), peek());
        advance();
        return true;
    }

    // A field as written: a word, a quoted name or cf[n].
    bool fieldName(Token &out)
    {
        const Token &token = peek();
        if (token.type == Token::Type::End)
            return failAtEnd(messages::expectingFieldAtEnd());
        const bool name = token.type == Token::Type::Word || token.type == Token::Type::String
            || token.type == Token::Type::FieldRef;
        // EMPTY and NULL need naming here because neither word list holds them.
        if (!name || isGrammarWord(token) || token.isWord("empty") || token.isWord("null"))
            return failAt(messages::expectingField(token.raw), token);
        if (isReservedWord(token))
            return failAt(messages::reservedWord(token.raw), token);
        out = advance();
        return true;
    }

    // Looks up the resolved text, not the raw spelling. An empty result means the error is already
    // stored, so callers just return false.
    std::optional<FieldInfo> resolveField(const Token &name)
    {
        auto field = m_catalog.field(name.text);
        if (!field)
            failSemantic(messages::unknownField(name.text));
        return field;
    }

    bool operatorOf(Operator &out)
    {
        const Token &token = peek();
        if (token.type == Token::Type::End)
            return failAtEnd(messages::expectingOperatorAtEnd());
        if (token.type == Token::Type::Operator) {
            // Dereferenced without a test: this relies on the lexer giving Operator tokens only
            // the eight spellings that symbolicOperator knows. A new symbol has to be added in
            // both places.
            out = *symbolicOperator(advance().text);
            return true;
        }
        if (token.isWord("in")) {
            advance();
            out = Operator::In;
            return true;
        }
        if (token.isWord("is")) {
            advance();
            out = Operator::Is;
            // The NOT belongs to the operator here, so it must be taken before `operands` looks
            // for a value; there it would be a syntax error.
            if (peek().isWord("not")) {
                advance();
                out = Operator::IsNot;
            }
            return true;
        }
        // Two tokens are needed to decide, so nothing is consumed until both match.
        if (token.isWord("not") && peek(1).isWord("in")) {
            m_at += 2;
            out = Operator::NotIn;
            return true;
        }
        // A NOT without IN is blamed on what follows it: for `a not b` the message names `b`, not
        // `not`.
        if (token.isWord("not"))
            return peek(1).type == Token::Type::End ? failAtEnd(messages::expectingOperatorAtEnd())
                                                    : failAt(messages::expectingOperator(peek(1).raw), peek(1));
        return failAt(messages::expectingOperator(token.raw), token);
    }

    bool terminal(Node &out)
    {
        Token name;
        Operator op = Operator::Equals;
        std::vector<RawOperand> raw;
        // The short circuit keeps the reading order: field, operator, operands, each starting
        // where the one before stopped.
        if (!fieldName(name) || !operatorOf(op) || !operands(op, raw))
            return false;
        // The grammar pass ends here without touching the catalog. The node stays blank, which is
        // harmless because the tree of that pass is thrown away.
        if (!m_check)
            return true;
        auto field = resolveField(name);
        if (!field)
            return false;
        // Filters branch off before checkClause, so a Filter clause never appears in the tree.
        if (field->kind == Kind::Filter)
            return expandFilters(out, name.text, op, raw);
        out.type = Node::Type::Clause;
        out.clause.field = *field;
        out.clause.op = op;
        return checkClause(out.clause, name.text, raw);
    }

    // A single value, EMPTY, a function, or after IN a parenthesised list of those.
    bool operands(Operator op, std::vector<RawOperand> &out)
    {
        const bool list = op == Operator::In || op == Operator::NotIn;
        // IN also accepts a single operand without parentheses. With other operators a '(' goes on
        // to `operand`, which refuses it, so `a = (b, c)` is a syntax error.
        if (!list || peek().type != Token::Type::LeftParen) {
            out.emplace_back();
            return operand(out.back());
        }
        advance();
        while (true) {
            // Each round must find an operand, so both `in ()` and a trailing comma, as in `in (a,
            // )`, fail at the ')'.
            out.emplace_back();
            if (!operand(out.back()))
                return false;
            const Token &next = advance();
            if (next.type == Token::Type::RightParen)
                return true;
            if (next.type == Token::Type::End)
                return failAtEnd(messages::expectingListSeparatorAtEnd());
            if (next.type != Token::Type::Comma)
                return failAt(messages::expectingListSeparator(next.raw), next);
        }
    }

    bool operand(RawOperand &out)
    {
        const Token &token = peek();
        if (token.type == Token::Type::End)
            return failAtEnd(messages::expectingValueAtEnd());
        // Quoted text is settled first and stays a plain value, even if it spells EMPTY, AND or a
        // reserved word.
        if (token.type == Token::Type::String) {
            out.token = advance();
            return true;
        }
        if (token.type != Token::Type::Word || isGrammarWord(token))
            return failAt(messages::expectingValue(token.raw), token);
        if (token.isWord("empty") || token.isWord("null")) {
            out.kind = RawOperand::Kind::Empty;
            out.token = advance();
            return true;
        }
        if (isReservedWord(token))
            return failAt(messages::reservedWord(token.raw), token);
        out.token = advance();
        // Whether the function exists is left to checkFunction; here the '(' alone decides.
        if (peek().type == Token::Type::LeftParen) {
            out.kind = RawOperand::Kind::Function;
            return arguments(out.arguments);
        }
        return true;
    }

    bool arguments(QStringList &out)
    {
        // Steps over the '(' that `operand` has only looked at.
        advance();
        if (peek().type == Token::Type::RightParen) {
            advance();
            return true;
        }
        while (true) {
            const Token &argument = advance();
            if (argument.type == Token::Type::End)
                return failAtEnd(messages::expectingValueAtEnd());
            // Looser than `operand`: reserved and grammar words pass as arguments. Calls do not
            // nest, as in `f(g())` the second '(' stands where a comma or ')' is due.
            if (argument.type != Token::Type::Word && argument.type != Token::Type::String)
                return failAt(messages::expectingValue(argument.raw), argument);
            // Only the text is kept, so a quoted argument can no longer be told from a bare one.
            out << argument.text;
            const Token &next = advance();
            if (next.type == Token::Type::RightParen)
                return true;
            if (next.type == Token::Type::End)
                return failAtEnd(messages::expectingListSeparatorAtEnd());
            if (next.type != Token::Type::Comma)
                return failAt(messages::expectingListSeparator(next.raw), next);
        }
    }

    // `filter = A` stands for A's query, `filter in (A, B)` for either, the negations for neither;
    // a filter's own order does not apply.
    bool expandFilters(Node &out, const QString &typed, Operator op, const std::vector<RawOperand> &raw)
    {
        const bool negated = op == Operator::NotEquals || op == Operator::NotIn;
        // A filter can only be chosen or excluded, so IS, ~ and the ordering operators are refused
        // here; checkClause never sees this clause.
        if (!negated && op != Operator::Equals && op != Operator::In)
            return failSemantic(messages::unsupportedOperator(spelling(op), typed));
        Node any;
        any.type = Node::Type::Or;
        for (const RawOperand &operand : raw) {
            // EMPTY and function calls name no saved filter. They take the same path as an unknown
            // name, and the message quotes the word typed.
            const auto saved = operand.kind == RawOperand::Kind::Value ? m_catalog.savedFilter(operand.token.text)
                                                                       : std::nullopt;
            if (!saved)
                return failSemantic(messages::unknownValue(operand.token.text, typed));
            // Compared by id, so a loop is found however the filter was written. If A asks for B
            // and B for A, `filter = A` parses A with [A], then B with [A, B], and meets A again.
            if (m_expanding.contains(saved->id))
                return failSemantic(messages::filterRefersToItself(operand.token.text));
            // The list is extended for this branch only. `filter in (A, B)` may thus reach the
            // same third filter through both; only a filter inside itself is refused.
            auto inner = parseWithin(saved->jql, m_catalog, m_expanding + QStringList{saved->id});
            // Passed on unchanged, so a place named in it counts within the saved query's text.
            if (auto *error = std::get_if<Error>(&inner))
                return fail(std::move(*error));
            auto &where = std::get<Ast>(inner).where;
            // A filter without a condition finds every issue: an empty AND holds.
            any.children.push_back(where ? std::move(*where) : Node{Node::Type::And, {}, {}});
        }
        // A single filter still comes wrapped, as Or(A). Negation goes around the whole group:
        // `filter not in (A, B)` is Not(Or(A, B)).
        if (!negated) {
            out = std::move(any);
            return true;
        }
        out.type = Node::Type::Not;
        out.children.push_back(std::move(any));
        return true;
    }

    bool checkClause(Clause &clause, const QString &typed, const std::vector<RawOperand> &raw)
    {
        const Kind kind = clause.field.kind;
        // The operator is judged before the values, so an unsuitable operator is reported even if
        // a value is wrong too.
        if (!supports(kind, clause.op))
            return failSemantic(messages::unsupportedOperator(spelling(clause.op), typed));
        const bool emptyOnly = clause.op == Operator::Is || clause.op == Operator::IsNot;
        for (const RawOperand &operand : raw) {
            // Holds for IS and IS NOT only; the converse is free, and EMPTY may also follow =, or
            // stand in an IN list beside values.
            if (emptyOnly && operand.kind != RawOperand::Kind::Empty)
                return failSemantic(messages::onlyEmpty(spelling(clause.op), typed));
            if (!checkOperand(clause, typed, operand))
                return false;
        }
        return true;
    }

    bool checkOperand(Clause &clause, const QString &typed, const RawOperand &raw)
    {
        Operand operand;
        // Handled before the kinds are told apart, so EMPTY needs no valid number, date or known
        // value.
        if (raw.kind == RawOperand::Kind::Empty) {
            operand.kind = Operand::Kind::Empty;
            clause.operands.push_back(operand);
            return true;
        }
        if (raw.kind == RawOperand::Kind::Function)
            return checkFunction(clause, typed, raw);
        operand.text = raw.token.text;
        // Jira's name for an empty resolution.
        if (clause.field.id == QLatin1String("resolution")
            && operand.text.compare(QLatin1String("Unresolved"), Qt::CaseInsensitive) == 0) {
            operand.kind = Operand::Kind::Empty;
            clause.operands.push_back(operand);
            return true;
        }
        switch (clause.field.kind) {
        case Kind::Text:
            // Checked on the text as typed by the user, before it is split into words.
            if (startsWithWildcard(operand.text))
                return failSemantic(messages::leadingWildcard(operand.text, typed));
            operand.words = TextQuery::parse(operand.text);
            break;
        case Kind::Number:
        case Kind::Rank: {
            bool ok = false;
            // The whole text has to be a number: 12 and 1e3 pass, 12x does not.
            operand.number = operand.text.toDouble(&ok);
            if (!ok)
                return failSemantic(messages::invalidValue(operand.text, typed));
            break;
        }
        case Kind::Date:
        case Kind::DateTime: {
            auto date = parseDate(operand.text);
            if (!date)
                return failSemantic(messages::invalidDate(operand.text, typed));
            // Both date kinds store the parsed value under the same operand kind, as date
            // functions do.
            operand.kind = Operand::Kind::Date;
            operand.date = *date;
            break;
        }
        case Kind::Key:
            // Asks the same question as the kinds below; only the message differs, speaking of an
            // issue key.
            if (!m_catalog.knowsValue(clause.field, operand.text))
                return failSemantic(messages::unknownIssue(operand.text, typed));
            break;
        case Kind::User:
        case Kind::Option:
        case Kind::Project:
        case Kind::Sprint:
            if (!m_catalog.knowsValue(clause.field, operand.text))
                return failSemantic(messages::unknownValue(operand.text, typed));
            break;
        // An unused label is no error, so labels are taken unchecked. Filter is listed to complete
        // the switch, as `terminal` has sent such clauses elsewhere.
        case Kind::Labels:
        case Kind::Filter: break;
        }
        clause.operands.push_back(operand);
        return true;
    }

    bool checkArgumentCount(const RawOperand &raw, int most)
    {
        // Only an upper limit: too few arguments are left to the function itself. `currentUser(x)`
        // gives "expected at most '0' arguments but got '1'".
        if (raw.arguments.size() <= most)
            return true;
        return failSemantic(messages::functionArguments(raw.token.text, most, int(raw.arguments.size())));
    }

    // Adds the operands a function stands for. The branches with built-in names test the field's
    // kind before the argument count, so a function on the wrong field is reported as such
    // whatever its arguments.
    bool checkFunction(Clause &clause, const QString &typed, const RawOperand &raw)
    {
        const QString &name = raw.token.text;
        const Kind kind = clause.field.kind;
        const auto is = [&](const char *function) { return name.compare(QLatin1String(function), Qt::CaseInsensitive) == 0; };
        Operand operand;
        if (is("currentUser")) {
            if (kind != Kind::User)
                return failSemantic(messages::unsupportedFunction(name, typed));
            // Recorded as a marker without a user's name, so this tree does not say who the user
            // is.
            operand.kind = Operand::Kind::CurrentUser;
            clause.operands.push_back(operand);
            // The operand is already in the clause if this fails, which does no harm: an error
            // discards the whole tree.
            return checkArgumentCount(raw, 0);
        }
        if (is("issueHistory")) {
            if (kind != Kind::Key)
                return failSemantic(messages::unsupportedFunction(name, typed));
            // A marker again; no issue keys are looked up here.
            operand.kind = Operand::Kind::IssueHistory;
            clause.operands.push_back(operand);
            return checkArgumentCount(raw, 0);
        }
        if (is("openSprints") || is("futureSprints") || is("closedSprints")) {
            if (kind != Kind::Sprint)
                return failSemantic(messages::unsupportedFunction(name, typed));
            const QStringList ids = is("openSprints") ? m_catalog.openSprints()
                : is("futureSprints")                 ? m_catalog.futureSprints()
                                                      : m_catalog.closedSprints();
            // One operand for each sprint, whatever the operator. `sprint = openSprints()` with
            // two open sprints yields two operands, and with none an empty list, so readers of a
            // Clause must not count on exactly one.
            for (const QString &id : ids) {
                operand.text = id;
                clause.operands.push_back(operand);
            }
            return checkArgumentCount(raw, 0);
        }
        if (isDateFunction(name)) {
            if (kind != Kind::Date && kind != Kind::DateTime)
                return failSemantic(messages::unsupportedFunction(name, typed));
            if (!checkArgumentCount(raw, is("now") ? 0 : 1))
                return false;
            // The count was checked first, so at most one argument arrives here, and none for
            // now().
            auto date = dateFunction(name, raw.arguments);
            // The message quotes the arguments, not the function's name.
            if (!date)
                return failSemantic(messages::invalidDate(raw.arguments.join(QLatin1Char(',')), typed));
            operand.kind = Operand::Kind::Date;
            operand.date = *date;
            clause.operands.push_back(operand);
            return true;
        }
        // The last resort for names not handled above. No result means that the catalog does not
        // know the function, while an empty list is a valid answer and leaves the clause without
        // operands from it.
        const auto values = m_catalog.functionValues(name, raw.arguments, clause.field);
        if (!values)
            return failSemantic(messages::unknownFunction(name));
        for (const QString &value : *values) {
            operand.text = value;
            clause.operands.push_back(operand);
        }
        return true;
    }

    bool orderBy(std::vector<OrderKey> &out)
    {
        advance();
        if (atEnd())
            return failAtEnd(messages::expectingByAtEnd());
        if (!peek().isWord("by"))
            return failAt(messages::expectingBy(peek().raw), peek());
        advance();
        while (true) {
            Token name;
            if (!fieldName(name))
                return false;
            OrderKey key;
            // Remembered because it decides which message fits a stray token after the field.
            const bool directed = peek().isWord("asc") || peek().isWord("desc");
            if (directed)
                key.descending = advance().isWord("desc");
            // The grammar pass leaves `out` empty; keys are added in the order written.
            if (m_check) {
                auto field = resolveField(name);
                if (!field)
                    return false;
                if (!field->orderable)
                    return failSemantic(messages::notSortable(name.text));
                key.field = *field;
                out.push_back(key);
            }
            // The only successful way out, so nothing may follow the last key.
            if (atEnd())
                return true;
            if (peek().type != Token::Type::Comma)
                return failAt(directed ? messages::expectingOrderSeparator(peek().raw)
                                       : messages::expectingDirection(peek().raw),
                              peek());
            advance();
        }
    }

    // Held by reference, as is the catalog; both must outlive the parser.
    const std::vector<Token> &m_tokens;
    const Catalog &m_catalog;
    const bool m_check;
    // A copy of the filter ids on the path to this query, outermost first; empty for the query the
    // user typed.
    const QStringList m_expanding;
    size_t m_at = 0;
    int m_depth = 0;
    std::optional<Error> m_error;
};

std::variant<Ast, Error> parseWithin(const QString &query, const Catalog &catalog, const QStringList &expanding)
{
    auto tokens = tokenize(query);
    if (auto *error = std::get_if<Error>(&tokens))
        return *error;
    // Refers into `tokens`, which therefore has to live through both passes.
    const auto &list = std::get<std::vector<Token>>(tokens);
    // Going through the grammar first makes any syntax error win over a semantic one. `nosuch = 1
    // and (` reports the missing field name at the end, although the unknown field stands earlier.
    auto syntaxOnly = Parser(list, catalog, false, expanding).run();
    if (std::holds_alternative<Error>(syntaxOnly))
        return syntaxOnly;
    return Parser(list, catalog, true, expanding).run();
}

} // namespace

std::variant<Ast, Error> parseQuery(const QString &query, const Catalog &catalog)
{
    // The outermost query is no saved filter itself, so the list of filters being expanded starts
    // empty.
    return parseWithin(query, catalog, {});
}

} // namespace fake_jira::jql
