/*
 * Defines the logging category that the header declares for the data model.
 */
#include "model/model_log.h"

Q_LOGGING_CATEGORY(lcModel, "trelliq.model")
