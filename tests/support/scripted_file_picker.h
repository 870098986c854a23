#pragma once

#include "platform/file_picker.h"

#include <QList>

/// Answers each pick with the next scripted list of paths (none when the
/// script has run out, as a cancelled dialog does); records what was asked.
class ScriptedFilePicker final : public FilePicker
{
public:
    QCoro::Task<QStringList> pickFiles(Kind kind, bool multiple) override
    {
        asked << std::make_pair(kind, multiple);
        co_return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }

    QList<QStringList> answers;
    QList<std::pair<Kind, bool>> asked;
};
