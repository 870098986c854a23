#pragma once

#include <QString>

#include <functional>

/// A visible text by its key, with the English text shown when the language has none.
using FieldViewText = std::function<QString(const QString &key, const QString &english)>;
