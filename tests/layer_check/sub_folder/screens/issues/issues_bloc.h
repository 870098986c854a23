#pragma once

#include "app/analytics/events.h"
