/*
 * Works out the panes from a width and filters the site's fields against the form's labels; the
 * results depend on the arguments alone.
 */
#include "screens/advance_search_screen/view/search_layout.h"

namespace SearchLayout {

Panes panesFor(double width)
{
    Panes panes;
    panes.isDesktopLarge = width > 640;
    // The two ranges overlap: 620 is small but not large and keeps the full share of 1.0, 700 is
    // both and gets 0.4, and 780 is only large and gets 0.25.
    panes.isDesktopSmall = width > 600 && width < 780;
    if (panes.isDesktopLarge)
        panes.startShare = panes.isDesktopSmall ? 0.4 : 0.25;
    return panes;
}

namespace {

bool offered(const model::advanced_search::VisibleFieldNames &field)
{
    if (field.displayName == QLatin1String("assignee"))
        return false;
    const QList<QString> types = field.types.value_or(QList<QString>());
    if (types.contains(QLatin1String("java.util.Date")))
        return true;
    if (field.autoComplete)
        return true;
    return types.contains(QLatin1String("java.lang.String")) || types.contains(QLatin1String("java.lang.Number"));
}

} // namespace

QList<model::advanced_search::VisibleFieldNames> candidates(
    const QList<model::advanced_search::VisibleFieldNames> &fields, const QStringList &labelsOnForm)
{
    QList<model::advanced_search::VisibleFieldNames> offer;
    for (const auto &field : fields) {
        if (!offered(field))
            continue;
        // A field without a display name compares as an empty string, so an empty label on the
        // form keeps it out.
        const QString name = field.displayName.value_or(QString()).toLower();
        const bool onForm = std::any_of(labelsOnForm.begin(), labelsOnForm.end(),
                                        [&](const QString &label) { return label.toLower() == name; });
        if (!onForm)
            offer << field;
    }
    return offer;
}

} // namespace SearchLayout
