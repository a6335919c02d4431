// The PC's Remote Access Service (Dial-Up Networking): the library
// "rasapi32.dll" of the system directory with the seven calls a program makes
// to list the phonebook, read an entry's stored credentials, open an entry's
// editor, and dial, follow and hang up connections; how they answer; and a
// record of every call.
//
// A dial runs on the PC's clock by its entry's script. RAS sends each step's
// notification from a thread of its own to the window the dialler named:
// message RegisterWindowMessageA("RasDialEvent") (WM_RASDIALEVENT when that
// answers 0), wParam the connection state, lParam the error. As with any
// message sent from another thread, it is delivered when the window's thread
// next looks at its queue (GetMessage, PeekMessage, a wait for messages), and
// the dial goes on only once it has been delivered.
#ifndef WIN95_REMOTE_ACCESS_H
#define WIN95_REMOTE_ACCESS_H

#include <windows.h>
#include <ras.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "libraries.h"
#include "system_library.h"

namespace win95 {

class Pc;

// One entry of the Dial-Up Networking phonebook.
struct PhonebookEntry {
  std::string name;
  std::string userName;
  std::string password;
  bool passwordStored = false;  // "Save password" is ticked: RAS hands the password out
};

// One step of a dial: the notification (state, error) that RAS sends `delayMs`
// after the step before was delivered (after RasDialA for the first step).
struct DialStep {
  DWORD delayMs = 0;
  RASCONNSTATE state = RASCS_OpenPort;
  DWORD error = 0;
};

// A connection whose handle is valid: being dialled, up, failed, or hung up
// and not gone yet.
struct RasConnection {
  HRASCONN handle = nullptr;
  std::string entryName;
  RASCONNSTATE state = RASCS_OpenPort;
  DWORD error = 0;
  bool hungUp = false;
};

// One call of a RAS function: what it was given and what it answered. The
// record belongs to the test interface; nothing else on the PC keeps the
// dialled password.
struct RasCall {
  enum class Function {
    kDial,
    kHangUp,
    kGetConnectStatus,
    kEnumConnections,
    kEditPhonebookEntry,
    kGetEntryDialParams,
    kEnumEntries,
  };
  Function function = Function::kDial;
  std::string entryName;            // dial, entry editor, dial parameters
  bool phonebookGiven = false;      // dial, entry editor, dial parameters, entries: a phonebook path, not
                                    // null (Windows 95 keeps one phonebook and ignores the path)
  std::string userName;             // dial
  std::string password;             // dial
  HRASCONN handleBefore = nullptr;  // dial: what the caller's handle variable held
  HRASCONN connection = nullptr;    // dial: the handle written (null when none); hang-up, status: the handle given
  HWND window = nullptr;            // dial: the notify window; entry editor: the owner
  DWORD bufferSize = 0;             // enumerations: the buffer size given
  DWORD result = 0;
};

// The exported functions of "rasapi32.dll" (remote_access_api.cpp).
Libraries::Functions RasExports();

class Ras : public SystemLibrary {
 public:
  static constexpr const char* kLibraryName = "rasapi32.dll";
  // An entry without a script dials as a modem that gets through: OpenPort,
  // PortOpened, ConnectDevice, DeviceConnected, Authenticate, Authenticated,
  // Connected, each this long after the one before.
  static constexpr DWORD kDefaultStepMs = 500;
  // How long a hung-up connection takes to go, unless a test sets otherwise.
  static constexpr DWORD kDefaultHangUpMs = 200;

  explicit Ras(Pc& pc);
  Ras(const Ras&) = delete;
  Ras& operator=(const Ras&) = delete;

  // The test interface of the library is SystemLibrary's: Remove() makes a
  // PC without Dial-Up Networking.

  // ---- Test interface: the phonebook, in the order RAS lists it. Entry
  // names are found with letter case ignored, as Windows finds them.
  void AddEntry(PhonebookEntry entry);
  const std::vector<PhonebookEntry>& Phonebook() const { return phonebook_; }

  // ---- Test interface: connections.
  // A connection to `entryName` that is live already, in `state`.
  HRASCONN AddConnection(const std::string& entryName, RASCONNSTATE state);
  // The connections whose handles are valid, oldest first.
  std::vector<RasConnection> Connections() const;

