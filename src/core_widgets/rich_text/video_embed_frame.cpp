/*
 * Fits a video's picture into the width and height an embed may take, then adds the scrub bar and
 * the margin to get the whole box.
 */
#include "core_widgets/rich_text/video_embed_frame.h"

#include <algorithm>

VideoEmbedFrame videoEmbedFrame(const ElementAttributes &attributes, std::optional<QSizeF> videoSize)
{
    // Zero and negative sizes count as not given.
    const auto positive = [](const std::optional<double> &value) { return value && *value > 0 ? value : std::nullopt; };
    const double width = positive(attributes.size.width).value_or(200);
    const std::optional<double> height = positive(attributes.size.height);
    const double margin = std::max(0.0, attributes.margin.value_or(0));
    const double controls = videoScrubBarGap + videoScrubBarHeight;
    const double aspect = videoSize && videoSize->width() > 0 && videoSize->height() > 0
        ? videoSize->width() / videoSize->height() : 16.0 / 9.0;
    // A given height is the whole box's: the picture keeps what the scrub bar leaves.
    const double tallest = std::min(300.0, height ? std::max(0.0, *height - controls) : 300.0);
    // At 200 wide and 16:9 the picture is 112.5 high and the box 129.5. With a given height of 67,
    // 50 is left, so the picture narrows to about 88.9 while the box stays 200 wide.
    QSizeF picture(width, width / aspect);
    if (picture.height() > tallest)
        picture = QSizeF(tallest * aspect, tallest);
    const double boxHeight = height ? *height : picture.height() + controls;
    return {picture, QSizeF(width + 2 * margin, boxHeight + 2 * margin), margin};
}
