#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>

/// How a row of chips fills the width it has: so many values as chips, each in a box `slot`
/// wide and 6 from the next, then one chip counting the values left out.
struct ChipFit
{
    Q_GADGET
    QML_VALUE_TYPE(chipFit)
    QML_UNCREATABLE("Chip rows are measured by the list.")
    Q_PROPERTY(qreal slot MEMBER slot CONSTANT)
    Q_PROPERTY(int room MEMBER room CONSTANT)
    Q_PROPERTY(int shown MEMBER shown CONSTANT)
    Q_PROPERTY(int more MEMBER more CONSTANT)

public:
    /// Each shown value's box; wider when the field holds one value only.
    qreal slot = 0;
    /// The boxes the width holds, at least one, however many values there are: a view keeps
    /// that many chips and hides those it does not need.
    int room = 1;
    /// The values shown as chips: the room, or all values when fewer.
    int shown = 0;
    /// The values left out, counted on a last chip; none, no chip.
    int more = 0;

    bool operator==(const ChipFit &) const = default;
};

namespace chip_fit {

/// Which values a chip row holds: the slots of check-box options differ from those of labels.
enum class Values { Labels, Options };

/// The chips of `count` values, each in a box `slot` wide, in `available` width.
ChipFit fit(qreal available, qreal slot, int count);
/// A table cell's chips: the 150 a tablet's cell offers.
ChipFit tablet(int count);
/// A phone card's chips in a value area `width` wide: labels leave 100 of it, options take it
/// all; options have wider slots in a group's card and as the first field.
ChipFit phone(Values values, int count, qreal width, bool inGroup, bool firstField);

} // namespace chip_fit
