#pragma once

#include "model/boards/agile_page.h"
#include "model/epic.h"

namespace model {

using EpicsResponse = AgilePage<Epic>;

} // namespace model
