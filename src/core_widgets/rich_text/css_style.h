#pragma once

#include <QMap>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>

/// The size, margin and alignment of an image or video embed, read from its
/// attributes, and the style text the attachment button writes.

struct ElementSize
{
    std::optional<double> width;
    std::optional<double> height;
    bool operator==(const ElementSize &) const = default;
};

enum class EmbedAlignment
{
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// What lengths relative to the screen or the text are measured against.
struct CssMetrics
{
    double screenWidth = 0;
    double screenHeight = 0;
    double textScale = 1;
};

struct ElementAttributes
{
    ElementSize size;
    std::optional<double> margin;
    EmbedAlignment alignment = EmbedAlignment::Center;
    bool operator==(const ElementAttributes &) const = default;
};

/// "key: value; key: value" as a map; a piece that is not one key and one value is dropped.
QMap<QString, QString> parseCssString(const QString &style);
/// A length in logical pixels: a plain number, px, vw, vh, em or rem; none for percentages and the unreadable.
std::optional<double> parseCssPropertyAsDouble(const QString &value, const CssMetrics &metrics);
/// The alignment of that name, the centre for any other.
EmbedAlignment getAlignment(const std::optional<QString> &name);
/// From an embed's "width", "height" and "style" attributes; the style may be a
/// text or the map the HTML reader writes.
ElementAttributes getElementAttributes(const boost::json::object &attributes, const CssMetrics &metrics);
/// The style with its width and height replaced (or added last), "key: value; " each.
QString replaceStyleStringWithSize(const QString &style, double width, double height);
