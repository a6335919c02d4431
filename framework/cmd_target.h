// CCmdTarget: the root of every class that has a message map (windows and the
// application object).
#ifndef FRAMEWORK_CMD_TARGET_H
#define FRAMEWORK_CMD_TARGET_H

#include <windows.h>

#include "framework/message_map.h"

// The command id of Help (F1 in the classic applications).
#define ID_HELP 0xE146

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // Runs the handler of command `id` with notification `code` from this
  // object's map chain. Returns TRUE when a handler ran, FALSE when the chain
  // has none.
  virtual BOOL OnCmdMsg(UINT id, UINT code);

 protected:
  // The most derived class's map; DECLARE_MESSAGE_MAP overrides it.
  virtual const MessageMap* GetMessageMap() const;
  static const MessageMap* GetThisMessageMap();

  // The first entry of the map chain, most derived map first, for `message`
  // (a plain or registered window message, not WM_COMMAND); null when none.
  const MessageMapEntry* FindMessageEntry(UINT message) const;

  // The first command entry of the map chain for `id` and `code`; null when
  // none.
  const MessageMapEntry* FindCommandEntry(UINT id, UINT code) const;
};

#endif  // FRAMEWORK_CMD_TARGET_H
