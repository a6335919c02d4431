// Message maps: the table of a class that says which of its member functions
// handles which window message or command.
//
// A class declares its map with DECLARE_MESSAGE_MAP() and defines it in its
// .cpp file:
//
//   BEGIN_MESSAGE_MAP(CInstallDlg, CDialog)
//   ON_WM_TIMER()
//   ON_BN_CLICKED(1061, OnSettings)
//   END_MESSAGE_MAP()
//
// Each map is chained to the map of the base class named in
// BEGIN_MESSAGE_MAP; a lookup tries the most derived map first and the first
// matching entry of a map wins. Handlers are named without the address-of
// operator, unqualified (`OnSettings`) or qualified with a base class
// (`CWinApp::OnHelp`), and must have the signature their entry names. Every
// entry holds a thunk that casts the target to the class of its map, so a
// handler of the wrong signature or of an unrelated class does not compile.
#ifndef FRAMEWORK_MESSAGE_MAP_H
#define FRAMEWORK_MESSAGE_MAP_H

#include <windows.h>

#include <type_traits>

class CCmdTarget;

// Calls one handler on `target` with the message's parameters and returns the
// message's result.
typedef LRESULT (*MessageThunk)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// One entry of a map. Command entries have `message` WM_COMMAND and match by
// control id and notification code; registered-message entries have
// `message` 0 and match the number held by `registeredMessage`.
struct MessageMapEntry {
  UINT message;
  UINT code;
  UINT id;
  const UINT* registeredMessage;
  MessageThunk thunk;
};

// A class's map: its entries, ended by an entry without a thunk, and the map
// of its base class (null for the root of the chain).
struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;
};

// Notification code of command entries: menu commands, accelerators and push
// buttons alike.
#define CN_COMMAND 0u

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const MessageMap* GetThisMessageMap(); \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                               \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }          \
  const MessageMap* theClass::GetThisMessageMap() {                                          \
    using ThisClass = theClass;                                                              \
    using TheBaseClass = baseClass;                                                          \
    static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                                    \
  { 0, 0, 0, nullptr, nullptr }                                                              \
  }                                                                                          \
  ;                                                                                          \
  static_assert(std::is_base_of<TheBaseClass, ThisClass>::value, "a map chains to a base"); \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                 \
  return &map;                                                                               \
  }

// The thunk of an entry: `call` runs with `self` (the target as the map's
// class) and the message's `wParam` and `lParam`.
#define FRAMEWORK_THUNK(call)                                                      \
  [](CCmdTarget * target, WPARAM wParam, LPARAM lParam) -> LRESULT {               \
    ThisClass* self = static_cast<ThisClass*>(target);                             \
    static_cast<void>(wParam);                                                     \
    static_cast<void>(lParam);                                                     \
    call;                                                                          \
  }

// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() \
  {WM_TIMER, 0, 0, nullptr, FRAMEWORK_THUNK(self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0)},

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, nullptr, FRAMEWORK_THUNK(return reinterpret_cast<LRESULT>(self->OnQueryDragIcon()))},

// void OnPaint()
#define ON_WM_PAINT() {WM_PAINT, 0, 0, nullptr, FRAMEWORK_THUNK(self->OnPaint(); return 0)},

// void OnClose()
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, nullptr, FRAMEWORK_THUNK(self->OnClose(); return 0)},

// void OnDestroy()
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, nullptr, FRAMEWORK_THUNK(self->OnDestroy(); return 0)},

// void memberFxn(): a command (menu, accelerator, button) with this id.
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), nullptr, FRAMEWORK_THUNK(self->memberFxn(); return 0)},

// void memberFxn(): a click on the push button with this id.
#define ON_BN_CLICKED(id, memberFxn) \
  {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), nullptr, FRAMEWORK_THUNK(self->memberFxn(); return 0)},

// void memberFxn(): the selection of the combo box with this id changed.
#define ON_CBN_SELCHANGE(id, memberFxn) \
  {WM_COMMAND, CBN_SELCHANGE, static_cast<UINT>(id), nullptr, FRAMEWORK_THUNK(self->memberFxn(); return 0)},

// LRESULT memberFxn(WPARAM, LPARAM): the window message `message`.
#define ON_MESSAGE(message, memberFxn) \
  {static_cast<UINT>(message), 0, 0, nullptr, FRAMEWORK_THUNK(return self->memberFxn(wParam, lParam))},

// LRESULT memberFxn(WPARAM, LPARAM): the registered message whose number the
// UINT `variable` holds when the message arrives.
#define ON_REGISTERED_MESSAGE(variable, memberFxn) \
  {0, 0, 0, &(variable), FRAMEWORK_THUNK(return self->memberFxn(wParam, lParam))},

#endif  // FRAMEWORK_MESSAGE_MAP_H
