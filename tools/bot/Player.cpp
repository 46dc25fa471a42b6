#include "engine/base/Logging.h"
