#pragma once

#include "support/fake_jira/jql/jql_engine.h"

#include <boost/json/object.hpp>

#include <QString>

#include <vector>

namespace fake_jira {

class SeedData;

/// The store's JQL reference data as Jira's autocomplete resources give it, for one caller:
/// every clause of the store's fields with its operators and value types, and the values a
/// clause takes that begin with what was typed.
///
/// Data Center names a custom field "cf[10016]"; Cloud by its name and its type's label
/// ("\"Story Points[Number]\"") where the type is one of Jira's own, else by its name; both
/// give its "cfid". A value that JQL must quote comes quoted, so that it can stand in a query
/// as it is.
class JqlReference
{
public:
    JqlReference(const SeedData &seed, QString caller) : m_seed(seed), m_caller(std::move(caller)) {}

    /// The answer of jql/autocompletedata.
    boost::json::object autocompleteData() const;
    /// The answer of jql/autocompletedata/suggestions: at most `kMaxSuggestions` values of the
    /// field (by id, name, clause name or "cf[N]") in the issues the caller can see, or in
    /// the site's lists for system fields, whose name or a word of it begins with `typed`
    /// (case-free), shown with that part in bold. An unknown field has none.
    boost::json::object suggestions(const QString &fieldName, const QString &typed) const;

    /// Cloud's name of a custom field of one of Jira's own types: the name and the type's
    /// label in brackets ("Story Points[Number]"); empty for any other field.
    static QString collapsedName(const boost::json::object &field);
    /// The text, HTML-escaped, with the first part where `typed` begins it or one of its words
    /// (case-free) in the given tag, as Jira's pickers mark a match; null when none does.
    static QString highlight(const QString &text, const QString &typed, const char *tag);
    /// The value as it stands in a query: bare when it is one word, else in double quotes.
    static QString jqlValue(const QString &value);

    static constexpr int kMaxSuggestions = 15;

    /// One value a clause takes: as it stands in a query, and as the picker shows it.
    struct SuggestedValue {
        QString value;
        QString shown;
    };

private:
    /// Every value the field offers the caller, before matching what was typed.
    std::vector<SuggestedValue> valuesOf(const jql::FieldInfo &field) const;

    const SeedData &m_seed;
    QString m_caller;
};

} // namespace fake_jira
