#include "framework/cmd_target.h"

namespace {

// The root map: no entries, no base.
const MessageMapEntry kNoEntries[] = {{0, 0, 0, nullptr, nullptr}};
const MessageMap kRootMap = {nullptr, kNoEntries};

bool MatchesMessage(const MessageMapEntry& entry, UINT message) {
  if (entry.registeredMessage != nullptr) {
    // A registration that failed left 0 in the variable: it matches nothing.
    return *entry.registeredMessage != 0 && *entry.registeredMessage == message;
  }
  return entry.message == message && message != WM_COMMAND;
}

bool MatchesCommand(const MessageMapEntry& entry, UINT id, UINT code) {
  return entry.registeredMessage == nullptr && entry.message == WM_COMMAND && entry.id == id && entry.code == code;
}

// The first entry of the chain starting at `map` for which `matches` holds.
template <typename Predicate>
const MessageMapEntry* FindInChain(const MessageMap* map, Predicate matches) {
  for (; map != nullptr; map = map->base != nullptr ? map->base() : nullptr) {
    for (const MessageMapEntry* entry = map->entries; entry->thunk != nullptr; ++entry) {
      if (matches(*entry)) return entry;
    }
  }
  return nullptr;
}

}  // namespace

const MessageMap* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
  return &kRootMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindCommandEntry(id, code);
  if (entry == nullptr) return FALSE;
  entry->thunk(this, 0, 0);
  return TRUE;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const {
  return FindInChain(GetMessageMap(), [message](const MessageMapEntry& entry) { return MatchesMessage(entry, message); });
}

const MessageMapEntry* CCmdTarget::FindCommandEntry(UINT id, UINT code) const {
  return FindInChain(GetMessageMap(),
                     [id, code](const MessageMapEntry& entry) { return MatchesCommand(entry, id, code); });
}
