#pragma once

#include "network/extensions/response_or_failure.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;
namespace model {
struct IssueList;
}

/// The sections of the Tempo issue picker, by the one set of rules the three
/// Tempo forms share: four fixed searches on Cloud; on Data Center the user's
/// Tempo favourites and the sections named by the Jira preference
/// "issuePickerSections" (or five defaults when it was never set).
class IssuePickerSections
{
public:
    /// How far a Data Center build got; the forms differ in what they make of it.
    enum class Outcome {
        Built,
        /// The favourites could not be read: no section was searched.
        FavouritesFailed,
        /// The preference request failed or its answer could not be read.
        PreferenceFailed,
        /// The preference was answered with neither 200 nor 404.
        PreferenceRefused,
    };

    struct Sections
    {
        QList<TempoLogTimeFilter> filters;
        QStringList sectionNames;
        QStringList favoriteIssues;
        Outcome outcome = Outcome::Built;
    };

    /// What a preference entry names; the first match in this order decides.
    enum class Kind { SavedFilter, Project, Recent, Assigned, Favorite, Watched, Internal, None };

    IssuePickerSections(ApiService &api, TempoAccess access);

    QCoro::Task<Sections> cloud();
    QCoro::Task<Sections> server();

    static Kind kindOf(const QString &entry);
    /// The id of a saved-filter or project entry: the text after the first
    /// underscore, up to the next one. Only digits make an id; none otherwise.
    static std::optional<QString> idOf(const QString &entry);
    /// The favourites search, each key a quoted literal; none without keys.
    static std::optional<QString> favouritesJql(const QStringList &keys);
    /// The favourite keys of Tempo's answer (keys, or records with a "key"); none
    /// when it is not a list.
    static std::optional<QStringList> favouriteKeys(const boost::json::value &body);
    /// The entries of "value", "sections" (the value may arrive as JSON text);
    /// none when the answer has no such list of texts.
    static std::optional<QStringList> preferenceEntries(const boost::json::value &body);
    /// One Cloud section: the search's issues, or empty when it cannot be used.
    static TempoLogTimeFilter cloudSection(const ResponseOrFailure &answer, const QString &title);
    /// A page's issues; with `lenient` an issue without fields or type gets empty
    /// texts, otherwise it fails the section.
    static std::optional<QList<TempoLogTimeIssue>> issuesOf(const model::IssueList &page, const QStringList &favourites,
                                                            bool allFavourite, bool lenient);
    /// Tempo's internal issues: the first "group", its "item" list.
    static std::optional<QList<TempoLogTimeIssue>> internalIssuesOf(const boost::json::value &body,
                                                                    const QString &baseUrl,
                                                                    const QStringList &favourites);

private:
    QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> search(QString jql, QStringList fields, QString className,
                                                                const QStringList &favourites, bool allFavourite,
                                                                bool lenient);
    QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> internal(const QStringList &favourites);
    QCoro::Task<> addDefaults(Sections &sections);
    QCoro::Task<> addEntry(Sections &sections, QString entry);
    /// The search of a section kind other than saved filters and projects.
    QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> kindIssues(Kind kind, const QStringList &favourites);

    ApiService &m_api;
    TempoAccess m_access;
};
