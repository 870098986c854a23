#pragma once

#include <QList>
#include <QString>

/// One language the app offers: its name in its own script, its id (from 1,
/// in display order) and its code.
struct LanguageModel
{
    QString name;
    int id = 0;
    QString code;

    bool operator==(const LanguageModel &) const = default;
};

/// The 13 languages, in display order.
const QList<LanguageModel> &allLanguages();
