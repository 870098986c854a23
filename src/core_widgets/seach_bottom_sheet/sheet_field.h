#pragma once

#include <QString>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <functional>

/// What a sheet reads of the field model it serves, and where it writes back.
struct SheetField
{
    QString fieldId;
    /// Labels shown by an external-data field are HTML.
    bool isHtml = false;
    /// The section labels and items of a project picker.
    QStringList sections;
    boost::json::array items;
    /// Receives the field's new server value after a change of the selection.
    std::function<void(const boost::json::value &)> setServerValue;
    /// Receives the column count of an external-data answer.
    std::function<void(int)> setColumnCount;
};
