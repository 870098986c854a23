/*
 * Turns a JSON value into text by its type. `textOf` and `printed` call each other: containers go
 * to `printed`, which walks through their elements and hands each scalar back to `textOf`, so
 * nested texts and numbers read as they do alone.
 */
#include "core_widgets/fields/functions/value_text.h"

#include <QLocale>

#include <boost/json/serialize.hpp>

QString ValueText::textOf(const boost::json::value &value)
{
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    if (value.is_object() || value.is_array())
        return printed(value);
    if (value.is_double()) {
        // A decimal keeps its point even when whole ("12.0"), as Jira's numbers read.
        QString digits = QString::number(value.get_double(), 'g', QLocale::FloatingPointShortest);
        // An exponent already marks a decimal: 12.0 gives "12" and then "12.0", while "1e+30"
        // stays as it is, since a ".0" after the exponent would spoil the number.
        if (!digits.contains(QLatin1Char('.')) && !digits.contains(QLatin1Char('e')))
            digits += QStringLiteral(".0");
        return digits;
    }
    // Only null, booleans and integers get here, and their JSON form is already the wanted text.
    return QString::fromStdString(boost::json::serialize(value));
}

QString ValueText::textOf(const boost::json::value *value)
{
    return value ? textOf(*value) : QStringLiteral("null");
}

QString ValueText::printed(const boost::json::value &value)
{
    // For example {"id":5,"tags":["a","b"]} becomes {id: 5, tags: [a, b]}, with nothing quoted or
    // escaped.
    if (value.is_object()) {
        QStringList parts;
        for (const auto &entry : value.get_object())
            parts << QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())) + QStringLiteral(": ")
                    + printed(entry.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList parts;
        for (const auto &element : value.get_array())
            parts << printed(element);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return textOf(value);
}
