#pragma once

#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"

#include <QList>
#include <QString>

/// What the natural-language search asks of the AI.
namespace SearchPrompts {

/// Goes before the user's words on the Cloud AI socket.
extern const QString naturalLanguageInstruction;

/// The Data Center add-on's prompt: the site's projects, issue types and
/// statuses as context, the rules, then the question in double quotes.
QString dataCenterPrompt(const QList<model::advanced_search::AdvancedSearchProject> &projects,
                         const QList<model::advanced_search::AdvancedSearchType> &issueTypes,
                         const QList<model::advanced_search::AdvancedSearchStatus> &statuses,
                         const QString &question);

} // namespace SearchPrompts
