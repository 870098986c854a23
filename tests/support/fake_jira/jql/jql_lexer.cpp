/*
 * Splits a query into tokens in one pass, stopping at the first error. The run loop skips space,
 * notes where a token starts and lets `next` choose by the first character between punctuation,
 * operators, quoted strings and words. All the readers share one cursor, and whichever passes a
 * newline must also move the line number and line start, since error columns are counted from
 * them. The list ends with a token that has no raw text and marks where the query stops.
 */
#include "support/fake_jira/jql/jql_lexer.h"

#include "support/fake_jira/jql/jql_messages.h"

#include <algorithm>

namespace fake_jira::jql {

bool Token::isWord(const char *keyword) const
{
    // A quoted "and" is a String token, so quoting a keyword turns it into an ordinary value.
    return type == Type::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

namespace {

// Characters Jira keeps for itself: they end an unquoted word or must be quoted.
bool isDelimiter(QChar c)
{
    return c.isSpace() || QStringView(u"()=,!<>~\"'&|").contains(c);
}

bool isReservedCharacter(QChar c) { return QStringView(u"{}*%?+^$#@[];").contains(c); }

class Lexer {
public:
    explicit Lexer(const QString &query) : m_query(query) {}

    std::variant<std::vector<Token>, Error> run()
    {
        std::vector<Token> tokens;
        while (true) {
            skipSpace();
            // Taken after the space is skipped, so that line, column and `raw` begin at the
            // token's first character.
            Token token = startToken();
            if (m_at >= m_query.size()) {
                tokens.push_back(token);
                return tokens;
            }
            if (auto error = next(token))
                return *error;
            // `raw` is the source as typed, quotes and escapes included, while `text` holds the
            // decoded content.
            token.raw = m_query.mid(m_start, m_at - m_start);
            tokens.push_back(std::move(token));
        }
    }

private:
    using Result = std::optional<Error>;

    void skipSpace()
    {
        while (m_at < m_query.size() && m_query[m_at].isSpace()) {
            if (m_query[m_at] == QLatin1Char('\n')) {
                ++m_line;
                m_lineStart = m_at + 1;
            }
            ++m_at;
        }
    }

    // Columns count from 1 and hold only for an index on the current line. In "a\nb = 1" with a
    // real newline, the second line starts at index 2, so the "=" at index 4 is in column 3.
    int columnOf(qsizetype index) const { return int(index - m_lineStart + 1); }

    Token startToken()
    {
        m_start = m_at;
        Token token;
        token.line = m_line;
        token.column = columnOf(m_at);
        return token;
    }

    Error errorAt(const QString &text, qsizetype index) const { return messages::syntax(text, m_line, columnOf(index)); }

    // Consumes the next character only if it is `c`; at the end of the query it returns false.
    bool take(char16_t c)
    {
        if (m_at < m_query.size() && m_query[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    Result next(Token &token)
    {
        // Reads without a bounds check, so the caller must have made sure that a character is
        // left, as `run` does.
        const QChar c = m_query[m_at++];
        switch (c.unicode()) {
        case u'(': token.type = Token::Type::LeftParen; return {};
        case u')': token.type = Token::Type::RightParen; return {};
        case u',': token.type = Token::Type::Comma; return {};
        // The second character is optional: "&" and "&&" both give one And token, as "|" and "||"
        // give one Or.
        case u'&': take(u'&'); token.type = Token::Type::And; return {};
        case u'|': take(u'|'); token.type = Token::Type::Or; return {};
        case u'=':
        case u'~': return operatorToken(token, QString(c));
        case u'!':
            // The two-character operators are tried first; a "!" followed by anything else is a
            // negation.
            if (take(u'='))
                return operatorToken(token, QStringLiteral("!="));
            if (take(u'~'))
                return operatorToken(token, QStringLiteral("!~"));
            token.type = Token::Type::Not;
            return {};
        case u'<':
        case u'>': return operatorToken(token, take(u'=') ? QString(c) + QLatin1Char('=') : QString(c));
        case u'"':
        case u'\'': return quoted(token, c);
        // The character is given back because `word` must judge it itself: it may be reserved or
        // begin an escape. Each delimiter is handled above or skipped as space, so `word` always
        // consumes something or fails, and `run` cannot stall.
        default: --m_at; return word(token);
        }
    }

    Result operatorToken(Token &token, const QString &spelling)
    {
        token.type = Token::Type::Operator;
        token.text = spelling;
        return {};
    }

    // Reads the escape sequence whose backslash is at m_at - 1 onto `out`.
    Result escape(QString &out)
    {
        // Errors point at the backslash, not at the character after it.
        const qsizetype backslash = m_at - 1;
        if (m_at >= m_query.size())
            return errorAt(messages::illegalEscape(QStringLiteral("\\")), backslash);
        const QChar c = m_query[m_at++];
        switch (c.unicode()) {
        case u'\'': case u'"': case u'\\': case u' ': out += c; return {};
        case u't': out += QLatin1Char('\t'); return {};
        case u'n': out += QLatin1Char('\n'); return {};
        case u'r': out += QLatin1Char('\r'); return {};
        case u'u': {
            const QString hex = m_query.mid(m_at, 4);
            // Near the end of the query `mid` returns fewer than four characters, hence the size
            // check.
            const bool ok = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar h) {
                return h.isDigit() || QStringView(u"abcdefABCDEF").contains(h);
            });
            if (!ok)
                return errorAt(messages::illegalEscape(QStringLiteral("\\u") + hex), backslash);
            m_at += 4;
            out += QChar(char16_t(hex.toUInt(nullptr, 16)));
            return {};
        }
        default: return errorAt(messages::illegalEscape(QStringLiteral("\\") + c), backslash);
        }
    }

    Result quoted(Token &token, QChar quote)
    {
        token.type = Token::Type::String;
        const qsizetype opening = m_at - 1;
        // A string may span lines, and by its end m_line and m_lineStart have moved on. The
        // opening position is saved so that an unfinished string is reported where it began.
        const int openingLine = m_line;
        const int openingColumn = columnOf(opening);
        while (m_at < m_query.size()) {
            const QChar c = m_query[m_at++];
            // Only the quote that opened the string closes it, so "it's" in double quotes needs no
            // escape.
            if (c == quote)
                return {};
            if (c == QLatin1Char('\\')) {
                if (auto error = escape(token.text))
                    return error;
                // Skips the rest of the loop, so an escaped quote is added to the text without
                // closing the string.
                continue;
            }
            if (c == QLatin1Char('\n')) {
                ++m_line;
                // m_at is already past the newline here, so it is the start of the next line;
                // skipSpace, which has not advanced yet, adds one.
                m_lineStart = m_at;
            }
            token.text += c;
        }
        return messages::syntax(messages::unfinishedString(m_query.mid(opening + 1)), openingLine, openingColumn);
    }

    Result word(Token &token)
    {
        token.type = Token::Type::Word;
        while (m_at < m_query.size() && !isDelimiter(m_query[m_at])) {
            const QChar c = m_query[m_at];
            // Must come before the reserved check, which would refuse the bracket. Only a word
            // that is exactly "cf" so far qualifies, in either case, so "xcf[1]" is still an
            // error.
            if (c == QLatin1Char('[') && token.text.compare(QLatin1String("cf"), Qt::CaseInsensitive) == 0)
                return fieldReference(token);
            if (isReservedCharacter(c))
                return errorAt(messages::reservedCharacter(c), m_at);
            // The cursor moves only after the reserved check, so that error names the right
            // column, and before `escape`, which expects the backslash just behind it.
            ++m_at;
            if (c == QLatin1Char('\\')) {
                if (auto error = escape(token.text))
                    return error;
                continue;
            }
            token.text += c;
        }
        return {};
    }

    // cf[10010]: the only place a bracket may stand unquoted.
    Result fieldReference(Token &token)
    {
        const qsizetype bracket = m_at++;
        const qsizetype digits = m_at;
        while (m_at < m_query.size() && m_query[m_at].isDigit())
            ++m_at;
        // Missing digits and a missing "]" are both reported at the opening bracket, so "cf[]" and
        // "cf[12x]" give the same message.
        if (m_at == digits || !take(u']'))
            return errorAt(messages::reservedCharacter(QLatin1Char('[')), bracket);
        token.type = Token::Type::FieldRef;
        // The cursor is past the "]", hence the 1 taken off: with "cf[10010]" at index 0, digits
        // is 3 and m_at is 9, which leaves 5 characters. The prefix is written anew, so
        // "CF[10010]" gives the same text.
        token.text = QStringLiteral("cf[") + m_query.mid(digits, m_at - 1 - digits) + QLatin1Char(']');
        return {};
    }

    // Held by reference, so the query must outlive the Lexer; `tokenize` uses one only within a
    // single expression.
    const QString &m_query;
    qsizetype m_at = 0;
    qsizetype m_start = 0;
    qsizetype m_lineStart = 0;
    int m_line = 1;
};

} // namespace

std::variant<std::vector<Token>, Error> tokenize(const QString &query) { return Lexer(query).run(); }

} // namespace fake_jira::jql
