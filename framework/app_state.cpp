#include "framework/app_state.h"

namespace framework {

AppState& TheAppState() {
  static AppState state;
  return state;
}

}  // namespace framework
