// The PC's Remote Access Service, its connections: dialling by the entry's
// script with the notifications sent to the dialler's window, the states
// RasGetConnectStatusA reports, the list RasEnumConnectionsA gives, and
// hanging up with the time a connection takes to go.
#include <ras.h>

#include <algorithm>

#include "desktop.h"
#include "names.h"
#include "pc.h"
#include "remote_access.h"
#include "text_fields.h"

namespace win95 {

namespace {

constexpr uintptr_t kFirstConnectionHandle = 0x00500000;
constexpr uintptr_t kConnectionSpacing = 4;
constexpr char kDeviceType[] = "modem";
constexpr char kDeviceName[] = "Standard Modem";

}  // namespace

Ras::Live& Ras::Open(const std::string& entryName, RASCONNSTATE state) {
  const HRASCONN handle =
      reinterpret_cast<HRASCONN>(kFirstConnectionHandle + connectionCount_++ * kConnectionSpacing);
  Live& live = live_[handle];
  live.connection = RasConnection{handle, entryName, state, 0, false};
  return live;
}

Ras::Live* Ras::Find(HRASCONN handle) {
  auto it = live_.find(handle);
  return it == live_.end() ? nullptr : &it->second;
}

HRASCONN Ras::AddConnection(const std::string& entryName, RASCONNSTATE state) {
  return Open(entryName, state).connection.handle;
}

std::vector<RasConnection> Ras::Connections() const {
  std::vector<RasConnection> connections;
  for (const auto& entry : live_) connections.push_back(entry.second.connection);
  return connections;
}

// Only a window notifier is modelled: a function notifier, or none (which
// makes RasDialA wait until the dial has ended), is a fault of the test.
DWORD Ras::Dial(LPCSTR phonebook, const RASDIALPARAMSA* parameters, DWORD notifierType, LPVOID notifier,
                LPHRASCONN connection) {
  RasCall call;
  call.function = RasCall::Function::kDial;
  call.phonebookGiven = phonebook != nullptr;
  call.window = notifierType == RAS_NOTIFIER_WINDOW ? static_cast<HWND>(notifier) : nullptr;
  if (parameters == nullptr || connection == nullptr) {
    call.result = ERROR_INVALID_PARAMETER;
    return Record(call);
  }
  call.handleBefore = *connection;
  call.entryName = FieldText(parameters->szEntryName);
  call.userName = FieldText(parameters->szUserName);
  call.password = FieldText(parameters->szPassword);
  if (parameters->dwSize != sizeof(RASDIALPARAMSA)) {
    call.result = ERROR_INVALID_SIZE;
    return Record(call);
  }
  if (notifierType != RAS_NOTIFIER_WINDOW || notifier == nullptr) {
    throw Stuck("RasDialA: the simulated PC sends a dial's progress only to a window (notifier type 0xFFFFFFFF "
                "and a window handle)");
  }
  auto refusal = refusals_.find(LowerCase(call.entryName));
  if (refusal != refusals_.end()) {
    call.result = refusal->second.error;
    if (refusal->second.writesHandle) {
      Live& failed = Open(call.entryName, RASCS_OpenPort);
      failed.connection.error = refusal->second.error;
      *connection = call.connection = failed.connection.handle;
    }
    return Record(call);
  }
  if (FindEntry(call.entryName) == nullptr) {
    call.result = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
    return Record(call);
  }
  Live& live = Open(call.entryName, RASCS_OpenPort);
  live.window = call.window;
  const UINT registered = pc_.desktop().RegisterMessage("RasDialEvent");
  live.message = registered != 0 ? registered : WM_RASDIALEVENT;
  live.steps = ScriptOf(call.entryName);
  *connection = call.connection = live.connection.handle;
  if (!live.steps.empty()) ScheduleStep(live.connection.handle, live.steps.front().delayMs);
  return Record(call);
}

void Ras::ScheduleStep(HRASCONN handle, DWORD delayMs) {
  Find(handle)->pending = pc_.clock().Schedule(delayMs, [this, handle] { SendStep(handle); });
}

void Ras::SendStep(HRASCONN handle) {
  Live& live = *Find(handle);
  live.pending.reset();
  const DialStep step = live.steps[live.nextStep++];
  live.connection.state = step.state;
  live.connection.error = step.error;
  live.awaitingDelivery = true;
  pc_.desktop().SendFromOutside(live.window, live.message, static_cast<WPARAM>(step.state),
                                static_cast<LPARAM>(step.error), [this, handle] { Delivered(handle); });
}

void Ras::Delivered(HRASCONN handle) {
  Live* live = Find(handle);
  if (live == nullptr || !live->awaitingDelivery) return;
  live->awaitingDelivery = false;
  if (live->nextStep < live->steps.size()) ScheduleStep(handle, live->steps[live->nextStep].delayMs);
}

void Ras::StopDial(Live& live) {
  if (live.pending) pc_.clock().Cancel(*live.pending);
  live.pending.reset();
  live.nextStep = live.steps.size();
}

void Ras::EndProcess() {
  std::vector<HRASCONN> waiting;
  for (const auto& entry : live_) {
    if (entry.second.awaitingDelivery) waiting.push_back(entry.first);
  }
  for (HRASCONN handle : waiting) Delivered(handle);
}

// A hang-up stops the dial at once (a notification already sent is still
// delivered); the connection reports RASCS_Disconnected until it has gone.
DWORD Ras::HangUp(HRASCONN connection) {
  RasCall call;
  call.function = RasCall::Function::kHangUp;
  call.connection = connection;
  Live* live = Find(connection);
  if (live == nullptr) {
    call.result = ERROR_INVALID_HANDLE;
  } else if (hangUpError_ != 0) {
    call.result = hangUpError_;
  } else if (!live->connection.hungUp) {
    live->connection.hungUp = true;
    live->connection.state = RASCS_Disconnected;
    StopDial(*live);
    if (hangUpMs_) pc_.clock().Schedule(*hangUpMs_, [this, connection] { live_.erase(connection); });
  }
  return Record(call);
}

// The structure's version is checked before the handle is looked up: a
// later version's size is refused for any handle. A dial in progress reports
// the state it last sent, with its error; a hung-up connection reports
// RASCS_Disconnected until it has gone, and then its handle, as one never
// handed out, is ERROR_INVALID_HANDLE.
DWORD Ras::GetConnectStatus(HRASCONN connection, LPRASCONNSTATUSA status) {
  RasCall call;
  call.function = RasCall::Function::kGetConnectStatus;
  call.connection = connection;
  const Live* live = Find(connection);
  if (status == nullptr) {
    call.result = ERROR_INVALID_PARAMETER;
  } else if (status->dwSize != sizeof(RASCONNSTATUSA)) {
    call.result = ERROR_INVALID_SIZE;
  } else if (live == nullptr) {
    call.result = ERROR_INVALID_HANDLE;
  } else {
    status->rasconnstate = live->connection.state;
    status->dwError = live->connection.error;
    CopyField(status->szDeviceType, kDeviceType);
    CopyField(status->szDeviceName, kDeviceName);
  }
  return Record(call);
}

DWORD Ras::EnumConnections(LPRASCONNA connections, LPDWORD size, LPDWORD count) {
  RasCall call;
  call.function = RasCall::Function::kEnumConnections;
  call.bufferSize = size == nullptr ? 0 : *size;
  call.result = CheckArray(connections, size, count, live_.size());
  if (call.result != 0) return Record(call);
  size_t i = 0;
  for (const auto& entry : live_) {
    RASCONNA& element = connections[i++];
    element.dwSize = sizeof(RASCONNA);
    element.hrasconn = entry.first;
    CopyField(element.szEntryName, entry.second.connection.entryName);
    CopyField(element.szDeviceType, kDeviceType);
    CopyField(element.szDeviceName, kDeviceName);
  }
  return Record(call);
}

}  // namespace win95
