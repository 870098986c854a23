/*
 * Builds the row of chips from the component's permissions and its filter, sort and view fields,
 * and turns a chip into a map for use as a variant. The order of the appends is the order of the
 * row. Nothing is kept between calls, so a change in the component shows only once getChips is
 * called again.
 */
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_chips.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

namespace JPDUtilities {

QVariantMap JpdChipRecord::toVariant() const
{
    return {{QStringLiteral("label"), label},         {QStringLiteral("count"), count},
            {QStringLiteral("isActive"), isActive},   {QStringLiteral("showArrow"), showArrow},
            {QStringLiteral("isPrimary"), isPrimary}, {QStringLiteral("icon"), icon},
            {QStringLiteral("sheet"), sheet}};
}

QList<JpdChipRecord> getChips(const JiraProductDiscoveryBloc &component, const Translate &translate, bool isLoading)
{
    // Filter and Sort show without the view permission; the others need theirs.
    const bool manages = component.hasPermission(QStringLiteral("MANAGE_DISCOVERY_VIEWS"));
    // While loading, a count reads 0 whatever the list holds.
    const auto counted = [isLoading](qsizetype count) { return isLoading ? 0 : int(count); };
    QList<JpdChipRecord> chips;
    if (component.hasPermission(QStringLiteral("CREATE_ISSUES")))
        chips.append({translate(QStringLiteral("createAnIdea"), QStringLiteral("Create an idea")), 0, true, false, true,
                      QString(), QStringLiteral("createIdea")});
    chips.append({translate(QStringLiteral("filter"), QStringLiteral("Filter")), counted(component.filterFields.size()),
                  !isLoading && !component.filterFields.isEmpty(), true, false, QString(), QStringLiteral("filter")});
    chips.append({translate(QStringLiteral("sort"), QStringLiteral("Sort")), counted(component.sortFields.size()),
                  !isLoading && !component.sortFields.isEmpty(), true, false, QString(), QStringLiteral("sort")});
    // Without the permission both chips drop out and the settings chip moves up: third instead of
    // fifth, or one place later when the create chip leads the row.
    if (manages) {
        // Active as soon as loading is over, even with a count of 0, unlike Filter and Sort.
        chips.append({translate(QStringLiteral("fields"), QStringLiteral("Fields")), counted(component.viewFields.size()),
                      !isLoading, true, false, QString(), QStringLiteral("fields")});
        const QString groupBy = translate(QStringLiteral("groupBy"), QStringLiteral("Group by"));
        const QString name = component.groupByField ? component.groupByField->name.value_or(QString()) : QString();
        // The count stays 0: the grouping shows as the field's name in the label, and only after
        // loading.
        chips.append({isLoading ? groupBy : groupBy + QLatin1Char(' ') + name, 0, !isLoading && bool(component.groupByField),
                      true, false, QString(), QStringLiteral("groupBy")});
    }
    chips.append({QString(), 0, true, false, false, QStringLiteral("settings"), QStringLiteral("settings")});
    return chips;
}

} // namespace JPDUtilities
