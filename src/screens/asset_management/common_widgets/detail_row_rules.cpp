/*
 * Works out the tile layout of an attachments field and a few small text and icon rules, with a
 * QML object that hands the layout over as a map.
 */
#include "screens/asset_management/common_widgets/detail_row_rules.h"

namespace detail_row_rules {

namespace {

constexpr int kMostTiles = 9;

} // namespace

AttachmentLayout attachmentLayout(int count, bool largeScreen)
{
    AttachmentLayout layout;
    // Twelve files give eight tiles and "4 +", the overflow taking the ninth place; exactly nine
    // files show all nine without it.
    if (count > kMostTiles) {
        layout.tiles = kMostTiles - 1;
        layout.overflow = QString::number(count - (kMostTiles - 1)) + QStringLiteral(" +");
    } else {
        layout.tiles = std::max(count, 0);
    }
    layout.wrap = largeScreen;
    const int shown = std::min(count, kMostTiles);
    // One, two or three rows of three tiles: 4 files need two rows, so 275. The height stays 0 on
    // a large screen or without files.
    if (!largeScreen && shown > 0)
        layout.boxHeight = shown <= 3 ? 145 : shown <= 6 ? 275 : 415;
    return layout;
}

bool canAdd(bool isAsset, bool hasDetails)
{
    return isAsset && hasDetails;
}

QString lozengeText(const QString &statusName)
{
    QString text = statusName;
    return text.replace(u' ', QChar(0x00A0));
}

QString typeIconUrl(const QString &url)
{
    QString large = url;
    // An address without "xsmall" comes back unchanged.
    return large.replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge"));
}

} // namespace detail_row_rules

QVariantMap DetailRowRules::layoutOf(int count, bool largeScreen) const
{
    const AttachmentLayout layout = detail_row_rules::attachmentLayout(count, largeScreen);
    return {{QStringLiteral("tiles"), layout.tiles},
            {QStringLiteral("overflow"), layout.overflow},
            {QStringLiteral("boxHeight"), layout.boxHeight},
            {QStringLiteral("wrap"), layout.wrap}};
}
