#pragma once

#include <QString>

/// The shown form of one value: its text and the URL of its icon (empty for none).
struct SelectFieldParam
{
    QString value;
    QString iconUrl;

    /// "Name : " followed by the text.
    QString toString() const { return QStringLiteral("Name : ") + value; }
    bool operator==(const SelectFieldParam &) const = default;
};
