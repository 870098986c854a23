/*
 * Builds the prompts for typed messages and for the action chips. chipText() holds each chip's
 * label and prompt as translation keys with English fallbacks, and chipPrompt() translates the
 * prompt found there and adds the issue data.
 */
#include "screens/chat_with_ai_screen/chat_prompts.h"

namespace ChatPrompts {

QString typedPrompt(const QString &typed, bool cloud, const QString &issueData)
{
    // For "Hi" with the data "X", Cloud gives "Hi and here the issue data: X " with one space at
    // the end; other accounts get "Hi" followed by two spaces.
    QString prompt = typed + QLatin1Char(' ');
    if (cloud)
        prompt += QStringLiteral("and here the issue data: ") + issueData;
    return prompt + QLatin1Char(' ');
}

ChipText chipText(Chip chip)
{
    // There is no default case, so compilers that check enum switches can point out a chip added
    // without its texts.
    switch (chip) {
    case Chip::Summarize:
        return {QStringLiteral("summarizeTicket"), QStringLiteral("Summarize Ticket"),
                QStringLiteral("summarizeTicketWithData"),
                QStringLiteral("Summarize the Jira ticket. Include key points from the description and comments to "
                               "provide a concise overview of the issue, actions taken, and any important decisions "
                               "or next steps :")};
    case Chip::Enhance:
        return {QStringLiteral("enhanceDescription"), QStringLiteral("Enhance Description"),
                QStringLiteral("enhanceDescriptionWithData"),
                QStringLiteral("Improve the Jira ticket description to make it clearer, more detailed, and "
                               "actionable. Ensure it includes the problem statement, steps to reproduce, expected "
                               "outcome, actual outcome, and any relevant details or context without showing the "
                               "original description or the summary just send the new description: ")};
    case Chip::Reply:
        return {QStringLiteral("aiGeneratedReply"), QStringLiteral("AI-Generated Reply"),
                QStringLiteral("aiGeneratedReplyWithData"),
                QStringLiteral("Generate a detailed and helpful reply to the Jira ticket. Address the issue raised, "
                               "provide any necessary clarifications, suggest possible solutions or next steps, and "
                               "ensure the response is clear and actionable and directly start with the reply "
                               "response and start with hello only and at the bottom it should contain the "
                               "following name: ")};
    case Chip::Clear:
        break;
    }
    // Reached for Clear, which has a label but no prompt: the adapter branches off for this chip
    // before it would call chipPrompt().
    return {QStringLiteral("clearChat"), QStringLiteral("Clear Chat"), QString(), QString()};
}

QString chipPrompt(Chip chip, const Translate &translate, const QString &issueData)
{
    const ChipText text = chipText(chip);
    // No separator is put in between, so any space before the data has to be part of the
    // translated text.
    return translate(text.promptKey, text.promptEnglish) + issueData;
}

} // namespace ChatPrompts
