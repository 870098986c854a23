/*
 * Hands the message to std::runtime_error, whose what() returns it.
 */
#include "model/read_error.h"

namespace model {

ReadError::ReadError(const std::string &what)
    : std::runtime_error(what)
{
}

} // namespace model
