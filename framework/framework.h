// The launcher's application framework, whole.
#ifndef FRAMEWORK_FRAMEWORK_H
#define FRAMEWORK_FRAMEWORK_H

#include "framework/afx_functions.h"
#include "framework/cmd_target.h"
#include "framework/controls.h"
#include "framework/cstring.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "framework/message_map.h"
#include "framework/paint_dc.h"
#include "framework/win_app.h"
#include "framework/wnd.h"

#endif  // FRAMEWORK_FRAMEWORK_H
