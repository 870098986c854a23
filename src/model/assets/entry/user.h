#pragma once

#include "model/assets/response/actor.h"

namespace model::assets::entry {

/// The user an attribute filter entry stands for: the keys of an activity's actor.
using User = response::Actor;

} // namespace model::assets::entry
