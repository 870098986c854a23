#pragma once

#include "network/request.h"
