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
        Credentials, ///< the secure store failed; nothing was written
    };

    DatabaseError(Kind kind, const QString &message) : std::runtime_error(message.toStdString()), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};
