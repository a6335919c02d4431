// The PC's Remote Access Service, its phonebook side: the library, the
// phonebook and its stored credentials, the entry editor, what the test sets,
// and the record of calls. The connections are in remote_access_dial.cpp.
#include "remote_access.h"

#include <algorithm>
#include <stdexcept>

#include "names.h"
#include "pc.h"
#include "text_fields.h"

namespace win95 {

namespace {

bool EndsDial(const DialStep& step) {
  return step.error != 0 || step.state == RASCS_Connected || step.state == RASCS_Disconnected;
}

}  // namespace

Ras::Ras(Pc& pc) : SystemLibrary(pc, kLibraryName, RasExports), pc_(pc) {}

void Ras::AddEntry(PhonebookEntry entry) { phonebook_.push_back(std::move(entry)); }

const PhonebookEntry* Ras::FindEntry(const std::string& name) const {
  auto it = std::find_if(phonebook_.begin(), phonebook_.end(),
                         [&name](const PhonebookEntry& entry) { return SameName(entry.name, name); });
  return it == phonebook_.end() ? nullptr : &*it;
}

void Ras::ScriptDial(const std::string& entryName, std::vector<DialStep> steps) {
  auto end = std::find_if(steps.begin(), steps.end(), EndsDial);
  if (end != steps.end() && end + 1 != steps.end()) {
    throw std::invalid_argument("ScriptDial: a dial ends with its first step that has an error or is Connected or "
                                "Disconnected; no step may follow it");
  }
  scripts_[LowerCase(entryName)] = std::move(steps);
}

std::vector<DialStep> Ras::ScriptOf(const std::string& entryName) const {
  auto it = scripts_.find(LowerCase(entryName));
  if (it != scripts_.end()) return it->second;
  std::vector<DialStep> gettingThrough;
  for (RASCONNSTATE state : {RASCS_OpenPort, RASCS_PortOpened, RASCS_ConnectDevice, RASCS_DeviceConnected,
                             RASCS_Authenticate, RASCS_Authenticated, RASCS_Connected}) {
    gettingThrough.push_back(DialStep{kDefaultStepMs, state, 0});
  }
  return gettingThrough;
}

void Ras::RefuseDial(const std::string& entryName, DWORD error, bool writesHandle) {
  refusals_[LowerCase(entryName)] = Refusal{error, writesHandle};
}

std::vector<RasCall> Ras::CallsOf(RasCall::Function function) const {
  std::vector<RasCall> calls;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(calls),
               [function](const RasCall& call) { return call.function == function; });
  return calls;
}

DWORD Ras::Record(RasCall call) {
  calls_.push_back(std::move(call));
  return calls_.back().result;
}

// Windows 95 keeps one phonebook, in the registry, and ignores a phonebook
// path; the record tells a test that one was given.
DWORD Ras::EnumEntries(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count) {
  RasCall call;
  call.function = RasCall::Function::kEnumEntries;
  call.phonebookGiven = phonebook != nullptr;
  call.bufferSize = size == nullptr ? 0 : *size;
  call.result = reserved != nullptr ? ERROR_INVALID_PARAMETER : CheckArray(entries, size, count, phonebook_.size());
  if (call.result != 0) return Record(call);
  for (size_t i = 0; i < phonebook_.size(); ++i) {
    entries[i].dwSize = sizeof(RASENTRYNAMEA);
    CopyField(entries[i].szEntryName, phonebook_[i].name);
  }
  return Record(call);
}

// The dial parameters of an entry: its stored user name always, its password
// only when it is stored; the numbers and the domain stay empty, so a dial
// uses the entry's own.
DWORD Ras::GetEntryDialParams(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) {
  RasCall call;
  call.function = RasCall::Function::kGetEntryDialParams;
  call.phonebookGiven = phonebook != nullptr;
  if (parameters == nullptr || passwordReturned == nullptr) {
    call.result = ERROR_INVALID_PARAMETER;
    return Record(call);
  }
  call.entryName = FieldText(parameters->szEntryName);
  const PhonebookEntry* entry = FindEntry(call.entryName);
  if (parameters->dwSize != sizeof(RASDIALPARAMSA)) {
    call.result = ERROR_INVALID_SIZE;
  } else if (entry == nullptr) {
    call.result = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
  } else {
    parameters->szPhoneNumber[0] = '\0';
    parameters->szCallbackNumber[0] = '\0';
    parameters->szDomain[0] = '\0';
    CopyField(parameters->szUserName, entry->userName);
    CopyField(parameters->szPassword, entry->passwordStored ? entry->password : "");
    *passwordReturned = entry->passwordStored ? TRUE : FALSE;
  }
  return Record(call);
}

// The editor is Dial-Up Networking's own dialog; on the PC it opens and
// closes at once, with the result the test set.
DWORD Ras::EditPhonebookEntry(HWND owner, LPCSTR phonebook, LPCSTR entryName) {
  RasCall call;
  call.function = RasCall::Function::kEditPhonebookEntry;
  call.phonebookGiven = phonebook != nullptr;
  call.window = owner;
  call.entryName = entryName == nullptr ? "" : entryName;
  if (entryName == nullptr) {
    call.result = ERROR_INVALID_PARAMETER;
  } else if (editError_ != 0) {
    call.result = editError_;
  } else if (FindEntry(call.entryName) == nullptr) {
    call.result = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
  }
  return Record(call);
}

}  // namespace win95
