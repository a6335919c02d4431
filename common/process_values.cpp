#include "common/process_values.h"

ProcessValues g_process;
