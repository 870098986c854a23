#pragma once

#include "network/data_models/error_data_model.h"

/// The text of a failed Assets request as the screens show it: the server's own messages when
/// the failure carries its error body, else the failure's message, else its status.
QString failureText(const ErrorDataModel &error);
