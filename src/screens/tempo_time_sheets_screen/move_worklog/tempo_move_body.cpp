/*
 * Supplies the wording and the request data for moving a worklog. The sentence parts and the time
 * text are made to be joined without separators, so both must be asked for with the same language
 * code. The request is a copy of the loaded worklog in which gaps are filled from its present
 * issue. The target issue is not part of it; the caller passes that on separately.
 */
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_body.h"

#include "app_util/common_functions.h"
#include "app_util/time_spent_text.h"

#include <QHash>

namespace json = boost::json;

namespace tempo_move_body {

// The blanks belong to the parts: "You are moving " + "2h " + "from issue " + "ABC-1" + " to the
// following issue:". A translation that loses an outer blank runs into its neighbour. The opening
// may be empty, as in Turkish, where the sentence starts with the time.
Sentence sentenceFor(const QString &languageCode)
{
    static const QHash<QString, Sentence> sentences{
        {QStringLiteral("ar"), {QStringLiteral("أنت تنقل "), QStringLiteral("من المهمة "), QStringLiteral(" الى المهمة التالية:")}},
        {QStringLiteral("ch"), {QStringLiteral("您正在將 "), QStringLiteral("從問題 "), QStringLiteral(" 移至以下問題")}},
        {QStringLiteral("cs"), {QStringLiteral("Přesouváte x "), QStringLiteral("z vydání "), QStringLiteral(" do následujícího vydání:")}},
        {QStringLiteral("de"), {QStringLiteral("Sie verschieben "), QStringLiteral("von der Ausgabe "), QStringLiteral(" in die folgende Ausgabe:")}},
        {QStringLiteral("es"), {QStringLiteral("Estás moviendo "), QStringLiteral("del problema "), QStringLiteral(" al siguiente problema:")}},
        {QStringLiteral("fr"), {QStringLiteral("Vous déplacez "), QStringLiteral("du numéro "), QStringLiteral(" vers le numéro suivant\u00A0:")}},
        {QStringLiteral("hu"), {QStringLiteral("Ön áthelyezi az "), QStringLiteral("-et a "), QStringLiteral(" kiadásból a következő kiadásba:")}},
        {QStringLiteral("lv"), {QStringLiteral("Jūs pārvietojat "), QStringLiteral("no izdevuma "), QStringLiteral(" uz šo problēmu:")}},
        {QStringLiteral("pt"), {QStringLiteral("Você está movendo "), QStringLiteral("do problema "), QStringLiteral(" para o seguinte problema:")}},
        {QStringLiteral("ru"), {QStringLiteral("Вы перемещаете "), QStringLiteral("из выпуска "), QStringLiteral(" в следующий выпуск:")}},
        {QStringLiteral("sv"), {QStringLiteral("Du flyttar "), QStringLiteral("från nummer "), QStringLiteral(" till följande nummer:")}},
        {QStringLiteral("tr"), {QString(), QStringLiteral("'i "), QStringLiteral(" sayısından aşağıdaki sayıya taşıyorsunuz:")}}};
    // The code must match a table key exactly, so "de" finds German but "de_DE", like an empty
    // code, gets the English sentence.
    return sentences.value(languageCode, Sentence{QStringLiteral("You are moving "), QStringLiteral("from issue "),
                                                  QStringLiteral(" to the following issue:")});
}

QString timeText(qint64 seconds, const QString &languageCode)
{
    const QString spent = TimeSpentText::calculateTimeSpent(seconds, CommonFunctions::localeCodeOf(languageCode));
    // The Hungarian text after the time starts with the suffix "-et", which has to touch the time.
    return languageCode == QLatin1String("hu") ? spent : spent + QLatin1Char(' ');
}

// Absent values are sent as null, so every key is present in the body. The origin id falls back to
// the Tempo worklog id, and the origin task id to the id of the worklog's issue. The fallbacks
// test for presence, not for zero: a typed estimate of 0 wins over an issue estimate of 3600.
json::object body(const model::TempoWorkLog &worklog, const std::optional<qint64> &remainingSeconds, const QString &workerKey)
{
    const auto number = [](const std::optional<qint64> &value) { return value ? json::value(*value) : json::value(nullptr); };
    const auto text = [](const std::optional<QString> &value) {
        return value ? json::value(value->toStdString()) : json::value(nullptr);
    };
    // The worklog may come without its issue; both fallbacks are then empty and the fields that
    // need them become null.
    const std::optional<qint64> issueRemaining = worklog.issue ? worklog.issue->estimatedRemainingSeconds : std::nullopt;
    const std::optional<qint64> issueId = worklog.issue ? worklog.issue->id : std::nullopt;
    // Missing attributes are the exception to the null rule: they are sent as an empty object.
    return json::object{
        {"attributes", worklog.serverWorkAttributeValues ? json::value(*worklog.serverWorkAttributeValues) : json::value(json::object{})},
        {"billableSeconds", number(worklog.billableSeconds)},
        {"comment", text(worklog.comment)},
        {"originId", number(worklog.originId ? worklog.originId : worklog.tempoWorklogId)},
        {"originTaskId", number(worklog.originTaskId ? worklog.originTaskId : issueId)},
        {"remainingEstimate", number(remainingSeconds ? remainingSeconds : issueRemaining)},
        {"started", text(worklog.started)},
        {"timeSpentSeconds", number(worklog.timeSpentSeconds)},
        {"worker", workerKey.toStdString()}};
}

} // namespace tempo_move_body
