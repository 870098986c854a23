#pragma once

#include <QStringList>

#include <boost/json/value.hpp>

#include <string>

/// Parses JSON text written in a test.
boost::json::value json(std::string_view text);
/// The compact text form of a written record.
std::string text(const boost::json::object &object);
/// An answer file of tests/model/data, parsed.
boost::json::value answer(const char *fileName);

/// Collects the lines the model writes to the developer log while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
};
