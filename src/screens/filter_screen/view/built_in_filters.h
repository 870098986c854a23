#pragma once

#include <QList>
#include <QString>

/// The eight queries of the saved filters' "Default" section.
struct BuiltInFilter
{
    /// The translation key of its title.
    QString key;
    QString jql;
    /// Its icon as SVG text; empty where `iconName` names one of the app's icons.
    QString svg;
    QString iconName;
};

namespace built_in_filters {
const QList<BuiltInFilter> &all();
}
