#pragma once

#include <QString>

#include <stdexcept>

/// A failed database operation; the message never holds a stored value.
class DatabaseError : public std::runtime_error
{
public:
    enum class Kind {
        Validation,  ///< a value breaks a column's rule; nothing was written
        Sql,         ///< SQLite refused the statement (a constraint, a broken file)
        NotFound,    ///< a row that must exist does not
        InvalidCall, ///< the caller passed a record the operation cannot use
        /// The keychain failed or did not answer; nothing was written. The
        /// message names the keychain, so that it can be shown as it is.
        Credentials,
    };

    DatabaseError(Kind kind, const QString &message) : std::runtime_error(message.toStdString()), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};
