#pragma once

#include "model/boards/agile_page.h"
#include "model/boards/sprint.h"

namespace model {

using SprintsResponse = AgilePage<Sprint>;

} // namespace model
