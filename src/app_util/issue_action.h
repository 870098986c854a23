#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

/// One entry of an issue action menu, as its tile draws it.
struct IssueAction
{
    QString title;
    /// The icon: one glyph.
    QString icon;
    /// A colour key; empty draws the icon in the accent colour.
    QString iconColor;
    bool dimmed = false;
    /// The action key the menu closes with; empty for an entry that does nothing.
    QString result;

    /// The tile's fields for the sheet's view.
    QVariantMap toVariant() const;
    bool operator==(const IssueAction &) const = default;
};

/// Where the action sheet was opened from; absent optional flags count as false.
struct IssueActionFlags
{
    bool isBoardCard = false;
    bool isFlagged = false;
    bool showQrGenerate = false;
    std::optional<bool> isIssueDetail;
    std::optional<bool> showCreateLinkedIssue;
    std::optional<bool> showCreateSubTask;
};

/// Who looks at the sheet: the brand's Tempo switch and the signed-in account,
/// told apart from the reporter by account id on Cloud and user name on Data Center.
struct IssueActionViewer
{
    bool tempo = false;
    bool cloud = false;
    QString accountId;
    QString userName;
};
