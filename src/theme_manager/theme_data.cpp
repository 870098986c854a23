/*
 * Turns a TextStyle into a QFont by starting from the application font and replacing only what the
 * style sets.
 */
#include "theme_manager/theme_data.h"

#include "theme_manager/app_fonts.h"

#include <QGuiApplication>

QFont TextStyle::font() const
{
    QFont result = QGuiApplication::font();
    // Sentence case, whatever the control style would impose.
    result.setCapitalization(QFont::MixedCase);
    const QString name = family.isEmpty() ? result.family() : family;
    result.setFamilies({AppFonts::familyFor(name, weight)});
    // The unset size, -1, keeps the application font's size; setPixelSize needs a value above 0.
    if (size > 0)
        result.setPixelSize(qRound(size));
    if (weight > 0)
        result.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}
