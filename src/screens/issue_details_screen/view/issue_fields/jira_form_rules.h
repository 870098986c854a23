#pragma once

#include "model/jira_form/jira_attached_form_attachment_response.h"
#include "model/jira_form/jira_attached_form_details.h"

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>

/// What the Jira forms views show and send, apart from drawing: titles, answer texts, the
/// question order, the required checks, the answers body and the export file's name.
namespace jira_forms {

/// How deep a rich-text document is read; deeper nodes are left out (a guard against cycles of
/// nesting, far below any document a person writes).
inline constexpr int adfDepthBound = 64;

/// The name in the design's settings, if any.
std::optional<QString> formName(const model::JiraAttachedFormDetails &form);
/// The name; "(Untitled Form)" for an empty one; "Form " and the id without one.
QString formTitle(const model::JiraAttachedFormDetails &form);

/// The texts of a document's text nodes in document order, one blank apart.
QString adfText(const std::optional<model::AdfDoc> &doc);

/// The question with the id in the design, if any.
const model::JiraFormQuestion *questionOf(const model::JiraAttachedFormDetails &form, const QString &id);
/// The question's label, else "Q" and the id.
QString questionLabel(const QString &id, const model::JiraFormQuestion *question);

/// An answer as the preview shows it: the chosen labels (else ids), date and time, the date,
/// the text, the document's text; none when it has nothing of these.
std::optional<QString> answerText(const model::JiraFormQuestion *question, const model::JiraFormAnswer &answer);
/// An answer of a kind the editor has no input for: choices, date and time, date, text.
QString readOnlyText(const model::JiraFormAnswer &answer);

/// The ids of the questions in the layout's order, each once; without any in the layout every
/// question's id, numbers by value before and among texts by text.
QStringList orderedQuestionIds(const model::JiraFormDesign &design);

/// Whether a required question of the kind is unanswered: `text` is the editor's text of an
/// "rt" question.
bool missingRequired(const QString &kind, const model::JiraFormAnswer &answer, const QString &text);

/// The body that saves the answers: {"answers": {id: {...}}} in the map's order; an answer
/// with nothing to send is left out.
boost::json::object answersBody(const model::FormMap<model::JiraFormAnswer> &answers);

/// The files Jira keeps for the question's answer.
QList<model::JiraAttachedFormAttachment> filesOf(const model::JiraAttachedFormAttachmentResponse &response,
                                                 const QString &questionId);

/// A file name made of the form's name for an export: letters, digits, blanks, "-" and "_"
/// kept, anything else "_", no leading dot, at most 80 characters, "form" when nothing is
/// left; then `extension` (".pdf", ".xlsx").
QString exportFileName(const std::optional<QString> &name, const QString &extension);

/// A picked day as the forms service stores it ("2026-03-05").
QString dateText(int year, int month, int day);
/// A picked time ("09:05:00").
QString timeText(int hour, int minute);
/// The day a date text names when it reads as year-month-day.
std::optional<QDate> dateOf(const QString &text);

} // namespace jira_forms