  // ---- Test interface: how the calls answer.
  // Dials of `entryName` run through `steps`. The script ends with its first
  // step that has an error or the state RASCS_Connected or
  // RASCS_Disconnected, as a dial ends there; nothing may follow such a step.
  // A dial that reaches RASCS_Connected leaves the connection up; a script
  // without steps never gets anywhere.
  void ScriptDial(const std::string& entryName, std::vector<DialStep> steps);
  // RasDialA of `entryName` returns `error` at once and sends nothing; with
  // `writesHandle` it hands out the handle of a connection that has failed
  // and must be hung up, else it leaves the caller's handle as it was.
  void RefuseDial(const std::string& entryName, DWORD error, bool writesHandle);
  // A hung-up connection goes `delayMs` after RasHangUpA (default
  // kDefaultHangUpMs); its handle then answers ERROR_INVALID_HANDLE.
  void EndHangUpsAfter(DWORD delayMs) { hangUpMs_ = delayMs; }
  // From now on a hung-up connection never goes.
  void NeverEndHangUps() { hangUpMs_.reset(); }
  // From now on RasHangUpA returns `error` and ends nothing (0: hang-ups
  // succeed again).
  void FailHangUps(DWORD error) { hangUpError_ = error; }
  // From now on RasEditPhonebookEntryA returns `error` (0: the editor opens
  // and the user closes it with OK).
  void RefuseEdits(DWORD error) { editError_ = error; }

  // ---- Test interface: what the program did.
  const std::vector<RasCall>& Calls() const { return calls_; }
  std::vector<RasCall> CallsOf(RasCall::Function function) const;

  // The process has ended: a notification waiting for one of its windows is
  // dropped with its queue, and the dial goes on as RAS's send returns.
  void EndProcess();

  // ---- The RAS calls (remote_access_api.cpp forwards to these).
  DWORD Dial(LPCSTR phonebook, const RASDIALPARAMSA* parameters, DWORD notifierType, LPVOID notifier,
             LPHRASCONN connection);
  DWORD HangUp(HRASCONN connection);
  DWORD GetConnectStatus(HRASCONN connection, LPRASCONNSTATUSA status);
  DWORD EnumConnections(LPRASCONNA connections, LPDWORD size, LPDWORD count);
  DWORD EditPhonebookEntry(HWND owner, LPCSTR phonebook, LPCSTR entryName);
  DWORD GetEntryDialParams(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned);
  DWORD EnumEntries(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count);

 private:
  struct Refusal {
    DWORD error = 0;
    bool writesHandle = false;
  };
  struct Live {
    RasConnection connection;
    // The dial in progress: its notify window, message and steps; the next
    // step to send, and whether one waits to be delivered.
    HWND window = nullptr;
    UINT message = 0;
    std::vector<DialStep> steps;
    size_t nextStep = 0;
    bool awaitingDelivery = false;
    std::optional<Clock::EventId> pending;
  };

  const PhonebookEntry* FindEntry(const std::string& name) const;
  std::vector<DialStep> ScriptOf(const std::string& entryName) const;
  Live& Open(const std::string& entryName, RASCONNSTATE state);
  Live* Find(HRASCONN handle);
  void ScheduleStep(HRASCONN handle, DWORD delayMs);
  void SendStep(HRASCONN handle);
  void Delivered(HRASCONN handle);
  void StopDial(Live& live);
  DWORD Record(RasCall call);

  // RAS's rules for a caller's array of `Element`s, for `found` of them: the
  // first element's dwSize names the structure's version, and the size
  // needed and the count are written whether or not they fit. 0 when they
  // fit.
  template <typename Element>
  static DWORD CheckArray(const Element* elements, LPDWORD size, LPDWORD count, size_t found) {
    if (size == nullptr || count == nullptr) return ERROR_INVALID_PARAMETER;
    if (elements != nullptr && elements[0].dwSize != sizeof(Element)) return ERROR_INVALID_SIZE;
    const DWORD needed = static_cast<DWORD>(found * sizeof(Element));
    const DWORD available = elements == nullptr ? 0 : *size;
    *size = needed;
    *count = static_cast<DWORD>(found);
    return available < needed ? ERROR_BUFFER_TOO_SMALL : 0;
  }

  Pc& pc_;
  std::vector<PhonebookEntry> phonebook_;
  std::map<std::string, std::vector<DialStep>> scripts_;  // by lower-case entry name
  std::map<std::string, Refusal> refusals_;               // by lower-case entry name
  std::optional<DWORD> hangUpMs_ = kDefaultHangUpMs;
  DWORD hangUpError_ = 0;
  DWORD editError_ = 0;
  uintptr_t connectionCount_ = 0;
  std::map<HRASCONN, Live> live_;
  std::vector<RasCall> calls_;
};

}  // namespace win95

#endif  // WIN95_REMOTE_ACCESS_H
