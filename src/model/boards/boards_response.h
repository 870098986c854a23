#pragma once

#include "model/boards/agile_page.h"
#include "model/boards/board.h"

namespace model {

using BoardsResponse = AgilePage<Board>;

} // namespace model
