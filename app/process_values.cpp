#include "app/process_values.h"

ProcessValues g_process;
