/*
 * Produces the text that goes to an AI service to have a question turned into JQL: a fixed lead-in
 * for one service, and for the other a full prompt assembled on each call. The prompt is built as
 * a list of lines, first the texts drawn from the caller's records, then the fixed rules, and
 * joined at the end. Nothing is kept between calls.
 */
#include "screens/advance_search_screen/bloc/search_prompts.h"

#include <QStringList>

namespace SearchPrompts {

// The text ends with a colon and a blank so that the user's words can follow directly. The
// header's extern declaration gives this const external linkage; without that declaration in view
// it would be local to this translation unit.
const QString naturalLanguageInstruction = QStringLiteral(
    "Act as Jira expert and convert this natural language into precise and accurate JQL query that adhere to "
    "Jira's syntax to search for issues.Provide only the JQL query as output, without any Markdown formatting, "
    "code blocks or additional explanations.If the request is ambiguous, construct a query that handles the most "
    "likely interpretation: ");

namespace {

// An empty list still gives "()", so the line in the prompt keeps its shape.
QString names(const QStringList &list)
{
    return QLatin1Char('(') + list.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// The lists are written out in full and in the order given, so the prompt grows with the number of
// projects, types and statuses.
QString dataCenterPrompt(const QList<model::advanced_search::AdvancedSearchProject> &projects,
                         const QList<model::advanced_search::AdvancedSearchType> &issueTypes,
                         const QList<model::advanced_search::AdvancedSearchStatus> &statuses,
                         const QString &question)
{
    // A project named Web with key WEB and id 10 becomes "Web (key: WEB, id: 10)". A value that is
    // absent is left empty between its labels. The entries are joined with semicolons because each
    // one already holds a comma.
    QStringList projectTexts;
    for (const auto &project : projects)
        projectTexts << project.name.value_or(QString()) + QStringLiteral(" (key: ") + project.key.value_or(QString())
                            + QStringLiteral(", id: ") + project.id.value_or(QString()) + QLatin1Char(')');
    // A type or status without a name stays in its list as an empty text, so two commas can follow
    // each other.
    QStringList typeNames;
    for (const auto &type : issueTypes)
        typeNames << type.name.value_or(QString());
    QStringList statusNames;
    for (const auto &status : statuses)
        statusNames << status.name.value_or(QString());

    // The indents are part of the text that is sent: 12 blanks for ordinary lines, 16 for the
    // context and 14 for the points below rule 6.
    const QString line(12, QLatin1Char(' '));
    const QString context(16, QLatin1Char(' '));
    const QString subLine(14, QLatin1Char(' '));
    // The order here is the order in the prompt. The rule numbers are typed into the texts, so
    // adding or removing a rule means renumbering those after it, and the context must stay above
    // the rules that refer to it.
    const QStringList lines{
        line + QStringLiteral("You are an expert Jira Query Language (JQL) generator."),
        line + QStringLiteral("Your task is to convert any natural language request into a valid JQL query that can be "
                              "executed in the user's Jira instance."),
        line + QStringLiteral("Essential Context (always included):"),
        context + QStringLiteral("Projects: ") + projectTexts.join(QStringLiteral("; ")),
        context + QStringLiteral("Issue Types: ") + names(typeNames),
        context + QStringLiteral("Statuses: ") + names(statusNames),
        line + QStringLiteral("Rules:"),
        line + QStringLiteral("1. Return only the JQL query, without explanations or any extra text."),
        line + QStringLiteral("2. Always use exact Jira field names and actual values from the context above."),
        line + QStringLiteral("3. Never invent values; use only what the user gives or valid values from the context."),
        line + QStringLiteral("4. Keep user names, group names and labels exactly as entered."),
        line + QStringLiteral("5. Accept synonyms and casual phrasing (for example: tickets means issues, dev means "
                              "Developer, high priority means Priority = High)."),
        line + QStringLiteral("6. For ambiguous input:"),
        subLine + QStringLiteral("- first resolve it with the context above;"),
        subLine + QStringLiteral("- then use the most common Jira reading (for example: open issues means "
                                 "statusCategory != Done);"),
        subLine + QStringLiteral("- if it is still impossible, insert a placeholder in angle brackets (for example: "
                                 "assignee = <username>)."),
        line + QStringLiteral("7. The output is always a syntactically correct JQL query."),
        line + QStringLiteral("8. A project that does not exist keeps its name or key exactly as entered."),
        line + QStringLiteral("9. Do not wrap the result in quotes, backticks or any other enclosing characters."),
        line + QStringLiteral("10. Turn natural-language dates into relative offsets (-Xd, +Xd) or the functions "
                              "startOfDay(), endOfDay(), startOfWeek() and endOfWeek(): single days such as yesterday "
                              "or today as startOfDay()/endOfDay() ranges, several days or weeks as offsets or the "
                              "week functions, never raw words."),
        line + QStringLiteral("11. Use only syntactically valid JQL with standard fields or known plug-in functions "
                              "(for example: ScriptRunner); for unsupported advanced queries insert a placeholder in "
                              "angle brackets (for example: issueFunction in <function>), never SQL-like syntax."),
        line + QStringLiteral("User Request:"),
        line + QLatin1Char('"') + question + QLatin1Char('"'),
    };
    // The prompt ends with a line holding nothing but the 12-blank indent, after the quoted
    // question.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + line;
}

} // namespace SearchPrompts
