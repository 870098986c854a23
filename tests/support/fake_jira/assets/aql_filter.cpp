/*
 * Turns a query text into a predicate on store objects in two steps: the text is cut into tokens,
 * then a recursive descent parser combines small closures into one. Nothing is looked up in the
 * store while parsing; that happens when the predicate runs, so the store must outlive it. Every
 * syntax error is thrown as std::invalid_argument, from either step, and becomes an empty result
 * at the single entry point.
 */
#include "support/fake_jira/assets/aql_filter.h"

#include <stdexcept>

namespace fake_jira {

namespace {

// Word is bare and Text was quoted. The parser accepts keywords only as Word, so a quoted "AND"
// stays a plain value.
struct AqlToken
{
    enum Kind { Word, Text, Symbol, End } kind = End;
    QString value;
};

QList<AqlToken> aqlTokens(const QString &query)
{
    QList<AqlToken> out;
    qsizetype i = 0;
    while (i < query.size()) {
        const QChar c = query.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'"') {
            QString text;
            ++i;
            while (i < query.size() && query.at(i) != u'"') {
                // A backslash is dropped and the character after it is taken as it is, so an
                // escaped quote does not end the text.
                if (query.at(i) == u'\\' && i + 1 < query.size())
                    ++i;
                text += query.at(i++);
            }
            if (i >= query.size())
                throw std::invalid_argument("an open quote");
            ++i;
            out.append({AqlToken::Text, text});
        } else if (c == u'!' && i + 1 < query.size() && query.at(i + 1) == u'=') {
            out.append({AqlToken::Symbol, QStringLiteral("!=")});
            i += 2;
        } else if (c == u'(' || c == u')' || c == u',' || c == u'=') {
            out.append({AqlToken::Symbol, QString(c)});
            ++i;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') {
            // Dashes and dots belong to a word, so a key such as ITSM-12 is one token and needs no
            // quotes.
            QString word;
            while (i < query.size() && (query.at(i).isLetterOrNumber() || query.at(i) == u'_' ||
                                        query.at(i) == u'-' || query.at(i) == u'.'))
                word += query.at(i++);
            out.append({AqlToken::Word, word});
        } else {
            throw std::invalid_argument("an unknown sign");
        }
    }
    // The closing End token lets the parser look at the current token without checking for the end
    // of the list.
    out.append(AqlToken{AqlToken::End, QString()});
    return out;
}

// One method per level of precedence: OR calls AND, which calls factor. "a OR b AND c" therefore
// reads as a OR (b AND c), and brackets start again at OR.
class AqlParser
{
public:
    AqlParser(const QString &query, const AssetStore &store)
        : m_tokens(aqlTokens(query))
        , m_store(store)
    {
    }

