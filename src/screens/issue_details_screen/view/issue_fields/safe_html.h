#pragma once

#include <QString>

/// HTML that an add-on renders into a field, rewritten for the app's rich-text labels: only
/// text formatting, lists, tables and http(s) links stay; scripts, styles, frames, forms,
/// pictures (they load only through the app's image loader) and every other attribute go.
namespace safe_html {

QString sanitized(const QString &html);

} // namespace safe_html
