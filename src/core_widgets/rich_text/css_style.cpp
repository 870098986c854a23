/*
 * Reads the size, margin and alignment of an embed from its JSON attributes, and rewrites the size
 * inside a style text. For reading, JSON values are first brought to text, a textual style is
 * split into entries, and lengths are then turned into numbers with the caller's screen and text
 * metrics. What cannot be read yields no value rather than an error, so a size found earlier stays
 * in force. Rewriting works on the style text itself and carries the other entries along in their
 * order.
 */
#include "core_widgets/rich_text/css_style.h"

#include <QLocale>

#include <vector>

namespace json = boost::json;

namespace {

// Brings a number and a text to the same form, so that 200 and "200" parse alike. A missing, null,
// boolean or nested value becomes an empty text, which later counts as no length.
QString cssText(const json::value *value)
{
    if (!value)
        return {};
    if (const json::string *text = value->if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value->is_number())
        return QString::number(value->to_number<double>());
    return {};
}

// The whole text has to be numeric apart from blanks around it: " 12.5 " gives 12.5, while "12px"
// and an empty text give nothing.
std::optional<double> plainNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

/// A number as a decimal, a whole one keeping its ".0".
QString cssDecimal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 200 is printed as "200" and becomes "200.0"; 0.5 stays as it is. A number in exponent form
    // is left alone, since ".0" behind the exponent would make it unreadable.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

} // namespace

QMap<QString, QString> parseCssString(const QString &style)
{
    QMap<QString, QString> out;
    for (const QString &piece : style.split(QLatin1Char(';'))) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        // The empty piece behind a closing ";" has one part and falls out here, as does a value
        // that itself holds a colon. When a key occurs twice, the later value wins.
        if (parts.size() == 2)
            out.insert(parts[0].trimmed(), parts[1].trimmed());
    }
    return out;
}

std::optional<double> parseCssPropertyAsDouble(const QString &value, const CssMetrics &metrics)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<double> number = plainNumber(text))
        return number;
    enum class Unit { Px, Percent, ViewportWidth, ViewportHeight, Em, Rem };
    // "rem" before "em", which it ends with.
    static const std::pair<const char *, Unit> units[] = {
        {"px", Unit::Px}, {"%", Unit::Percent}, {"vw", Unit::ViewportWidth}, {"vh", Unit::ViewportHeight},
        {"rem", Unit::Rem}, {"em", Unit::Em},
    };
    for (const auto &[suffix, unit] : units) {
        if (!text.endsWith(QLatin1String(suffix)))
            continue;
        QString digits = text;
        // With a screenWidth of 400, "50vw" is cut to "50" and comes out as 50 / 100 * 400 = 200.
        digits.remove(digits.indexOf(QLatin1String(suffix)), qsizetype(qstrlen(suffix)));
        const std::optional<double> number = plainNumber(digits);
        if (!number)
            return std::nullopt;
        switch (unit) {
        case Unit::Px:
            return number;
        // The metrics carry no size of a surrounding box that a percentage could be measured
        // against.
        case Unit::Percent:
            return std::nullopt;
        case Unit::ViewportWidth:
            return *number / 100 * metrics.screenWidth;
        case Unit::ViewportHeight:
            return *number / 100 * metrics.screenHeight;
        case Unit::Em:
        case Unit::Rem:
            return *number * metrics.textScale;
        }
    }
    return std::nullopt;
}

EmbedAlignment getAlignment(const std::optional<QString> &name)
{
    static const std::pair<const char *, EmbedAlignment> names[] = {
        {"topLeft", EmbedAlignment::TopLeft},         {"topCenter", EmbedAlignment::TopCenter},
        {"topRight", EmbedAlignment::TopRight},       {"centerLeft", EmbedAlignment::CenterLeft},
        {"center", EmbedAlignment::Center},           {"centerRight", EmbedAlignment::CenterRight},
        {"bottomLeft", EmbedAlignment::BottomLeft},   {"bottomCenter", EmbedAlignment::BottomCenter},
        {"bottomRight", EmbedAlignment::BottomRight},
    };
    // Letter case counts: "topleft" matches no entry and ends up centred.
    if (name)
        for (const auto &[text, alignment] : names)
            if (*name == QLatin1String(text))
                return alignment;
    return EmbedAlignment::Center;
}

ElementAttributes getElementAttributes(const json::object &attributes, const CssMetrics &metrics)
{
    ElementAttributes out;
    out.size.width = parseCssPropertyAsDouble(cssText(attributes.if_contains("width")), metrics);
    out.size.height = parseCssPropertyAsDouble(cssText(attributes.if_contains("height")), metrics);
    const json::value *style = attributes.if_contains("style");
    if (!style)
        return out;
    QMap<QString, QString> entries;
    if (const json::object *map = style->if_object()) {
        for (const auto &entry : *map)
            entries.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())),
                           cssText(&entry.value()));
    } else {
        entries = parseCssString(cssText(style));
    }
    // A size in the style overrides the attribute only if it can be read: with a "width" attribute
    // of 300 and the style "width: 50%", the width stays 300.
    if (const std::optional<double> height = parseCssPropertyAsDouble(entries.value(QStringLiteral("height")), metrics))
        out.size.height = height;
    if (const std::optional<double> width = parseCssPropertyAsDouble(entries.value(QStringLiteral("width")), metrics))
        out.size.width = width;
    const auto alignment = entries.constFind(QStringLiteral("alignment"));
    out.alignment = getAlignment(alignment == entries.constEnd() ? std::nullopt : std::optional(*alignment));
    // Unlike the sizes, a margin is read only as a bare number; one with a unit leaves it unset.
    if (const auto margin = entries.constFind(QStringLiteral("margin")); margin != entries.constEnd())
        out.margin = plainNumber(*margin);
    return out;
}

QString replaceStyleStringWithSize(const QString &style, double width, double height)
{
    std::vector<std::pair<QString, QString>> entries;
    // Overwrites a key in its first place or adds it at the end. The list is a vector because a
    // map would sort the entries and lose the order of the style.
    const auto set = [&entries](const QString &key, const QString &value) {
        for (auto &entry : entries)
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        entries.emplace_back(key, value);
    };
    for (const QString &piece : style.split(QLatin1Char(';'))) {
        // Split at the first colon only, so a value with further colons survives the rewriting.
        // For a size of 200 by 200, "width: 10; margin: 4" becomes "width: 200.0; margin: 4;
        // height: 200.0; ".
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            set(piece.left(colon).trimmed(), piece.mid(colon + 1).trimmed());
    }
    set(QStringLiteral("width"), cssDecimal(width));
    set(QStringLiteral("height"), cssDecimal(height));
    QString out;
    for (const auto &[key, value] : entries)
        out += key + QLatin1String(": ") + value + QLatin1String("; ");
    return out;
}
