#pragma once

#include <QString>

/// What a field row shows in one of its three places. The views draw it; the
/// models only say what it is.
struct RowPart
{
    enum class Kind {
        /// A small round image of `url`, with the model's auth headers.
        OptionIcon,
        /// The placeholder glyph of the icon font.
        PlaceholderGlyph,
        /// A body text, in the hint colour when `hint` is set.
        Text,
        /// The select chevron.
        Chevron,
        CalendarIcon,
        /// A small grey cross that empties the field's text.
        ClearButton,
        /// A multi-line text input without hint whose changes are ignored.
        TextInput,
        EmptyPicture,
    };

    Kind kind = Kind::Text;
    QString text;
    QString url;
    bool hint = false;

    bool operator==(const RowPart &) const = default;
};
