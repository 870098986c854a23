#pragma once

#include <boost/json/value.hpp>

#include <QString>

#include <optional>

/// A section's icon: an inline SVG ("svgString") or one at an address ("svgNetwork").
struct SectionIcon
{
    QString iconType;
    std::optional<QString> iconUrl;
    std::optional<QString> iconString;

    static SectionIcon fromJson(const boost::json::value &value);
    bool operator==(const SectionIcon &) const = default;
};
