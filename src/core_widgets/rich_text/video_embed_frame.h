#pragma once

#include "core_widgets/rich_text/css_style.h"

#include <QSizeF>

#include <optional>

/// Where an inline video embed draws: the picture at the video's own shape,
/// at most 300 high, the scrub bar 5 below it, the margin on all sides.
struct VideoEmbedFrame
{
    /// The picture, from the box's top-left corner inside the margin.
    QSizeF picture;
    /// All the embed takes in the text, margin included.
    QSizeF box;
    double margin = 0;
    bool operator==(const VideoEmbedFrame &) const = default;
};

/// The width is the attributes' (200 without one), the height theirs when they
/// give one; the shape is the video's once it is known, 16:9 before.
VideoEmbedFrame videoEmbedFrame(const ElementAttributes &attributes, std::optional<QSizeF> videoSize);

/// The scrub bar's height and the space above it.
inline constexpr double videoScrubBarHeight = 12;
inline constexpr double videoScrubBarGap = 5;