    AqlFilter::Predicate all()
    {
        AqlFilter::Predicate predicate = orExpression();
        // The whole query must be used up: "Key = A B" parses up to A, and the leftover B makes it
        // invalid.
        if (peek().kind != AqlToken::End)
            throw std::invalid_argument("text after the query");
        return predicate;
    }

private:
    const AqlToken &peek() const { return m_tokens.at(m_at); }
    AqlToken take() { return m_tokens.at(m_at++); }
    bool keyword(const char *word)
    {
        // The position moves only on a match, so a caller can try one keyword after another on the
        // same token.
        if (peek().kind == AqlToken::Word && peek().value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool symbol(const char *sign)
    {
        if (peek().kind == AqlToken::Symbol && peek().value == QLatin1String(sign)) {
            ++m_at;
            return true;
        }
        return false;
    }
    void expect(const char *sign)
    {
        if (!symbol(sign))
            throw std::invalid_argument("a missing sign");
    }
    QString value()
    {
        // Reading a value at the end takes the End token and throws, so the position past the list
        // is never used.
        const AqlToken token = take();
        if (token.kind != AqlToken::Word && token.kind != AqlToken::Text)
            throw std::invalid_argument("a missing value");
        return token.value;
    }

    AqlFilter::Predicate orExpression()
    {
        AqlFilter::Predicate left = andExpression();
        while (keyword("OR")) {
            AqlFilter::Predicate right = andExpression();
            // The closure copies the predicate built so far before the variable is replaced.
            // Capturing it by reference would make it call itself.
            left = [left, right](const StoreObject &o) { return left(o) || right(o); };
        }
        return left;
    }

    AqlFilter::Predicate andExpression()
    {
        AqlFilter::Predicate left = factor();
        while (keyword("AND")) {
            AqlFilter::Predicate right = factor();
            left = [left, right](const StoreObject &o) { return left(o) && right(o); };
        }
        return left;
    }

    AqlFilter::Predicate factor()
    {
        if (symbol("(")) {
            AqlFilter::Predicate inner = orExpression();
            expect(")");
            return inner;
        }
        // The bare word "object" always opens a HAVING clause here. Whole words are compared, so
        // objectType and objectTypeId still reach condition().
        if (keyword("object")) {
            if (!keyword("HAVING") || !keyword("outR"))
                throw std::invalid_argument("only outR follows HAVING");
            expect("(");
            AqlFilter::Predicate inner = orExpression();
            expect(")");
            // The store's address is captured, not the parser, which is a temporary in parse() and
            // gone when the predicate runs.
            const AssetStore *store = &m_store;
            return [inner, store](const StoreObject &o) {
                for (const QString &key : o.references) {
                    const StoreObject *referenced = store->findByKey(key);
                    // One referenced object that meets the condition is enough; keys the store
                    // does not know are passed over.
                    if (referenced && inner(*referenced))
                        return true;
                }
                return false;
            };
        }
        return condition();
    }

    // The texts of the field on the object.
    std::function<QStringList(const StoreObject &)> field(const QString &name)
    {
        // The built-in names are tried first, so an attribute of the same name cannot be reached.
        const auto is = [&name](const char *known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; };
        if (is("Key"))
            return [](const StoreObject &o) { return QStringList{o.key}; };
        if (is("Name") || is("Label"))
            return [](const StoreObject &o) { return QStringList{o.name}; };
        // Ids are compared as texts like all other fields, so 7 matches "7" but not "07".
        if (is("objectTypeId"))
            return [](const StoreObject &o) { return QStringList{QString::number(o.typeId)}; };
        if (is("objectSchemaId"))
            return [](const StoreObject &o) { return QStringList{QString::number(o.schemaId)}; };
        if (is("objectType")) {
            const AssetStore *store = &m_store;
            return [store](const StoreObject &o) {
                for (const StoreType &type : store->types()) {
                    if (type.id == o.typeId)
                        return QStringList{type.name};
                }
                return QStringList();
            };
        }
        // The name is copied into the closure, as the caller's text is gone by then. An object
        // without the attribute gives no texts.
        return [name](const StoreObject &o) {
            for (auto it = o.values.begin(); it != o.values.end(); ++it) {
                if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                    return it.value();
            }
            return QStringList();
        };
    }

    AqlFilter::Predicate condition()
    {
        const auto of = field(value());
        const auto equalsAny = [](const QStringList &texts, const QStringList &wanted) {
            for (const QString &text : texts) {
                for (const QString &one : wanted) {
                    if (text.compare(one, Qt::CaseInsensitive) == 0)
                        return true;
                }
            }
            return false;
        };
        if (symbol("=")) {
            const QString wanted = value();
            return [of, wanted, equalsAny](const StoreObject &o) { return equalsAny(of(o), {wanted}); };
        }
        if (symbol("!=")) {
            const QString wanted = value();
            // The negation covers all texts of the field: an object holding A and B fails "!= A",
            // and one without the attribute passes.
            return [of, wanted, equalsAny](const StoreObject &o) { return !equalsAny(of(o), {wanted}); };
        }
        if (keyword("like")) {
            const QString part = value();
            return [of, part](const StoreObject &o) {
                for (const QString &text : of(o)) {
                    if (text.contains(part, Qt::CaseInsensitive))
                        return true;
                }
                return false;
            };
        }
        if (keyword("in")) {
            expect("(");
            // The first value is read before any comma is looked for, so empty brackets are an
            // error.
            QStringList wanted{value()};
            while (symbol(","))
                wanted.append(value());
            expect(")");
            return [of, wanted, equalsAny](const StoreObject &o) { return equalsAny(of(o), wanted); };
        }
        throw std::invalid_argument("a missing operator");
    }

    QList<AqlToken> m_tokens;
    qsizetype m_at = 0;
    const AssetStore &m_store;
};

} // namespace

std::optional<AqlFilter::Predicate> AqlFilter::parse(const QString &query, const AssetStore &store)
{
    try {
        return AqlParser(query, store).all();
    } catch (const std::invalid_argument &) {
        // A blank query ends here too, since a condition needs a field name; a caller that allows
        // blank queries must handle them first.
        return std::nullopt;
    }
}

} // namespace fake_jira
