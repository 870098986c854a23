/*
 * Builds a complete SVG text from an icon name and a colour. A constant table pairs each name with
 * the shapes that go inside the root element, and the lookup wraps the shapes it finds in one
 * shared root that sets the canvas, line width and line ends. No state is kept, so each call
 * searches the table and builds its text anew.
 */
#include "jpd_field_icons.h"

namespace {

// Both members point to string literals, which live as long as the program, so nothing here is
// owned or freed.
struct Drawing
{
    const char *name;
    // The markup inside the root element, in coordinates of the 24 x 24 canvas. It sets no stroke
    // or fill of its own and inherits both from the root; a colour written here would override the
    // caller's.
    const char *body;
};

// Names have to be unique, since the search stops at the first match. Names and bodies are read as
// Latin-1.
constexpr Drawing kDrawings[] = {
    {"jpd-comments", R"(<path d="M4 5h16v11H9l-5 4z"/>)"},
    {"jpd-delivery", R"(<path d="M3 7l9-4 9 4-9 4zM3 7v10l9 4 9-4V7M12 11v10"/>)"},
    {"jpd-insights", R"(<path d="M3 17l5-6 4 3 5-7 4 4"/><circle cx="8" cy="11" r="1"/><circle cx="17" cy="7" r="1"/>)"},
    {"jpd-formula", R"(<path d="M16 4h-4l-3 16H6M8 11h7M14 14l5 5M19 14l-5 5"/>)"},
    {"check-box", R"(<rect x="4" y="4" width="16" height="16" rx="2"/><path d="M8 12l3 3 5-6"/>)"},
    {"jpd-slider", R"(<path d="M4 8h16M4 16h16"/><circle cx="9" cy="8" r="2.5"/><circle cx="15" cy="16" r="2.5"/>)"},
    {"jpd-rating", R"(<path d="M5 20v-4M10 20v-8M15 20v-12M20 20V4"/>)"},
    {"arrow-drop-down-circle", R"(<circle cx="12" cy="12" r="9"/><path d="M8 10l4 4 4-4"/>)"},
    {"jpd-label", R"(<path d="M3 12V4h8l10 10-8 8z"/><circle cx="7.5" cy="8.5" r="1.5"/>)"},
    {"alternate-email", R"(<circle cx="12" cy="12" r="4"/><path d="M16 12v1.5a2.5 2.5 0 0 0 5 0V12a9 9 0 1 0-4 7.5"/>)"},
    {"arrow-circle-right", R"(<circle cx="12" cy="12" r="9"/><path d="M8 12h8M13 9l3 3-3 3"/>)"},
    {"schedule", R"(<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 2"/>)"},
    {"calendar-month", R"(<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 3v4"/>)"},
    {"jpd-text", R"(<path d="M5 6h14M12 6v13M9 19h6"/>)"},
    {"jpd-key", R"(<path d="M4 7v10M4 12l5-5M6 10l4 7M14 7h6M14 12h5M14 17h6M14 7v10"/>)"},
    {"mood", R"(<circle cx="12" cy="12" r="9"/><path d="M8 14a5 5 0 0 0 8 0M9 9.5h.01M15 9.5h.01"/>)"},
    {"thumb-up", R"(<path d="M7 11v9H4v-9zM7 11l4-8a2 2 0 0 1 2 2v4h6a2 2 0 0 1 2 2l-2 7a2 2 0 0 1-2 2H7"/>)"},
    {"jpd-link", R"(<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>)"},
    {"jpd-view-table", R"(<path d="M9 6h11M9 12h11M9 18h11"/><circle cx="4.5" cy="6" r="1"/><circle cx="4.5" cy="12" r="1"/><circle cx="4.5" cy="18" r="1"/>)"},
    {"jpd-view-board", R"(<rect x="3" y="4" width="5" height="16" rx="1"/><rect x="9.5" y="4" width="5" height="11" rx="1"/><rect x="16" y="4" width="5" height="7" rx="1"/>)"},
    {"jpd-view-matrix", R"(<path d="M4 3v17h17"/><circle cx="9" cy="14" r="1.5"/><circle cx="13" cy="9" r="1.5"/><circle cx="17" cy="13" r="1.5"/>)"},
    {"jpd-view-timeline", R"(<path d="M3 5h8M6 10h9M9 15h9M13 20h8"/>)"},
    {"jpd-view-section", R"(<path d="M9 5l7 7-7 7"/>)"},
};

} // namespace

// The name must match exactly, including case. The colour is written as #rrggbb, so its alpha is
// dropped: a half-transparent red gives "#ff0000".
QString JpdFieldIcons::svg(const QString &name, const QColor &color) const
{
    for (const Drawing &drawing : kDrawings)
        if (name == QLatin1String(drawing.name))
            return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="%1" )"
                                  R"(stroke-width="2" stroke-linecap="round" stroke-linejoin="round">%2</svg>)")
                .arg(color.name(QColor::HexRgb), QString::fromLatin1(drawing.body));
    return {};
}
