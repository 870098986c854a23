#pragma once

#include <QString>

#include <functional>

/// The prompts the chat sends about its issue.
namespace ChatPrompts {

using Translate = std::function<QString(const QString &key, const QString &english)>;

/// The typed message, with the issue data on Cloud accounts.
QString typedPrompt(const QString &typed, bool cloud, const QString &issueData);

/// The action chips, in their order in the row; the last one clears the chat.
enum class Chip { Summarize, Enhance, Reply, Clear };
struct ChipText
{
    QString labelKey;
    QString labelEnglish;
    QString promptKey;
    QString promptEnglish;
};
ChipText chipText(Chip chip);
/// A chip's prompt: its translated text followed directly by the issue data.
QString chipPrompt(Chip chip, const Translate &translate, const QString &issueData);

} // namespace ChatPrompts
