#pragma once

#include "model/boards/report.h"

#include <QList>

namespace model {

/// The reports a board offers ("/rest/agile/1.0/board/{id}/reports"), in the answer's order.
struct ReportsResponse
{
    QList<Report> reports;

    static ReportsResponse fromJson(const boost::json::value &json);
};

} // namespace model
