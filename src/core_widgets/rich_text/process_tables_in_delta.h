#pragma once

#include <QString>

#include <boost/json/array.hpp>

/// The description page's phone send: a document's operations (their JSON
/// form) as Markdown. Each table becomes a bordered HTML table, its attributes
/// dropped; the whole goes through the mail HTML writer and then the
/// HTML-to-Markdown converter. Entries that are not operation maps are left out.
QString processTablesInDelta(const boost::json::array &operations);
