#pragma once

#include <stdexcept>
#include <string>

namespace model {

/// The reading of a record failed: a value had the wrong JSON type or could not be understood.
/// No record is produced; the error reaches the caller of `fromJson`.
class ReadError : public std::runtime_error
{
public:
    explicit ReadError(const std::string &what);
};

} // namespace model
