/*
 * Decides whether a text answers a `~` search. TextQuery::parse and TextQuery::matches cut the
 * typed value and the searched text into words with the same wordsOf, so case and punctuation
 * count on neither side. startsWithWildcard reads the raw value by itself, since parse strips the
 * wildcards it looks for.
 */
#include "support/fake_jira/jql/jql_text_match.h"

#include <algorithm>

namespace fake_jira::jql {

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

bool isWildcard(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('?'); }

// The words of a text, lower-cased; `keepWildcards` leaves a trailing `*` on a word.
QStringList wordsOf(const QString &text, bool keepWildcards)
{
    QStringList words;
    QString current;
    for (const QChar c : text) {
        if (isWordCharacter(c) || (keepWildcards && isWildcard(c))) {
            current += c.toLower();
            continue;
        }
        if (!current.isEmpty())
            words << current;
        current.clear();
    }
    if (!current.isEmpty())
        words << current;
    return words;
}

bool termMatches(const TextQuery::Term &term, const QString &word)
{
    return term.prefix ? word.startsWith(term.word) : word == term.word;
}

} // namespace

TextQuery TextQuery::parse(const QString &value)
{
    TextQuery query;
    const QString trimmed = value.trimmed();
    // A lone quote mark must not count as both the opening and the closing one, hence the size
    // test.
    query.phrase = trimmed.size() > 1 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"'));
    for (QString word : wordsOf(trimmed, true)) {
        Term term;
        term.prefix = word.endsWith(QLatin1Char('*'));
        word.remove(QLatin1Char('*'));
        word.remove(QLatin1Char('?'));
        term.word = word;
        // A term made of wildcards alone is empty by now; kept as a prefix, it would match every
        // word.
        if (!term.word.isEmpty())
            query.terms.push_back(term);
    }
    return query;
}

bool TextQuery::matches(const QString &text) const
{
    // all_of is true over no terms, so without this a value of punctuation alone would match every
    // text.
    if (terms.empty())
        return false;
    const QStringList words = wordsOf(text, false);
    if (!phrase) {
        return std::all_of(terms.begin(), terms.end(), [&](const Term &term) {
            return std::any_of(words.begin(), words.end(), [&](const QString &word) { return termMatches(term, word); });
        });
    }
    const qsizetype span = qsizetype(terms.size());
    // For the phrase `disk full` and the words disk, is, full, starts 0 and 1 are tried and both
    // fail; without the phrase flag the same text matches.
    for (qsizetype start = 0; start + span <= words.size(); ++start) {
        bool all = true;
        for (qsizetype i = 0; i < span && all; ++i)
            all = termMatches(terms[size_t(i)], words[start + i]);
        if (all)
            return true;
    }
    return false;
}

bool startsWithWildcard(const QString &value)
{
    bool atWordStart = true;
    for (const QChar c : value) {
        if (isWildcard(c) && atWordStart)
            return true;
        atWordStart = !isWordCharacter(c) && !isWildcard(c);
    }
    return false;
}

} // namespace fake_jira::jql
