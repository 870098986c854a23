#pragma once

#include "model/boards/report.h"

#include <QList>

#include <variant>

/// Before the first answer, and while a load runs.
struct ReportsInitial
{
    bool operator==(const ReportsInitial &) const = default;
};

struct ReportsLoaded
{
    QList<model::Report> reports;
    bool operator==(const ReportsLoaded &) const = default;
};

using ReportsState = std::variant<ReportsInitial, ReportsLoaded>;
