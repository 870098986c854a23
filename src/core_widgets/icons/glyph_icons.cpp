/*
 * Turns an icon name and a colour into the text of a small SVG document. The drawings sit in one
 * constant table of name and markup pairs, and both methods walk that table from the top. A lookup
 * stops at the matching row, puts the colour into the row's markup and wraps it in a shared root
 * element that sets the common line style. Nothing is cached and no state is kept, so calls may
 * come in any order, and a new colour needs a new call.
 */
#include "core_widgets/icons/glyph_icons.h"


namespace {

// One row of the icon table. Both members point at string literals, so a row owns nothing and the
// table needs no set-up at run time.
struct GlyphShape
{
    // The key a caller passes, matched exactly and with case: "eyeOff" finds its row, "eyeoff"
    // does not.
    const char *name;
    // The icon's strokes; a shape that is filled says so itself.
    const char *body;
};

// Coordinates are in the root's 24 x 24 view box, and a shape inherits no fill, a stroke of 2 and
// round ends unless it overrides them. "more" relies on the round ends: its strokes are 0.01 long
// and 3 wide, so each shows as a dot about 3 across. "star" and "starFilled" share one path and
// differ only in the fill. Colour must be written as currentColor, the one word that is replaced
// later. A body must not contain a closing parenthesis directly followed by a double quote, as in
// a transform attribute, because that ends the raw string.
constexpr GlyphShape kGlyphShapes[] = {
    {("back"), (R"(<path d="M19 12H5M11 6l-6 6 6 6"/>)")},
    {("forward"), (R"(<path d="M5 12h14M13 6l6 6-6 6"/>)")},
    {("share"), (R"(<circle cx="6" cy="12" r="2.5"/><circle cx="18" cy="6" r="2.5"/><circle cx="18" cy="18" r="2.5"/><path d="M8.2 10.9l7.6-3.8M8.2 13.1l7.6 3.8"/>)")},
    {("qrCode"), (R"(<rect x="4" y="4" width="6" height="6"/><rect x="14" y="4" width="6" height="6"/><rect x="4" y="14" width="6" height="6"/><path d="M14 14h2v2h-2zM18 18h2v2h-2zM14 18h2M18 14h2"/>)")},
    {("monitor"), (R"(<rect x="3" y="4" width="18" height="12" rx="1.5"/><path d="M8 20h8M12 16v4"/>)")},
    {("phone"), (R"(<rect x="7" y="2.5" width="10" height="19" rx="2"/><path d="M11 18.5h2"/>)")},
    {("close"), (R"(<path d="M6 6l12 12M18 6L6 18"/>)")},
    {("plus"), (R"(<path d="M12 5v14M5 12h14"/>)")},
    {("search"), (R"(<circle cx="10.5" cy="10.5" r="6"/><path d="M15 15l5 5"/>)")},
    {("eye"),
     (R"(<path d="M2 12c3-5 6.5-7 10-7s7 2 10 7c-3 5-6.5 7-10 7s-7-2-10-7z"/><circle cx="12" cy="12" r="3"/>)")},
    {("eyeOff"),
     (R"(<path d="M2 12c3-5 6.5-7 10-7s7 2 10 7c-3 5-6.5 7-10 7s-7-2-10-7z"/><circle cx="12" cy="12" r="3"/><path d="M4 4l16 16"/>)")},
    {("arrowCircleRight"), (R"(<circle cx="12" cy="12" r="9"/><path d="M7.5 12h8.5M13 8.5l3.5 3.5-3.5 3.5"/>)")},
    {("alternateEmail"), (R"(<circle cx="12" cy="12" r="3.5"/><path d="M15.5 9v4.5a2.5 2.5 0 0 0 5 0V12a8.5 8.5 0 1 0-3.4 6.8"/>)")},
    {("checkCircle"), (R"(<circle cx="12" cy="12" r="9"/><path d="M8 12.5l2.8 2.8L16.2 9.5"/>)")},
    {("warning"), (R"(<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5M12 17v.5"/>)")},
    {("person"), (R"(<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.5 3.5-7 8-7s8 2.5 8 7"/>)")},
    {("key"), (R"(<circle cx="8" cy="15" r="4"/><path d="M11 12l9-9M16 7l3 3M14 9l2 2"/>)")},
    {("lock"), (R"(<rect x="5" y="11" width="14" height="10" rx="2"/><path d="M8 11V8a4 4 0 0 1 8 0v3"/>)")},
    {("lockOpen"), (R"(<rect x="5" y="11" width="14" height="10" rx="2"/><path d="M8 11V8a4 4 0 0 1 7.7-1.5"/>)")},
    {("camera"),
     (R"(<rect x="3" y="7" width="18" height="13" rx="2"/><path d="M8 7l2-3h4l2 3"/><circle cx="12" cy="13.5" r="3.5"/>)")},
    {("video"), (R"(<rect x="2" y="6" width="14" height="12" rx="2"/><path d="M16 10l6-3v10l-6-3z"/>)")},
    {("microphone"),
     (R"(<rect x="9" y="3" width="6" height="11" rx="3"/><path d="M6 11a6 6 0 0 0 12 0M12 17v4M9 21h6"/>)")},
    {("image"),
     (R"(<rect x="3" y="4" width="18" height="16" rx="2"/><circle cx="9" cy="9.5" r="1.8"/><path d="M4 18l5-5 4 4 3-3 4 4"/>)")},
    {("film"),
     (R"(<rect x="3" y="4" width="18" height="16" rx="2"/><path d="M7 4v16M17 4v16M3 9h4M3 15h4M17 9h4M17 15h4"/>)")},
    {("link"), (R"(<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>)")},
    {("paperclip"),
     (R"(<path d="M16 7v9a4 4 0 0 1-8 0V6a2.5 2.5 0 0 1 5 0v9a1 1 0 0 1-2 0V8"/>)")},
    {("play"), (R"(<path d="M8 5l11 7-11 7z" fill="currentColor"/>)")},
    {("pause"), (R"(<path d="M8 5v14M16 5v14" stroke-width="3"/>)")},
    {("trash"), (R"(<path d="M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13"/>)")},
    {("send"), (R"(<path d="M3 20l18-8L3 4l3 8zM6 12h8"/>)")},
    {("check"), (R"(<path d="M5 12l5 5 9-10"/>)")},
    {("pencil"), (R"(<path d="M4 20l4-1 11-11-3-3L5 16zM14 6l3 3"/>)")},
    {("menu"), (R"(<path d="M4 7h16M4 12h16M4 17h16"/>)")},
    {("help"), (R"(<circle cx="12" cy="12" r="9"/><path d="M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .9-1 1.6v.6M12 17v.5"/>)")},
    {("info"), (R"(<circle cx="12" cy="12" r="9"/><path d="M12 11v6M12 7v1"/>)")},
    {("errorOutline"), (R"(<circle cx="12" cy="12" r="9"/><path d="M12 7v6M12 16v1"/>)")},
    {("mapPin"), (R"(<path d="M12 21s-7-6.2-7-12a7 7 0 0 1 14 0c0 5.8-7 12-7 12z"/><circle cx="12" cy="9" r="2.5"/>)")},
    {("stop"), (R"(<rect x="6" y="6" width="12" height="12" rx="2" fill="currentColor"/>)")},
    {("copy"), (R"(<rect x="8" y="8" width="12" height="12" rx="2"/><path d="M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3"/>)")},
    {("refresh"), (R"(<path d="M20 12a8 8 0 1 1-2.3-5.7M20 4v5h-5"/>)")},
    {("file"), (R"(<path d="M14 3H6a1 1 0 0 0-1 1v16a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1V8z"/><path d="M14 3v5h5"/>)")},
    {("folder"), (R"(<path d="M3 6a1 1 0 0 1 1-1h5l2 2h9a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1z"/>)")},
    {("more"), (R"(<path d="M5 12h.01M12 12h.01M19 12h.01" stroke-width="3"/>)")},
    {("calendarMonth"), (R"(<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 3v4M7 14h2M11 14h2M15 14h2M7 17h2M11 17h2"/>)")},
    {("timer"), (R"(<circle cx="12" cy="13" r="8"/><path d="M12 13V9M10 2h4M18 6l1.5-1.5"/>)")},
    {("appsGrid"), (R"(<rect x="4" y="4" width="6" height="6"/><rect x="14" y="4" width="6" height="6"/><rect x="4" y="14" width="6" height="6"/><rect x="14" y="14" width="6" height="6"/>)")},
    {("clock"), (R"(<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 2"/>)")},
    {("clockPlus"), (R"(<circle cx="11" cy="13" r="8"/><path d="M11 9v4l2.5 1.5M19 2v5M16.5 4.5h5"/>)")},
    {("home"), (R"(<path d="M3 11l9-8 9 8M5 9v11h5v-6h4v6h5V9"/>)")},
    {("sort"), (R"(<path d="M7 20V4M3 8l4-4 4 4M17 4v16M13 16l4 4 4-4"/>)")},
    {("filter"), (R"(<path d="M3 5h18l-7 8v6l-4 2v-8z"/>)")},
    {("comment"), (R"(<path d="M4 5h16v11H10l-6 4z"/>)")},
    {("star"), (R"(<path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z"/>)")},
    {("starFilled"), (R"(<path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z" fill="currentColor"/>)")},
    {("chevronDown"), (R"(<path d="M6 9l6 6 6-6"/>)")},
    {("chevronUp"), (R"(<path d="M6 15l6-6 6 6"/>)")},
    {("rotate"), (R"(<path d="M4 12a8 8 0 1 0 2.3-5.7M4 4v5h5"/>)")},
    {("flip"), (R"(<path d="M12 3v18M9 6L3 18h6zM15 6l6 12h-6z"/>)")},
    {("contrast"), (R"(<circle cx="12" cy="12" r="9"/><path d="M12 3a9 9 0 0 1 0 18z" fill="currentColor"/>)")},
    {("blur"), (R"(<path d="M3 8c3-2 6 2 9 0s6-2 9 0M3 12c3-2 6 2 9 0s6-2 9 0M3 16c3-2 6 2 9 0s6-2 9 0"/>)")},
    {("smile"), (R"(<circle cx="12" cy="12" r="9"/><path d="M8 14a5 5 0 0 0 8 0M9 9.5v.5M15 9.5v.5"/>)")},
    {("textStyle"), (R"(<path d="M5 6V4h14v2M12 4v16M9 20h6"/>)")},
    {("record"), (R"(<circle cx="12" cy="12" r="7" fill="currentColor"/>)")},
    {("shutter"), (R"(<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="5.5" fill="currentColor"/>)")},
    {("quote"), (R"(<path d="M5 17c2-1 3-3 3-6H5V6h5v5c0 4-2 7-5 8zM14 17c2-1 3-3 3-6h-3V6h5v5c0 4-2 7-5 8z"/>)")},
    {("table"), (R"(<rect x="3" y="4" width="18" height="16" rx="1"/><path d="M3 9h18M3 14.5h18M9 4v16M15 4v16"/>)")},
    {("settings"),
     (R"(<circle cx="12" cy="12" r="3"/><path d="M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9l2.1 2.1M17 17l2.1 2.1M4.9 19.1L7 17M17 7l2.1-2.1"/>)")},
};

} // namespace

// Builds the text afresh on each call by a linear search. The colour is split in two: red, green
// and blue go into the stroke and any fills, while alpha becomes the opacity of the whole drawing.
QString GlyphIcons::svg(const QString &name, const QColor &color) const
{
    // The first row with the name wins, so a second row with the same name would never be drawn,
    // though names() would still list it.
    for (const GlyphShape &shape : kGlyphShapes) {
        if (shape.name != name)
            continue;
        // This form is "#rrggbb" without alpha, which is why the alpha is passed separately below.
        const QString hex = color.name(QColor::HexRgb);
        // A copy, since the replacement below changes it and the table is constant.
        QString body = QString(shape.body);
        // The root sets a stroke but no color property, so a currentColor left in the text would
        // not follow the requested colour. Bodies without the word pass through unchanged.
        body.replace(("currentColor"), hex);
        // The three texts go in with a single arg call, which fills the markers in one pass, so a
        // percent sign inside the body would not be taken for a marker. An alpha of 128 out of 255
        // gives an opacity of about 0.502. The root has a view box but no width or height, leaving
        // the drawn size to whoever renders it.
        return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="%1" )"
                              R"(stroke-width="2" stroke-linecap="round" stroke-linejoin="round" opacity="%2">%3</svg>)")
            .arg(hex, QString::number(color.alphaF()), body);
    }
    // Reached when no row matched; the null string also counts as empty.
    return {};
}

// Follows the order of the table, so moving a row also moves its name in this list.
QStringList GlyphIcons::names() const
{
    QStringList out;
    // The conversion reads each byte as one character, which suits the plain ASCII names of the
    // table; a name outside ASCII would come out differently here than in the comparison in svg().
    for (const GlyphShape &shape : kGlyphShapes)
        out << QString::fromLatin1(shape.name);
    return out;
}
