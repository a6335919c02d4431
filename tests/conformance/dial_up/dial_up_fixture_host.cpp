// The dial-up checks on the simulated PC: the PC's Remote Access Service
// holds the entry and runs its dials by the script.
#include "dial_up_fixture.h"

#include "win95/pc.h"
#include "win95/remote_access.h"

void DialUpTest::AddEntry(const std::string& name, const std::vector<DialReport>& reports) {
  win95::Ras& ras = win95::Pc::Current().ras();
  ras.AddEntry(win95::PhonebookEntry{name, "", "", false});
  std::vector<win95::DialStep> steps;
  for (const DialReport& report : reports) {
    steps.push_back(win95::DialStep{0, static_cast<RASCONNSTATE>(report.state), report.error});
  }
  ras.ScriptDial(name, steps);
  entry_ = name;
}

DialUpTest::~DialUpTest() = default;
