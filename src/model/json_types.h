#pragma once

#include "model/read_error.h"

#include <QString>
#include <QtGlobal>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <memory>
#include <optional>

namespace model {

/// A text field that may be empty (JSON null) as opposed to the empty text.
using OptString = std::optional<QString>;
/// An integer field that may be empty.
using OptInt = std::optional<qint64>;
/// A flag that may be empty.
using OptBool = std::optional<bool>;

/// A JSON object kept by a record (made by keepObject). Every holder of the pointer sees changes made
/// through another; for an object of a parsed answer it shares ownership of the whole answer.
using JsonObjectPtr = std::shared_ptr<boost::json::object>;

} // namespace model
