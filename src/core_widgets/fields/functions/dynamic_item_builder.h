#pragma once

#include "core_widgets/fields/functions/picker_item.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// The row a picker list shows for one item.
struct PickerRow
{
    enum class ErrorImage { ProjectsIcon, DefaultIssueType, DefaultItem };

    QString label;
    /// Empty for no icon.
    QString iconUrl;
    ErrorImage errorImage = ErrorImage::ProjectsIcon;
    /// 1 for one line cut with an ellipsis, else up to this many lines.
    int maxLines = 3;
    std::function<void()> onTap;
};

/// Gives any picker item its name, display name, returned value, id and icon
/// address, and the row shown for it. Nothing here changes the item.
class DynamicItemBuilder
{
public:
    using RowBuilder = std::function<std::optional<PickerRow>(int index)>;

    /// The rows of a list; none for an item that shows no row. `baseUrl` is
    /// the active site's, for the site-relative icons of issue-picker hits.
    static RowBuilder buildDynamicItemBuilder(std::vector<PickerItem> items,
                                              std::function<void(const PickerItem &)> onTap, bool isLinkedIssue,
                                              QString baseUrl);
    static std::optional<PickerRow> rowFor(const PickerItem &item, bool isLinkedIssue, const QString &baseUrl);

    static QString checkTypeAndReturnName(const PickerItem &item, bool isLinkedIssue = false);
    static std::optional<QString> checkTypeAndReturnDisplayName(const PickerItem &item);
    static std::optional<QString> checkTypeAndReturnValues(const PickerItem &item);
    /// A map's returned value (getReturnedValue), else the record's id.
    static QString checkTypeAndReturnId(const PickerItem &item);
    static QString getReturnedValue(const PickerItem &map);
    static QString getValue(const PickerItem &map, bool isLinkedIssue);
    static QString getViewTemplate(const PickerItem &map);
    static QString getImageURL(const std::optional<PickerItem> &item, const QString &baseUrl);
    static QString buildImageUrlBasedOnClassType(const std::optional<PickerItem> &item, const QString &baseUrl);
};
