#pragma once

#include <QString>

class AttachmentFieldModel;

/// What the attachment field shows for the state of its model: how many
/// tiles, the count on its "more" slot and the control beside its label.
class AttachmentFieldRules
{
public:
    /// The tiles and the "more" slot together never take more than this.
    static constexpr int maxSlots = 9;

    enum class Trailing {
        /// No files yet: the empty box itself adds them.
        None,
        /// Some uploads failed: Add, and a button that tries them again.
        Retry,
        /// The files are being uploaded: a progress mark and no Add.
        Progress,
        /// The last upload run finished: Add, and a check mark.
        Done,
        Add,
    };
    static Trailing trailingFor(const AttachmentFieldModel &model);
    /// The trailing control by name, as the view reads it.
    static QString trailingName(Trailing trailing);

    /// How many of `entries` files show as tiles.
    static int tileCount(int entries);
    /// The number the "more" slot reads: the files not shown as tiles; 0 without the slot.
    static int moreCount(int entries);
};
