#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class JiraProductDiscoveryBloc;

namespace JPDUtilities {

/// One chip of the row above the ideas, and the sheet its tap opens: "createIdea", "filter",
/// "sort", "fields", "groupBy" or "settings".
struct JpdChipRecord
{
    QString label;
    int count = 0;
    bool isActive = false;
    bool showArrow = false;
    bool isPrimary = false;
    /// The icon's name in the theme's icon set; empty for none.
    QString icon;
    QString sheet;
    bool operator==(const JpdChipRecord &) const = default;
    QVariantMap toVariant() const;
};

using Translate = std::function<QString(const QString &key, const QString &fallback)>;

/// The chips in their order for the component's present view, permissions and loading.
QList<JpdChipRecord> getChips(const JiraProductDiscoveryBloc &component, const Translate &translate, bool isLoading = false);

} // namespace JPDUtilities
